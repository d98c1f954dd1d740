/*
 * Holds a sprite, a tint and fill settings, which Draw reads afresh on each call, so a change
 * through the setters shows at the next draw without further notice.
 */
#pragma once

#include <memory>

#include "engine/base/Color.h"
#include "engine/render/Renderer.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteGeometry.h"

// A sprite drawn in the world with part of it filled (the emptying ring of a hold note).
class FilledSpriteRenderer : public engine::Renderer {
public:
    const std::shared_ptr<const engine::Sprite>& GetSprite() const { return sprite_; }
    void SetSprite(std::shared_ptr<const engine::Sprite> sprite) { sprite_ = std::move(sprite); }
    engine::Color GetColor() const { return color_; }
    void SetColor(engine::Color color) { color_ = color; }
    float FillAmount() const { return fill_.amount; }
    void SetFillAmount(float amount);
    // Gives direct access to the settings; an amount written through this reference skips the
    // clamp in SetFillAmount.
    engine::FillSettings& Fill() { return fill_; }

    void Draw(engine::RenderContext& context) override;
    std::optional<engine::Color> MaterialColor(std::string_view property) const override;
    bool SetMaterialColor(std::string_view property, engine::Color color) override;

private:
    std::shared_ptr<const engine::Sprite> sprite_;
    engine::Color color_ = engine::Color::White();
    // Starts completely filled, so a new renderer shows its whole sprite until the amount is
    // lowered.
    engine::FillSettings fill_{engine::FillMethod::Radial360, 2, 1.0f, true};
};
