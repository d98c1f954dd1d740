/*
 * Draws a countdown as a bar growing from a fixed left edge plus a text. Awake must run before
 * SetData, as it records the full size and edge that the fill is computed from.
 */
#include "island/map/widgets/GameElementTime.h"

#include <algorithm>

#include "core/localization/LocalizationGameManager.h"
#include "core/localization/LocalizationManager.h"
#include "engine/core/GameObject.h"

void GameElementTime::Awake() {
    if (engine::SpriteRenderer* bar = SpriteRendererBar.Get()) {
        DefaultSize = bar->Size();
        const engine::Vector3 at = bar->GetTransform().LocalPosition();
        leftEdge_ = at.x - DefaultSize.x * 0.5f;
        fillY_ = at.y;
    }
    languageChange_ = LocalizationManager::LanguageChangeEvent().Connect([this] { textShown_ = false; });
}

void GameElementTime::SetData(int totalSecond, int remainSecond) {
    float rate =
        totalSecond > 0 ? 1.0f - static_cast<float>(remainSecond) / static_cast<float>(totalSecond) : 1.0f;
    // Keeps the bar in range when the time left exceeds the total (rate below 0) or is negative
    // (rate above 1).
    rate = std::clamp(rate, 0.0f, 1.0f);
    if (engine::SpriteRenderer* bar = SpriteRendererBar.Get()) {
        const float width = rate * DefaultSize.x;
        bar->SetSize({width, DefaultSize.y});
        bar->SetVisible(width > 0.0f);
        // With a bar 1.0 wide centred at 0, the edge is -0.5; 25 of 100 seconds left give width
        // 0.75 and centre -0.125.
        bar->GetTransform().SetLocalPosition({leftEdge_ + width * 0.5f, fillY_, 0.0f});
    }
    // textShown_ is needed because shownRemain_ starts at 0, which may also be the first value to
    // show.
    if (textShown_ && remainSecond == shownRemain_)
        return;
    shownRemain_ = remainSecond;
    textShown_ = true;
    ++textUpdates_;
    if (engine::WorldText* text = TextTime.Get())
        text->SetText(LocalizationGameManager::GetTimeFormat(remainSecond));
}
