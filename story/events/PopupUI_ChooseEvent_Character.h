#pragma once

#include "core/base/IStateContext.h"
#include "story/dialogue/ElementDialogue.h"
#include "story/dialogue/ElementDialogueCharacter.h"
#include "story/events/PopupUI_ChooseEventBase.h"
#include "story/events/eChooseEvent_Character_State.h"

// The option event with a speaking character: the portrait slides in and says the opening line, the
// offered pair is shown; after the choice the short outcome types in under it and the character says
// the outcome, then the award. The pair follows the event's preset options when they are allowed.
class PopupUI_ChooseEvent_Character : public PopupUI_ChooseEventBase {
public:
    static constexpr int PortraitDelayMilliseconds = 100;
    static constexpr int OutcomeLineDelayMilliseconds = 1500;

    engine::ObjRef<::ElementDialogueCharacter> ElementDialogueCharacter;
    engine::ObjRef<::ElementDialogue> ElementDialogue;

    eChooseEvent_Character_State State() const;
    // Builds the state of `value` (AfterChoose and ShowAward take the chosen option) and enters it.
    void SetState(eChooseEvent_Character_State value, const ::ChooseEventRequireData* record = nullptr);
    // An option row passed its requirement.
    void ClickChoose(const ::ChooseEventRequireData& record);

    static void RegisterTemplate();

protected:
    void SetDefault() override;
    void Enter() override { SetState(eChooseEvent_Character_State::RunDialogue); }
    bool InContent() const override { return State() == eChooseEvent_Character_State::ShowContent; }
    void EnterIdle() override { SetState(eChooseEvent_Character_State::Idle); }
};
