/*
 * Turns a pixel rectangle of a shared texture into the two forms drawing needs: texture
 * coordinates, and a size and extent in world units around the pivot.
 */
#include "engine/render/Sprite.h"

namespace engine {

// A scale that is not above zero becomes 100, so UnitSize can divide by it.
Sprite::Sprite(std::shared_ptr<Texture> texture, Rect rect, Vector2 pivot, float pixelsPerUnit,
               SpriteBorder border, std::string name)
    : texture_(std::move(texture)),
      rect_(rect),
      pivot_(pivot),
      pixelsPerUnit_(pixelsPerUnit > 0 ? pixelsPerUnit : 100.0f),
      border_(border),
      name_(std::move(name)) {}

std::shared_ptr<const Sprite> Sprite::FromTexture(std::shared_ptr<Texture> texture, float pixelsPerUnit,
                                                  std::string name) {
    if (!texture)
        return nullptr;
    Rect whole{0, 0, static_cast<float>(texture->Width()), static_cast<float>(texture->Height())};
    return std::make_shared<const Sprite>(std::move(texture), whole, Vector2{0.5f, 0.5f}, pixelsPerUnit,
                                          SpriteBorder{}, std::move(name));
}

Rect Sprite::UvRect() const {
    // Without a usable texture size the whole unit square stands in, which avoids dividing by
    // zero.
    if (!texture_ || texture_->Width() <= 0 || texture_->Height() <= 0)
        return {0, 0, 1, 1};
    float w = static_cast<float>(texture_->Width());
    float h = static_cast<float>(texture_->Height());
    // The rect 64, 0, 64, 64 in a 256 x 128 texture gives 0.25, 0, 0.25, 0.5.
    return {rect_.x / w, rect_.y / h, rect_.width / w, rect_.height / h};
}

Vector2 Sprite::UnitSize() const {
    return {rect_.width / pixelsPerUnit_, rect_.height / pixelsPerUnit_};
}

Rect Sprite::LocalBounds() const {
    Vector2 size = UnitSize();
    // At 100 x 50 pixels, scale 100 and a centred pivot this is -0.5, -0.25, 1, 0.5.
    return {-pivot_.x * size.x, -pivot_.y * size.y, size.x, size.y};
}

}  // namespace engine
