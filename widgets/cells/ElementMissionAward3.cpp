/*
 * Fills a reward row according to the kind of its reward and leaves it at alpha 0, so a call to
 * SetData is followed by Show to make it visible.
 */
#include "widgets/cells/ElementMissionAward3.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/ui/UiTweens.h"
#include "widgets/frames/RewardLabel.h"

void ElementMissionAward3::SetData(int itemID, int itemCount) {
    itemID_ = itemID;
    itemCount_ = itemCount;
    if (::ElementItemFrame1* frame = ElementItemFrame1.Get())
        frame->SetItem(itemID, itemCount);
    engine::ui::Text* count = TextCount.Get();
    engine::ui::Text* name = TextName.Get();
    const RewardLabel::Kind kind = RewardLabel::KindOf(itemID);
    // Set on each fill, so a reused row drops the tab when its new reward is of kind Name or Keep.
    if (engine::GameObject* back = CountBack.Get())
        back->SetActive(kind == RewardLabel::Kind::Count);
    switch (kind) {
        case RewardLabel::Kind::Name:
            // The reward is named; it has no count to show.
            if (name != nullptr)
                name->SetText(RewardLabel::Name(itemID));
            // The count label stands in for a missing name label; otherwise it is cleared, so that
            // an "x5" from a former reward does not stay beside the new name.
            if (count != nullptr)
                count->SetText(name != nullptr ? std::string() : RewardLabel::Name(itemID));
            break;
        case RewardLabel::Kind::Keep:
            break;
        case RewardLabel::Kind::Count:
            if (name != nullptr)
                name->SetText(RewardLabel::Name(itemID));
            if (count != nullptr)
                count->SetText("x" + std::to_string(itemCount));
            break;
    }
    // Show fades to 1, so without this reset a row that was already visible would have nothing to
    // fade.
    if (engine::ui::CanvasGroup* group = CanvasGroupThis.Get())
        group->SetAlpha(0.0f);
}

void ElementMissionAward3::Show() {
    if (engine::ui::CanvasGroup* group = CanvasGroupThis.Get())
        engine::ui::UiTweens::FadeTo(*group, 1.0f, ShowSeconds);
}
