#pragma once

#include <memory>
#include <string>

#include "engine/base/Rect.h"
#include "engine/base/Vector2.h"
#include "engine/render/Texture.h"

namespace engine {

// 9-slice borders in sprite pixels.
struct SpriteBorder {
    float left = 0.0f;
    float bottom = 0.0f;
    float right = 0.0f;
    float top = 0.0f;

    bool IsZero() const { return left == 0 && bottom == 0 && right == 0 && top == 0; }
    bool operator==(const SpriteBorder&) const = default;
};

// A rectangle of a texture with a pivot, a pixels-per-unit scale and optional 9-slice borders.
class Sprite {
public:
    // `rect` is in texture pixels, measured from the top-left of the texture. `pivot` is normalised
    // within the rect with (0, 0) at its bottom-left and (1, 1) at its top-right.
    Sprite(std::shared_ptr<Texture> texture, Rect rect, Vector2 pivot = {0.5f, 0.5f},
           float pixelsPerUnit = 100.0f, SpriteBorder border = {}, std::string name = {});

    // The whole texture, pivot at the centre.
    static std::shared_ptr<const Sprite> FromTexture(std::shared_ptr<Texture> texture,
                                                     float pixelsPerUnit = 100.0f, std::string name = {});

    const std::string& Name() const { return name_; }
    const Texture* GetTexture() const { return texture_.get(); }
    const std::shared_ptr<Texture>& SharedTexture() const { return texture_; }
    Rect TextureRect() const { return rect_; }
    Vector2 Pivot() const { return pivot_; }
    float PixelsPerUnit() const { return pixelsPerUnit_; }
    SpriteBorder Border() const { return border_; }

    // The rect as texture coordinates (v down).
    Rect UvRect() const;
    Vector2 PixelSize() const { return {rect_.width, rect_.height}; }
    // Size in world units (pixels / pixels per unit).
    Vector2 UnitSize() const;
    // The sprite's extent in world units around its pivot (y up).
    Rect LocalBounds() const;

private:
    std::shared_ptr<Texture> texture_;
    Rect rect_;
    Vector2 pivot_;
    float pixelsPerUnit_;
    SpriteBorder border_;
    std::string name_;
};

}  // namespace engine
