/*
 * Supplies popup pictures by name and puts them on images. A shared device cache reads the texture
 * and wraps it in a sprite, with a border only for the frame picture. Callers need not check for a
 * missing picture when they use Apply.
 */
#include "widgets/popups/PopupArt.h"

#include <string>

#include "core/assets/DevicePictures.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Image.h"

namespace {

// The pictures drawn as a frame round what they hold: the width of their corners, which a sliced image
// keeps whatever its size.
engine::SpriteBorder BorderOf(const std::string& name) {
    // Any other name gets an empty border, so a new picture meant to be sliced needs its own case
    // here.
    if (name == "PopupFrame") {
        const float corner = PopupArt::PopupFrameCorner;
        return {corner, corner, corner, corner};
    }
    return {};
}

DevicePictures<const engine::Sprite>& Pictures() {
    // One static cache serves every caller; the lambda runs to build a sprite from a loaded
    // texture, with a rect that covers the whole texture.
    static DevicePictures<const engine::Sprite> pictures(
        PopupArt::Folder, "Popup picture",
        [](std::shared_ptr<engine::Texture> texture, const std::string& name) {
            const float width = static_cast<float>(texture->Width());
            const float height = static_cast<float>(texture->Height());
            return std::make_shared<const engine::Sprite>(texture, engine::Rect{0.0f, 0.0f, width, height},
                                                          engine::Vector2{0.5f, 0.5f}, 1.0f, BorderOf(name),
                                                          name);
        });
    return pictures;
}

}  // namespace

std::shared_ptr<const engine::Sprite> PopupArt::Sprite(std::string_view name) {
    return Pictures().Get(name);
}

void PopupArt::Apply(engine::ui::Image& image, std::string_view name) {
    // Sprite and colour change together or not at all, so a placeholder colour stays in place when
    // the picture is missing.
    if (std::shared_ptr<const engine::Sprite> sprite = Sprite(name)) {
        image.SetSprite(std::move(sprite));
        // The image colour tints the sprite; white lets the picture show its own colours.
        image.SetColor(engine::Color::White());
    }
}
