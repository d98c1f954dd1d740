#pragma once

#include <array>
#include <string>

#include "core/assets/AtlasStation.h"
#include "engine/base/Color.h"
#include "engine/base/Lifetime.h"
#include "engine/base/Vector2.h"
#include "engine/render/TextLayout.h"

namespace engine {
class GameObject;
}
namespace engine::ui {
class Image;
class Text;
}  // namespace engine::ui

// Building blocks of the cell templates on the 1920 × 1080 reference canvas, and the sprites of the
// widget atlas they show.
class CellLayout {
public:
    static constexpr const char* Atlas = "WidgetAtlas";
    static constexpr engine::Color Plate{0.10f, 0.13f, 0.20f, 0.92f};
    static constexpr engine::Color PlateLight{0.20f, 0.25f, 0.36f, 0.95f};
    static constexpr engine::Color Body{0.95f, 0.96f, 1.0f, 1.0f};
    static constexpr engine::Color Gold{1.0f, 0.86f, 0.40f, 1.0f};
    static constexpr engine::Color Clear{0.0f, 0.0f, 0.0f, 0.0f};

    // An empty UI object placed at `position` with `size`.
    static engine::GameObject& Node(engine::GameObject& parent, std::string name, engine::Vector2 position,
                                    engine::Vector2 size);
    // A coloured rectangle; not a raycast target unless `touchable`.
    static engine::ui::Image& Box(engine::GameObject& parent, std::string name, engine::Vector2 position,
                                  engine::Vector2 size, engine::Color color, bool touchable = false);
    // A rich-text label that lets taps through.
    static engine::ui::Text& Label(engine::GameObject& parent, std::string name, engine::Vector2 position,
                                   engine::Vector2 size, int fontSize, engine::Color color = Body,
                                   engine::TextAnchor alignment = engine::TextAnchor::MiddleCenter);

    // Puts the widget atlas's sprite into the image once it has loaded (while the image lives).
    static void AtlasSprite(engine::ui::Image& image, std::string sprite);
    // Fills the sprite slots with "<prefix><first + i>" of the widget atlas while `owner` lives.
    template <size_t N>
    static void AtlasSprites(engine::LifetimeRef owner, std::array<SpritePtr, N>& slots,
                             const std::string& prefix, int first = 0) {
        for (size_t i = 0; i < N; ++i)
            AtlasSpriteInto(owner, slots[i], prefix + std::to_string(first + static_cast<int>(i)));
    }
    static void AtlasSpriteInto(engine::LifetimeRef owner, SpritePtr& slot, std::string sprite);
};
