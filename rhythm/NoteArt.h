#pragma once

#include <memory>
#include <string_view>

#include "engine/base/Vector2.h"

namespace engine {
class Sprite;
}

// The pictures of the play field ("Art/Game/<name>.png" in the content folder, made by the art tool),
// as sprites of the installed render device. Each picture is read once per device; a missing one
// gives no sprite (its renderer then draws nothing).
class NoteArt {
public:
    static constexpr const char* Folder = "Art/Game/";

    // `worldSize`: the sprite's width in local units; `pivot` within the picture (0, 0) bottom-left.
    static std::shared_ptr<const engine::Sprite> Sprite(std::string_view name, float worldSize,
                                                        engine::Vector2 pivot = {0.5f, 0.5f});
    // Forgets every picture (tests that change the content folder or the device).
    static void Clear();
};
