#pragma once

#include <memory>
#include <string_view>

namespace engine {
class Sprite;
namespace ui {
class Image;
}
}  // namespace engine

// The pictures of the reward popups ("Art/Popup/<name>.png" in the content folder, made by the art
// tool): ribbons, the rays behind a reward, the level-up burst and digits, difficulty badges. Each is
// read once per render device; a missing one gives no sprite.
class PopupArt {
public:
    static constexpr const char* Folder = "Art/Popup/";
    // The corners of "PopupFrame" (its pixels): sliced round a panel, the frame keeps them and an even
    // edge on every side.
    static constexpr float PopupFrameCorner = 28.0f;

    static std::shared_ptr<const engine::Sprite> Sprite(std::string_view name);
    // Puts the picture on the image (white tint); a missing picture leaves the image as it was.
    static void Apply(engine::ui::Image& image, std::string_view name);
};
