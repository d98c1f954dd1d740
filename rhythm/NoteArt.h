#pragma once

#include <memory>
#include <string_view>

#include "engine/base/Color.h"
#include "engine/base/Vector2.h"
#include "engine/render/Sprite.h"

namespace engine::ui {
class Image;
}

// The pictures of the play field and the stage's panels ("Art/Game/<name>.png" in the content folder,
// made by the art tool), as sprites of the installed render device. Each picture is read once per device; a
// missing one gives no sprite (its renderer then draws nothing).
class NoteArt {
public:
    static constexpr const char* Folder = "Art/Game/";

    // `worldSize`: the sprite's width in local units; `pivot` within the picture (0, 0) bottom-left.
    static std::shared_ptr<const engine::Sprite> Sprite(std::string_view name, float worldSize,
                                                        engine::Vector2 pivot = {0.5f, 0.5f});
    // For a UI image: one picture pixel to one canvas unit, 9-sliced by `border` (in pixels).
    static std::shared_ptr<const engine::Sprite> Panel(std::string_view name,
                                                       engine::SpriteBorder border = {});
    // Puts the picture on a UI image (sliced when it has a border) tinted `tint`; a missing picture
    // leaves the image as it was (a plain rectangle of its colour) and gives false.
    static bool Dress(engine::ui::Image& image, std::string_view name, engine::SpriteBorder border = {},
                      engine::Color tint = engine::Color::White());
    // Forgets every picture (tests that change the content folder or the device).
    static void Clear();
};
