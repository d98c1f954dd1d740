#pragma once

#include <memory>

#include "engine/base/Color.h"
#include "engine/base/Vector2.h"
#include "engine/render/Renderer.h"
#include "engine/render/Sprite.h"

namespace engine {

// A textured quad in the object's local XY plane, centred on it, tinted. It is cut into a grid so a
// perspective camera shows it without warping (for lanes seen at a slant).
class QuadRenderer : public Renderer {
public:
    const std::shared_ptr<const Sprite>& GetSprite() const { return sprite_; }
    // Null draws the tint colour alone.
    void SetSprite(std::shared_ptr<const Sprite> sprite) { sprite_ = std::move(sprite); }
    Color TintColor() const { return tint_; }
    void SetTintColor(Color tint) { tint_ = tint; }
    Vector2 Size() const { return size_; }
    void SetSize(Vector2 size) { size_ = size; }
    int Subdivisions() const { return subdivisions_; }
    void SetSubdivisions(int cells) { subdivisions_ = cells < 1 ? 1 : cells; }

    void Draw(RenderContext& context) override;
    // "_TintColor" and "_Color" are the tint.
    std::optional<Color> MaterialColor(std::string_view property) const override;
    bool SetMaterialColor(std::string_view property, Color color) override;

private:
    std::shared_ptr<const Sprite> sprite_;
    Color tint_ = Color::White();
    Vector2 size_{1, 1};
    int subdivisions_ = 8;
};

}  // namespace engine
