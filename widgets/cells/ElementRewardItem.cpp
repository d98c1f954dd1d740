/*
 * Fills a reward cell through its icon load: the count and alpha are written in the callback
 * handed to icon_, not by SetData directly. The overload with the bonus flag ends at alpha 0 and
 * needs Show or ShowInstant afterwards, while the other ends at alpha 1.
 */
#include "widgets/cells/ElementRewardItem.h"

#include <string>

#include "engine/tween/Tweens.h"
#include "engine/ui/UiTweens.h"
#include "widgets/services/WidgetServices.h"

void ElementRewardItem::SetCount(int rewardCount) {
    if (engine::ui::Text* label = TextRewardCount.Get())
        label->SetText("x" + std::to_string(rewardCount));
}

void ElementRewardItem::SetAlpha(float alpha) {
    if (engine::ui::CanvasGroup* group = CanvasGroupThis.Get())
        group->SetAlpha(alpha);
}

void ElementRewardItem::SetData(int ItemID, int rewardCount, bool isMusicBonus) {
    icon_.Load(
        Lifetime(), ImageItemIcon, WidgetServices::Icons()->ItemIcon(ItemID),
        [this, rewardCount, isMusicBonus] {
            SetCount(rewardCount);
            // Zero alpha hides the mark without deactivating its object, so only the colour has to
            // be set again to show it.
            if (engine::ui::Image* mark = ImageMusicBonus.Get())
                mark->SetColor(isMusicBonus ? engine::Color::White() : engine::Color{0.0f, 0.0f, 0.0f, 0.0f});
            SetAlpha(0.0f);
        });
}

void ElementRewardItem::SetData(int itemID, int rewardCount) {
    icon_.Load(Lifetime(), ImageItemIcon, WidgetServices::Icons()->ItemIcon(itemID), [this, rewardCount] {
        SetCount(rewardCount);
        SetAlpha(1.0f);
    });
}

void ElementRewardItem::Show() {
    if (engine::ui::CanvasGroup* group = CanvasGroupThis.Get())
        engine::ui::UiTweens::FadeTo(*group, 1.0f, ShowSeconds);
}

void ElementRewardItem::ShowInstant() {
    if (engine::ui::CanvasGroup* group = CanvasGroupThis.Get()) {
        // A fade still running would go on writing its own alpha after the line below, so it is
        // stopped first.
        engine::Tweens::Kill(group);
        group->SetAlpha(1.0f);
    }
}
