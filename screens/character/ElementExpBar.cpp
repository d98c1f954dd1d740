/*
 * Draws an experience bar from two filled images, one for the present value and one for the added
 * value. Both setters store their value and turn it into a share of the maximum through Fill.
 * Setting the maximum only stores it and redraws nothing, so it has to come before the values.
 */
#include "screens/character/ElementExpBar.h"

#include "engine/core/GameObject.h"
#include "widgets/screen/ScreenLayout.h"

// With a maximum of 120, a value of 30 fills 0.25 of the bar. A negative maximum also gives 0.
float ElementExpBar::Fill(float value, float maximum) {
    // A maximum of 0 (the top level) draws nothing rather than dividing by it.
    return maximum > 0.0f ? value / maximum : 0.0f;
}

void ElementExpBar::SetNowExpValue(float value) {
    nowExpValue_ = value;
    if (ImageBarNow)
        ImageBarNow->SetFillAmount(Fill(value, maxExpValue_));
}

void ElementExpBar::SetAddExpValue(float value) {
    addExpValue_ = value;
    if (ImageBarAdd)
        ImageBarAdd->SetFillAmount(Fill(value, maxExpValue_));
}

ElementExpBar& ElementExpBar::Build(engine::GameObject& parent, const char* name, engine::Vector2 position,
                                    engine::Vector2 size) {
    using L = ScreenLayout;
    engine::GameObject& node = L::Node(parent, name, position, size);
    auto& bar = node.AddComponent<ElementExpBar>();
    L::Box(node, "ImageBack", {0.0f, 0.0f}, size, L::Ink);
    auto filled = [&](const char* part, engine::Color color) {
        // Four units smaller than the back each way, which leaves a rim of two units around the
        // fill.
        engine::ui::Image& image = L::Box(node, part, {0.0f, 0.0f}, {size.x - 4.0f, size.y - 4.0f}, color);
        image.SetType(engine::ui::Image::Type::Filled);
        image.SetFillMethod(engine::FillMethod::Horizontal);
        image.SetFillOrigin(0);
        image.SetFillAmount(0.0f);
        return &image;
    };
    bar.ImageBarAdd = filled("ImageBarAdd", {0.55f, 0.85f, 1.0f, 0.8f});
    bar.ImageBarNow = filled("ImageBarNow", {0.30f, 0.62f, 1.0f, 1.0f});
    return bar;
}
