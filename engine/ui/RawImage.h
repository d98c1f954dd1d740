#pragma once

#include <memory>

#include "engine/render/Texture.h"
#include "engine/ui/Graphic.h"

namespace engine::ui {

// Draws a texture (or a plain colour without one) stretched over its rectangle. The uv rect is in
// texture coordinates with v down (uvRect.y is the top of the part shown).
class RawImage : public Graphic {
public:
    const std::shared_ptr<Texture>& GetTexture() const { return texture_; }
    void SetTexture(std::shared_ptr<Texture> texture) { texture_ = std::move(texture); }
    engine::Rect UvRect() const { return uvRect_; }
    void SetUvRect(engine::Rect uv) { uvRect_ = uv; }

    void Populate(GraphicDrawContext& context) override;

private:
    std::shared_ptr<Texture> texture_;
    engine::Rect uvRect_{0, 0, 1, 1};
};

}  // namespace engine::ui
