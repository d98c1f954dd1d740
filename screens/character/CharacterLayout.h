#pragma once

#include <string>

#include "engine/base/Vector2.h"

namespace engine {
class GameObject;
}
namespace engine::ui {
class ScrollRect;
}

// Building blocks of the character screens' templates on the 1920 x 1080 canvas.
class CharacterLayout {
public:
    // A masked, vertically scrolling grid whose content places its cells `columns` to a line.
    static engine::ui::ScrollRect& ScrollGrid(engine::GameObject& parent, const std::string& name,
                                              engine::Vector2 position, engine::Vector2 size, int columns,
                                              engine::Vector2 cell);
    // The popup's root: stretched, dimmed behind, and its "PopupGroup" panel of that size.
    static engine::GameObject& PopupFrame(engine::GameObject& root, engine::Vector2 size,
                                          const std::string& titleKey);
};
