#pragma once

#include "core/base/IState.h"
#include "core/base/IStateContext.h"
#include "data/save/model/eMissionPointState.h"

namespace engine::ui {
struct PointerEventData;
}

class MapObject_Marker;

// The state of a mission marker as its record has it. One family serves every marker kind; the kind's
// own steps (which popup, which finish call, what follows a collect) are the marker's.
class IMarkerState : public IState {
public:
    explicit IMarkerState(MapObject_Marker& owner);
    void StateStart() override {}
    void StateUpdate() override {}
    void StateEnd() override {}
    virtual eMissionPointState State() const { return eMissionPointState::None; }
    virtual void OnPointerClick(const engine::ui::PointerEventData* /*event*/) {}
    MapObject_Marker& Marker() const;
    static void MainGameWait();
};

class MarkerState_Hide final : public IMarkerState {
public:
    using IMarkerState::IMarkerState;
    eMissionPointState State() const override { return eMissionPointState::Hide; }
    void StateStart() override;
};

// The start popup.
class MarkerState_Idle final : public IMarkerState {
public:
    using IMarkerState::IMarkerState;
    eMissionPointState State() const override { return eMissionPointState::Idle; }
    void StateStart() override;
    void OnPointerClick(const engine::ui::PointerEventData* event) override;
};

// The progress popup of the working character.
class MarkerState_Working final : public IMarkerState {
public:
    using IMarkerState::IMarkerState;
    eMissionPointState State() const override { return eMissionPointState::Working; }
    void StateStart() override;
    void OnPointerClick(const engine::ui::PointerEventData* event) override;
};

// Collects the finished work.
class MarkerState_Finish final : public IMarkerState {
public:
    using IMarkerState::IMarkerState;
    eMissionPointState State() const override { return eMissionPointState::Finish; }
    void StateStart() override;
    void StateEnd() override;
    void OnPointerClick(const engine::ui::PointerEventData* event) override;
};

class MarkerStateContext : public IStateContext {
public:
    eMissionPointState GetState() const;
    void OnPointerClick(const engine::ui::PointerEventData* event);
};
