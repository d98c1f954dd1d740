/*
 * Maps each phase of the picture event to a state object and hands it to the shared StateContext.
 * There is no dialogue phase: the base enters directly at ShowContent, ClickChoose moves on to
 * AfterChoose, and Idle ends the round. The phase numbers differ from those of the character popup
 * (ShowContent is 2 here and 3 there), so the two enums must not be cast into each other.
 */
#include "story/events/PopupUI_ChooseEvent_Situation.h"

#include <memory>

#include "story/events/ChoosetEvent_Situation_States.h"

// InContent relies on this answer, and None counts as not waiting on a choice.
eChooseEvent_Situation_State PopupUI_ChooseEvent_Situation::State() const {
    auto* phase = dynamic_cast<IChoosetEvent_Situation_State*>(StateContext.State());
    return phase != nullptr ? phase->State() : eChooseEvent_Situation_State::None;
}

void PopupUI_ChooseEvent_Situation::SetState(eChooseEvent_Situation_State value,
                                             const ::ChooseEventRequireData* record) {
    std::shared_ptr<IState> made;
    switch (value) {
        case eChooseEvent_Situation_State::Idle:
            made = std::make_shared<ChoosetEvent_Situation_State_Idle>(*this);
            break;
        case eChooseEvent_Situation_State::ShowContent:
            made = std::make_shared<ChoosetEvent_Situation_State_ShowContent>(*this);
            break;
        // AfterChoose and ShowAward are built around the chosen option; without a record the
        // request is dropped and the current state stays.
        case eChooseEvent_Situation_State::AfterChoose:
            if (record == nullptr)
                return;
            made = std::make_shared<ChoosetEvent_Situation_State_AfterChoose>(*this, *record);
            break;
        case eChooseEvent_Situation_State::ShowAward:
            if (record == nullptr)
                return;
            made = std::make_shared<ChoosetEvent_Situation_State_ShowAward>(*this, *record);
            break;
        case eChooseEvent_Situation_State::None:
            return;
    }
    StateContext.SetState(std::move(made));
}

void PopupUI_ChooseEvent_Situation::ClickChoose(const ::ChooseEventRequireData& record) {
    if (ButtonX)
        ButtonX->GetGameObject().SetActive(false);
    // Held from the choice on, so a close before the award panel still reports the chosen option.
    ChooseEventRequireData = record;
    SetState(eChooseEvent_Situation_State::AfterChoose, &record);
}

// Undoes what a finished event leaves behind: the rows' backing hidden by HideOptions, the close
// button hidden by ClickChoose, and the outcome text and award panel of the last choice.
void PopupUI_ChooseEvent_Situation::SetDefault() {
    if (ChooseBack)
        ChooseBack->SetActive(true);
    if (GroupSituation)
        GroupSituation->SetActive(false);
    // Only the active flag is reset; unlike the award group, this group keeps its alpha.
    if (CanvasGroupChooseGroup)
        CanvasGroupChooseGroup->GetGameObject().SetActive(false);
    if (CanvasGroupAwardGroup) {
        CanvasGroupAwardGroup->SetAlpha(0.0f);
        CanvasGroupAwardGroup->GetGameObject().SetActive(false);
    }
    if (TextChooseDialogueEnd) {
        TextChooseDialogueEnd->SetText(std::string());
        TextChooseDialogueEnd->GetGameObject().SetActive(false);
    }
    if (ButtonX)
        ButtonX->GetGameObject().SetActive(true);
}
