#pragma once

#include <memory>

#include "engine/base/Color.h"
#include "engine/base/Vector2.h"
#include "engine/render/Renderer.h"
#include "engine/render/Sprite.h"

namespace engine {

enum class SpriteDrawMode { Simple, Sliced, Tiled };

// Draws a sprite at its object's transform, in world units (sprite pixels / pixels per unit).
// Sliced and tiled modes draw at Size() around the sprite's pivot. Flips mirror about the pivot.
class SpriteRenderer : public Renderer {
public:
    const std::shared_ptr<const Sprite>& GetSprite() const { return sprite_; }
    void SetSprite(std::shared_ptr<const Sprite> sprite) { sprite_ = std::move(sprite); }
    Color GetColor() const { return color_; }
    void SetColor(Color color) { color_ = color; }
    bool FlipX() const { return flipX_; }
    void SetFlipX(bool flip) { flipX_ = flip; }
    bool FlipY() const { return flipY_; }
    void SetFlipY(bool flip) { flipY_ = flip; }
    SpriteDrawMode DrawMode() const { return drawMode_; }
    void SetDrawMode(SpriteDrawMode mode) { drawMode_ = mode; }
    // Drawn size in world units for sliced and tiled modes; the sprite's own size in simple mode.
    Vector2 Size() const;
    void SetSize(Vector2 size) { size_ = size; }

    void Draw(RenderContext& context) override;
    // "_Color" is the sprite's colour.
    std::optional<Color> MaterialColor(std::string_view property) const override;
    bool SetMaterialColor(std::string_view property, Color color) override;

private:
    std::shared_ptr<const Sprite> sprite_;
    Color color_ = Color::White();
    bool flipX_ = false;
    bool flipY_ = false;
    SpriteDrawMode drawMode_ = SpriteDrawMode::Simple;
    Vector2 size_{1, 1};
};

}  // namespace engine
