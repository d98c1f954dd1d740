#pragma once

namespace engine {
class RectTransform;
}

// The templates of the shop screen (group MainUI) and of its cards and preview row (group ElementUI),
// on the 1920 x 1080 reference canvas.
class ShopTemplates {
public:
    static void Register();
    // An empty card content under a scroll view's viewport, laid out as the island pages' first.
    static engine::RectTransform* IslandContent(engine::RectTransform& viewport, float cellWidth,
                                                float cellHeight);
};
