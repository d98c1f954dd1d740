#pragma once

#include "core/base/IState.h"
#include "engine/base/Lifetime.h"
#include "engine/tween/Tween.h"
#include "story/events/ChooseEventRequireData.h"
#include "story/events/eChooseEvent_Character_State.h"

class PopupUI_ChooseEvent_Character;
struct OptionEventData;

// The base of the character popup's states: the popup and the event's row.
class IChooseEvent_Character_State : public IState {
public:
    explicit IChooseEvent_Character_State(PopupUI_ChooseEvent_Character& owner);
    virtual eChooseEvent_Character_State State() const { return eChooseEvent_Character_State::None; }
    void StateUpdate() override {}
    void StateEnd() override { lifetime_.End(); }
    PopupUI_ChooseEvent_Character& Popup() const;
    const OptionEventData* OptionEventDataNow() const;

protected:
    engine::Lifetime lifetime_;
};

class ChooseEvent_Character_State_Idle final : public IChooseEvent_Character_State {
public:
    using IChooseEvent_Character_State::IChooseEvent_Character_State;
    void StateStart() override {}
    eChooseEvent_Character_State State() const override { return eChooseEvent_Character_State::Idle; }
};

// The portrait enters and says the opening line; then the choice.
class ChooseEvent_Character_State_RunDialogue final : public IChooseEvent_Character_State {
public:
    using IChooseEvent_Character_State::IChooseEvent_Character_State;
    void StateStart() override;
    eChooseEvent_Character_State State() const override { return eChooseEvent_Character_State::RunDialogue; }
};

// The content text and the offered pair, the panel fading in.
class ChooseEvent_Character_State_ShowContent final : public IChooseEvent_Character_State {
public:
    using IChooseEvent_Character_State::IChooseEvent_Character_State;
    void StateStart() override;
    void StateEnd() override;
    eChooseEvent_Character_State State() const override { return eChooseEvent_Character_State::ShowContent; }
    engine::Tween TweenerFadeGroup;
    engine::Tween TweenerText;
};

// The short outcome typed in, then the outcome line; a release moves on once it has appeared.
class ChooseEvent_Character_State_AfterChoose final : public IChooseEvent_Character_State {
public:
    ChooseEvent_Character_State_AfterChoose(PopupUI_ChooseEvent_Character& owner,
                                            ChooseEventRequireData record)
        : IChooseEvent_Character_State(owner), ChooseEventRequireData(std::move(record)) {}
    void StateStart() override;
    void StateUpdate() override;
    eChooseEvent_Character_State State() const override { return eChooseEvent_Character_State::AfterChoose; }
    ::ChooseEventRequireData ChooseEventRequireData;
    bool CanNext = false;
};

// The award panel; a release once it has faded in closes the popup.
class ChooseEvent_Character_State_ShowAward final : public IChooseEvent_Character_State {
public:
    ChooseEvent_Character_State_ShowAward(PopupUI_ChooseEvent_Character& owner, ChooseEventRequireData record)
        : IChooseEvent_Character_State(owner), ChooseEventRequireData(std::move(record)) {}
    void StateStart() override;
    void StateUpdate() override;
    eChooseEvent_Character_State State() const override { return eChooseEvent_Character_State::ShowAward; }
    ::ChooseEventRequireData ChooseEventRequireData;
    bool CanExit = false;
};
