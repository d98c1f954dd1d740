/*
 * Fills or blanks a reward row and fades it in on request. Both item overloads end in the one
 * taking an ID and a count, so changes to the fill belong there. The fills leave the group's alpha
 * alone, so Show fades from whatever alpha the row has.
 */
#include "widgets/cells/ElementMissionAward2.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/ui/UiTweens.h"
#include "widgets/frames/RewardLabel.h"

void ElementMissionAward2::SetData_Item(const ItemValueStateData& item) {
    SetData_Item(item.ID, item.Cnt);
}

void ElementMissionAward2::SetData_Item(int itemID, int itemCount) {
    itemID_ = itemID;
    itemCount_ = itemCount;
    if (::ElementItemFrame* frame = ElementItemFrame.Get()) {
        frame->SetData_Item(itemID, itemCount);
        frame->GetGameObject().SetActive(true);
    }
    engine::ui::Text* label = TextCount.Get();
    if (label == nullptr)
        return;
    // The returned kind is not used, so the label's alignment stays the same for names and counts.
    RewardLabel::Show(*label, itemID, "X" + std::to_string(itemCount));
}

void ElementMissionAward2::SetData_Empty() {
    itemID_ = -1;
    itemCount_ = 0;
    if (::ElementItemFrame* frame = ElementItemFrame.Get())
        frame->GetGameObject().SetActive(false);
    if (engine::ui::Text* label = TextCount.Get())
        label->SetText("");
}

void ElementMissionAward2::Show() {
    if (engine::ui::CanvasGroup* group = CanvasGroupThis.Get())
        engine::ui::UiTweens::FadeTo(*group, 1.0f, ShowSeconds);
}
