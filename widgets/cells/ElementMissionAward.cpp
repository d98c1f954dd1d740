/*
 * Fills a reward cell from an item ID and a count, or blanks it by hiding the frame and clearing
 * the text. A missing frame or label is skipped, but the ID and count are stored regardless.
 */
#include "widgets/cells/ElementMissionAward.h"

#include <string>

#include "engine/core/GameObject.h"
#include "widgets/frames/RewardLabel.h"

void ElementMissionAward::SetData_Item(int itemID, int itemCount) {
    itemID_ = itemID;
    itemCount_ = itemCount;
    if (::ElementItemFrame1* frame = ElementItemFrame1.Get()) {
        frame->SetItem(itemID, itemCount);
        frame->GetGameObject().SetActive(true);
    }
    engine::ui::Text* label = TextCount.Get();
    if (label == nullptr)
        return;
    // Name and Count both set the alignment, so a reused cell does not keep that of its former
    // reward; Keep leaves it alone.
    switch (RewardLabel::Show(*label, itemID, std::to_string(itemCount))) {
        case RewardLabel::Kind::Name:
            label->SetAlignment(engine::TextAnchor::MiddleCenter);
            break;
        case RewardLabel::Kind::Keep:
            break;
        case RewardLabel::Kind::Count:
            label->SetAlignment(engine::TextAnchor::MiddleRight);
            break;
    }
}

void ElementMissionAward::SetData_Empty() {
    // An emptied cell reports -1, while one that was never filled reports 0.
    itemID_ = -1;
    itemCount_ = 0;
    if (::ElementItemFrame1* frame = ElementItemFrame1.Get())
        frame->GetGameObject().SetActive(false);
    if (engine::ui::Text* label = TextCount.Get())
        label->SetText("");
}
