/*
 * Maps each phase of the character event to a state object and hands it to the shared
 * StateContext. The base enters at RunDialogue and leaves through Idle; a passed option row comes
 * in through ClickChoose, which moves on to AfterChoose with the chosen record. SetDefault brings
 * the widgets back to their starting look, since the same popup can be shown for one event after
 * another.
 */
#include "story/events/PopupUI_ChooseEvent_Character.h"

#include <memory>

#include "story/events/ChooseEvent_Character_States.h"

// The phase is read from the live state object, not kept in a field, so it cannot drift from it.
// With no state, or one of another family, the cast gives null and the answer is None.
eChooseEvent_Character_State PopupUI_ChooseEvent_Character::State() const {
    auto* phase = dynamic_cast<IChooseEvent_Character_State*>(StateContext.State());
    return phase != nullptr ? phase->State() : eChooseEvent_Character_State::None;
}

void PopupUI_ChooseEvent_Character::SetState(eChooseEvent_Character_State value,
                                             const ::ChooseEventRequireData* record) {
    // Every change builds a new object, so a phase entered again starts with fresh state data. A
    // request for None, or for a phase that lacks its record, returns early and leaves the current
    // state running.
    std::shared_ptr<IState> made;
    switch (value) {
        case eChooseEvent_Character_State::Idle:
            made = std::make_shared<ChooseEvent_Character_State_Idle>(*this);
            break;
        case eChooseEvent_Character_State::RunDialogue:
            made = std::make_shared<ChooseEvent_Character_State_RunDialogue>(*this);
            break;
        case eChooseEvent_Character_State::ShowContent:
            made = std::make_shared<ChooseEvent_Character_State_ShowContent>(*this);
            break;
        case eChooseEvent_Character_State::AfterChoose:
            if (record == nullptr)
                return;
            made = std::make_shared<ChooseEvent_Character_State_AfterChoose>(*this, *record);
            break;
        case eChooseEvent_Character_State::ShowAward:
            if (record == nullptr)
                return;
            made = std::make_shared<ChooseEvent_Character_State_ShowAward>(*this, *record);
            break;
        case eChooseEvent_Character_State::None:
            return;
    }
    StateContext.SetState(std::move(made));
}

void PopupUI_ChooseEvent_Character::ClickChoose(const ::ChooseEventRequireData& record) {
    // The close button goes away with the choice and comes back in SetDefault.
    if (ButtonX)
        ButtonX->GetGameObject().SetActive(false);
    // Held from the choice on, so a close before the award panel still reports the chosen option.
    ChooseEventRequireData = record;
    SetState(eChooseEvent_Character_State::AfterChoose, &record);
}

void PopupUI_ChooseEvent_Character::SetDefault() {
    if (ButtonX)
        ButtonX->GetGameObject().SetActive(true);
    if (ChooseBack)
        ChooseBack->SetActive(true);
    if (CanvasGroupChooseGroup) {
        // The group is both transparent and inactive, so activating it is not enough: its alpha
        // must be raised as well before the options can be seen.
        CanvasGroupChooseGroup->SetAlpha(0.0f);
        CanvasGroupChooseGroup->GetGameObject().SetActive(false);
    }
    if (CanvasGroupAwardGroup) {
        CanvasGroupAwardGroup->SetAlpha(0.0f);
        CanvasGroupAwardGroup->GetGameObject().SetActive(false);
    }
    if (ElementDialogueCharacter)
        ElementDialogueCharacter->Hide();
    if (ElementDialogue)
        ElementDialogue->GetGameObject().SetActive(false);
    if (TextChooseDialogueEnd) {
        TextChooseDialogueEnd->SetText(std::string());
        TextChooseDialogueEnd->GetGameObject().SetActive(false);
    }
}
