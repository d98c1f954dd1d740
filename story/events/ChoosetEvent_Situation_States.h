/*
 * Declares the states that a situation popup steps through, from idle over content and outcome to
 * the award. They share a base that finds the popup and its event row and owns the lifetime
 * guarding late callbacks. The outcome and award states also carry the chosen record, and each has
 * a flag that holds back the pointer release until its display is ready.
 */
#pragma once

#include "core/base/IState.h"
#include "engine/base/Lifetime.h"
#include "engine/tween/Tween.h"
#include "story/events/ChooseEventRequireData.h"
#include "story/events/eChooseEvent_Situation_State.h"

// Forward declarations are enough, since this header uses both types by reference or pointer
// alone.
class PopupUI_ChooseEvent_Situation;
struct OptionEventData;

// The base of the situation popup's states: the popup and the event's row.
class IChoosetEvent_Situation_State : public IState {
public:
    explicit IChoosetEvent_Situation_State(PopupUI_ChooseEvent_Situation& owner);
    virtual eChooseEvent_Situation_State State() const { return eChooseEvent_Situation_State::None; }
    void StateUpdate() override {}
    // An override must call lifetime_.End() too, as ShowContent does, or callbacks still pending
    // would act for a state that was left.
    void StateEnd() override { lifetime_.End(); }
    PopupUI_ChooseEvent_Situation& Popup() const;
    const OptionEventData* OptionEventDataNow() const;

protected:
    // Belongs to one state object. Asynchronous work takes a Ref() from it and checks that before
    // using this.
    engine::Lifetime lifetime_;
};

// Does nothing on entry and polls nothing, so it lasts until something else changes the state.
class ChoosetEvent_Situation_State_Idle final : public IChoosetEvent_Situation_State {
public:
    using IChoosetEvent_Situation_State::IChoosetEvent_Situation_State;
    void StateStart() override {}
    eChooseEvent_Situation_State State() const override { return eChooseEvent_Situation_State::Idle; }
};

// The picture once loaded, the content text and the offered pair.
class ChoosetEvent_Situation_State_ShowContent final : public IChoosetEvent_Situation_State {
public:
    using IChoosetEvent_Situation_State::IChoosetEvent_Situation_State;
    void StateStart() override;
    void StateEnd() override;
    eChooseEvent_Situation_State State() const override { return eChooseEvent_Situation_State::ShowContent; }
    engine::Tween TweenerFadeGroup;
    engine::Tween TweenerText;
};

// The outcome typed in; a release moves on once it stands.
class ChoosetEvent_Situation_State_AfterChoose final : public IChoosetEvent_Situation_State {
public:
    // The record is taken by value and moved in, so the state owns its copy and the caller's may
    // go away.
    ChoosetEvent_Situation_State_AfterChoose(PopupUI_ChooseEvent_Situation& owner,
                                             ChooseEventRequireData record)
        : IChoosetEvent_Situation_State(owner), ChooseEventRequireData(std::move(record)) {}
    void StateStart() override;
    void StateUpdate() override;
    eChooseEvent_Situation_State State() const override { return eChooseEvent_Situation_State::AfterChoose; }
    ::ChooseEventRequireData ChooseEventRequireData;
    // Set when the outcome has been typed, or at once if there is no text element. Neither
    // StateStart nor StateEnd resets it, so a further choice needs a new state object.
    bool CanNext = false;
};

class ChoosetEvent_Situation_State_ShowAward final : public IChoosetEvent_Situation_State {
public:
    ChoosetEvent_Situation_State_ShowAward(PopupUI_ChooseEvent_Situation& owner,
                                           ChooseEventRequireData record)
        : IChoosetEvent_Situation_State(owner), ChooseEventRequireData(std::move(record)) {}
    void StateStart() override;
    void StateUpdate() override;
    eChooseEvent_Situation_State State() const override { return eChooseEvent_Situation_State::ShowAward; }
    ::ChooseEventRequireData ChooseEventRequireData;
    bool CanExit = false;
};
