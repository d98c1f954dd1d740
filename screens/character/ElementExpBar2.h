#pragma once

#include "widgets/popups/WorkResultExpBar.h"

namespace engine {
class GameObject;
}

// The experience bar of the character rows and popups: the current layer, the preview layer of a
// gain and the label "now/needed" (or "Max" at the top level). The same bar as the work result's.
class ElementExpBar2 : public WorkResultExpBar {
public:
    static constexpr float DefaultWidth = 315.0f;

    // A bar of that width (its two layers) with the label beyond its right end, under parent: the
    // whole is FiguresWidth(height) wider.
    static ElementExpBar2& Build(engine::GameObject& parent, const char* name, engine::Vector2 position,
                                 float width = DefaultWidth, float height = 30.0f);
    static float FiguresWidth(float height);
    // The bar of a character: the max-level look from level 50, else its level's need, the saved
    // experience and that plus the gain as the preview.
    void SetCharacter(int level, int exp, int addExp);
};
