#include "widgets/cells/ElementMissionAward3.h"

#include <string>

#include "engine/ui/UiTweens.h"
#include "widgets/frames/RewardLabel.h"

void ElementMissionAward3::SetData(int itemID, int itemCount) {
    itemID_ = itemID;
    itemCount_ = itemCount;
    if (::ElementItemFrame1* frame = ElementItemFrame1.Get())
        frame->SetItem(itemID, itemCount);
    if (engine::ui::Text* label = TextCount.Get()) {
        switch (RewardLabel::KindOf(itemID)) {
            case RewardLabel::Kind::Name:
                label->SetText(RewardLabel::Name(itemID));
                label->SetAlignment(engine::TextAnchor::MiddleCenter);
                break;
            case RewardLabel::Kind::Keep:
                break;
            case RewardLabel::Kind::Count:
                label->SetText(std::to_string(itemCount));
                label->SetAlignment(engine::TextAnchor::MiddleRight);
                break;
        }
    }
    if (engine::ui::CanvasGroup* group = CanvasGroupThis.Get())
        group->SetAlpha(0.0f);
}

void ElementMissionAward3::Show() {
    if (engine::ui::CanvasGroup* group = CanvasGroupThis.Get())
        engine::ui::UiTweens::FadeTo(*group, 1.0f, ShowSeconds);
}
