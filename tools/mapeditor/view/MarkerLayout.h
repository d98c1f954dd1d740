#pragma once

#include <string>

#include "engine/base/Color.h"
#include "engine/base/Vector2.h"

namespace engine {
class GameObject;
}
namespace engine::ui {
class Image;
class Text;
}  // namespace engine::ui

// Building blocks of the marker templates: markers are anchored at their layer's centre, so their
// anchored position is their canvas position.
class MarkerLayout {
public:
    // The colour of a marker whose picture is missing (headless runs have no pictures).
    static constexpr engine::Color NoPicture{0.85f, 0.80f, 0.62f, 0.9f};
    static constexpr engine::Color LabelBack{0.08f, 0.09f, 0.14f, 0.78f};

    // Anchors the marker's root at its parent's centre with its pivot in its middle.
    static void Centred(engine::GameObject& root, engine::Vector2 size);
    // A small dark plate with a number on it (the element's id).
    static engine::ui::Text& Badge(engine::GameObject& parent, std::string name, engine::Vector2 position);
    // A caption on a dark plate.
    static engine::ui::Text& Caption(engine::GameObject& parent, std::string name, engine::Vector2 position,
                                     engine::Vector2 size);
    // A picture of the editor's art that takes no taps (the marker's root takes them).
    static engine::ui::Image& Picture(engine::GameObject& parent, std::string name, engine::Vector2 position,
                                      engine::Vector2 size, const std::string& art);
};
