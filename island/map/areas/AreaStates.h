/*
 * Declares the two state machines that each area runs side by side: one for its exploration, one
 * for the pulse of its fog. A base class supplies empty handlers, the concrete states override
 * what they react to, and a context passes taps to the state it holds. The states keep no fields
 * of their own here; they work on the area through Area(), and a change of state means a new state
 * object.
 */
#pragma once

#include "core/base/IState.h"
#include "core/base/IStateContext.h"
#include "data/save/model/eAreaState.h"

namespace engine::ui {
struct PointerEventData;
}

class MapObject_Area;

// None stands for an empty context; SetAreaTipsState ignores it as a request.
enum class eAreaTipsState { None = 0, Idle = 1, Tips = 2 };

// The state of an area as its saved record has it; taps on the bubble reach it.
class IAreaState : public IState {
public:
    explicit IAreaState(MapObject_Area& owner);
    void StateUpdate() override {}
    void StateEnd() override {}
    virtual eAreaState State() const { return eAreaState::None; }
    // Lock, Unlocking and Unlock keep this empty handler, so a tap on the bubble does nothing in
    // them.
    virtual void OnPointerClick(const engine::ui::PointerEventData* /*event*/) {}
    MapObject_Area& Area() const;
    static void MainGameWait();
};

class AreaState_Lock : public IAreaState {
public:
    using IAreaState::IAreaState;
    eAreaState State() const override { return eAreaState::Lock; }
    void StateStart() override;
};

class AreaState_ReadyExplore : public IAreaState {
public:
    using IAreaState::IAreaState;
    eAreaState State() const override { return eAreaState::ReadyExplore; }
    void StateStart() override;
    // The exploration sheet.
    void OnPointerClick(const engine::ui::PointerEventData* event) override;
};

class AreaState_Exploring : public IAreaState {
public:
    using IAreaState::IAreaState;
    eAreaState State() const override { return eAreaState::Exploring; }
    void StateStart() override;
    // The progress sheet of the exploring character.
    void OnPointerClick(const engine::ui::PointerEventData* event) override;
};

// The one area state with work in StateEnd, because its mark must go when the area moves on.
class AreaState_FinishExplore : public IAreaState {
public:
    using IAreaState::IAreaState;
    eAreaState State() const override { return eAreaState::FinishExplore; }
    void StateStart() override;
    void StateEnd() override;
    // Collects the exploration.
    void OnPointerClick(const engine::ui::PointerEventData* event) override;
};

// A passing state between the collected reward and Unlock; it ends when the cloud calls back, or
// at once without a cloud.
class AreaState_Unlocking : public IAreaState {
public:
    using IAreaState::IAreaState;
    eAreaState State() const override { return eAreaState::Unlocking; }
    void StateStart() override;
};

class AreaState_Unlock : public IAreaState {
public:
    using IAreaState::IAreaState;
    eAreaState State() const override { return eAreaState::Unlock; }
    void StateStart() override;
};

// The fog pulse of a tap outside the bubble.
class IAreaTipsState : public IState {
public:
    explicit IAreaTipsState(MapObject_Area& owner);
    void StateStart() override {}
    void StateUpdate() override {}
    void StateEnd() override {}
    virtual eAreaTipsState State() const { return eAreaTipsState::None; }
    virtual void OnPointerClick(const engine::ui::PointerEventData* /*event*/) {}
    MapObject_Area& Area() const;
};

class AreaTipsState_Idle : public IAreaTipsState {
public:
    using IAreaTipsState::IAreaTipsState;
    eAreaTipsState State() const override { return eAreaTipsState::Idle; }
    // A ready, exploring or finished area pulses its fog.
    void OnPointerClick(const engine::ui::PointerEventData* event) override;
};

// Has no tap handler, so tapping during a pulse does not start it again.
class AreaTipsState_Tips : public IAreaTipsState {
public:
    using IAreaTipsState::IAreaTipsState;
    eAreaTipsState State() const override { return eAreaTipsState::Tips; }
    void StateStart() override;
};

class AreaStateContext : public IStateContext {
public:
    // None while no state is set, as while RunSetData waits for the cloud; taps are dropped then
    // too.
    eAreaState GetState() const;
    void OnPointerClick(const engine::ui::PointerEventData* event);
};

class AreaTipsStateContext : public IStateContext {
public:
    eAreaTipsState GetState() const;
    void OnPointerClick(const engine::ui::PointerEventData* event);
};
