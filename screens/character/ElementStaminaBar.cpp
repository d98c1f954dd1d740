/*
 * Draws stamina as two fills on one track, each fixed at its left edge and stretched by its width.
 * Build creates the track and both layers, and SetData turns the three amounts into shares of
 * Width.
 */
#include "screens/character/ElementStaminaBar.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "widgets/screen/ScreenLayout.h"

ElementStaminaBar& ElementStaminaBar::Build(engine::GameObject& parent, const char* name,
                                            engine::Vector2 position, float width, float height) {
    using L = ScreenLayout;
    // The track is 6 larger than the fills both ways, which leaves a rim of 3 on each side.
    engine::ui::Image& track =
        L::Box(parent, name, position, {width + 6.0f, height + 6.0f}, {0.06f, 0.08f, 0.10f, 1.0f});
    auto& bar = track.GetGameObject().AddComponent<ElementStaminaBar>();
    bar.Width = width;
    auto layer = [&](const char* layerName, engine::Color color) {
        engine::ui::Image& image =
            L::Box(track.GetGameObject(), layerName, {-width / 2.0f, 0.0f}, {0.0f, height}, color);
        // With the pivot on the left edge, a growing width extends to the right only.
        image.GetGameObject().GetRectTransform()->SetPivot({0.0f, 0.5f});
        return image.GetGameObject().GetRectTransform();
    };
    // The cost band shows in orange between the two fills.
    bar.FillBack = layer("FillBack", {0.98f, 0.55f, 0.18f, 1.0f});
    bar.SliderFill = layer("SliderFill", {0.36f, 0.86f, 0.36f, 1.0f});
    return bar;
}

void ElementStaminaBar::SetData(float maxStamina, float nowStamina, float costStamina) {
    sliderMax_ = maxStamina;
    // Kept unclamped: a cost above the stamina held makes this negative, while the drawn share
    // stops at 0.
    sliderValue_ = nowStamina - costStamina;
    const bool empty = maxStamina <= 0.0f;
    // With a maximum of 100, 60 held and a cost of 25, the shares are 0.35 and 0.6; at a Width of
    // 200 the fills are 70 and 120 wide, leaving a band of 50.
    const float fill = empty ? 0.0f : std::clamp(sliderValue_ / maxStamina, 0.0f, 1.0f);
    backShare_ = empty ? 0.0f : std::min(nowStamina / maxStamina, 1.0f);
    backShare_ = std::max(backShare_, 0.0f);
    auto width = [this](engine::RectTransform* rect, float share) {
        if (rect != nullptr)
            rect->SetSizeDelta({Width * share, rect->SizeDelta().y});
    };
    width(SliderFill.Get(), fill);
    width(FillBack.Get(), backShare_);
}
