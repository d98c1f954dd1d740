/*
 * Turns named pictures into sprites, sized either for the play field or for UI panels. Textures
 * come from one shared cache, while each call builds a new sprite around them. Dress goes through
 * Panel, so a missing picture is noticed before the image is touched.
 */
#include "rhythm/NoteArt.h"

#include <string>

#include "core/assets/DevicePictures.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Image.h"

namespace {

DevicePictures<engine::Texture>& Pictures() {
    // Built on first use and then shared by all calls; the callback keeps the texture as it is, so
    // the cache holds textures and not sprites.
    static DevicePictures<engine::Texture> pictures(
        NoteArt::Folder, "Play-field picture",
        [](std::shared_ptr<engine::Texture> texture, const std::string&) { return texture; });
    return pictures;
}

std::shared_ptr<engine::Texture> TextureOf(std::string_view name) {
    return Pictures().Get(name);
}

}  // namespace

std::shared_ptr<const engine::Sprite> NoteArt::Sprite(std::string_view name, float worldSize,
                                                      engine::Vector2 pivot) {
    std::shared_ptr<engine::Texture> texture = TextureOf(name);
    // Written as a negated comparison so that NaN is refused along with zero and negative sizes,
    // before the division below.
    if (!texture || !(worldSize > 0.0f))
        return nullptr;
    const float width = static_cast<float>(texture->Width());
    const float height = static_cast<float>(texture->Height());
    // A picture 256 pixels wide with worldSize 2 gets 128 pixels per unit; at 128 pixels high it
    // is then 1 unit tall.
    return std::make_shared<const engine::Sprite>(texture, engine::Rect{0.0f, 0.0f, width, height}, pivot,
                                                  width / worldSize, engine::SpriteBorder{},
                                                  std::string(name));
}

std::shared_ptr<const engine::Sprite> NoteArt::Panel(std::string_view name, engine::SpriteBorder border) {
    std::shared_ptr<engine::Texture> texture = TextureOf(name);
    if (!texture)
        return nullptr;
    const float width = static_cast<float>(texture->Width());
    const float height = static_cast<float>(texture->Height());
    return std::make_shared<const engine::Sprite>(texture, engine::Rect{0.0f, 0.0f, width, height},
                                                  engine::Vector2{0.5f, 0.5f}, 1.0f, border,
                                                  std::string(name));
}

bool NoteArt::Dress(engine::ui::Image& image, std::string_view name, engine::SpriteBorder border,
                    engine::Color tint) {
    std::shared_ptr<const engine::Sprite> sprite = Panel(name, border);
    if (!sprite)
        return false;
    image.SetSprite(std::move(sprite));
    // An all-zero border leaves nothing to slice, so the picture is drawn whole.
    image.SetType(border.IsZero() ? engine::ui::Image::Type::Simple : engine::ui::Image::Type::Sliced);
    image.SetColor(tint);
    return true;
}

void NoteArt::Clear() {
    Pictures().Clear();
}
