#pragma once

#include "core/base/IState.h"
#include "core/base/IStateContext.h"
#include "data/map/DramaPointSetting.h"
#include "engine/core/ObjRef.h"
#include "engine/ui/PointerHandlers.h"
#include "island/map/MapObject.h"

enum class eDramaPointState { None = 0, Hide = 1, Idle = 2, MoveOut = 3 };

class MapObject_DramaPoint;

class IDramaPointState : public IState {
public:
    explicit IDramaPointState(MapObject_DramaPoint& owner);
    void StateStart() override {}
    void StateUpdate() override {}
    void StateEnd() override {}
    virtual eDramaPointState State() const { return eDramaPointState::None; }
    virtual void OnPointerClick(const engine::ui::PointerEventData* /*event*/) {}
    MapObject_DramaPoint& Point() const;
};

class DramaPointState_Hide final : public IDramaPointState {
public:
    using IDramaPointState::IDramaPointState;
    eDramaPointState State() const override { return eDramaPointState::Hide; }
    void StateStart() override;
};

// Plays the point's dialogue on a tap, then leaves; a dialogue read before leaves at once.
class DramaPointState_Idle final : public IDramaPointState {
public:
    using IDramaPointState::IDramaPointState;
    eDramaPointState State() const override { return eDramaPointState::Idle; }
    void StateStart() override;
    void OnPointerClick(const engine::ui::PointerEventData* event) override;
};

class DramaPointState_MoveOut final : public IDramaPointState {
public:
    using IDramaPointState::IDramaPointState;
    eDramaPointState State() const override { return eDramaPointState::MoveOut; }
    void StateStart() override;
};

class DramaPointStateContext : public IStateContext {
public:
    eDramaPointState GetState() const;
    void OnPointerClick(const engine::ui::PointerEventData* event);
};

// A story point of the layout: shown once its area is open and the island's main story has come far
// enough; a tap plays its dialogue and the point leaves the map. Template "MapObject_DramaPoint".
class MapObject_DramaPoint : public MapObject, public engine::ui::IPointerClickHandler {
public:
    static constexpr const char* TemplateName = "MapObject_DramaPoint";

    engine::ObjRef<engine::GameObject> ObjectGroup;
    DramaPointStateContext DramaPointStateContext_;

    eDramaPointState State() const { return state_; }
    const ::DramaPointSetting& DramaPointSetting() const { return setting_; }

    void SetData(::DramaPointSetting setting);
    void SetState(eDramaPointState state);
    void CheckShow();
    void OnAreaUnlock(int mapID, int areaID);
    void ShowGroup(bool shown);
    void MoveOutGame();
    // The main-story progress the dialogue belongs to (parameter2 of its start row), or -1 when the
    // dialogue is missing or its start row holds no number.
    static int DialogueProgress(const std::string& dialogueID);

    void OnPointerClick(engine::ui::PointerEventData& event) override;

protected:
    void Update() override;

private:
    ::DramaPointSetting setting_;
    eDramaPointState state_ = eDramaPointState::None;
};
