/*
 * Draws the filled part of one sprite straight into the context's draw list, and exposes its tint
 * as the material property "_Color".
 */
#include "rhythm/FilledSpriteRenderer.h"

#include <algorithm>

#include "engine/core/Transform.h"
#include "engine/render/Color32.h"
#include "engine/render/DrawList.h"
#include "engine/render/Matrix4x4.h"
#include "engine/render/RenderContext.h"

void FilledSpriteRenderer::SetFillAmount(float amount) {
    // Amounts outside the range are clamped: 1.3 becomes 1 and -0.2 becomes 0, which Draw skips.
    fill_.amount = std::clamp(amount, 0.0f, 1.0f);
}

std::optional<engine::Color> FilledSpriteRenderer::MaterialColor(std::string_view property) const {
    if (property == "_Color")
        return color_;
    // An empty result, like the false from SetMaterialColor, tells the caller that this renderer
    // has no such property.
    return std::nullopt;
}

bool FilledSpriteRenderer::SetMaterialColor(std::string_view property, engine::Color color) {
    if (property != "_Color")
        return false;
    color_ = color;
    return true;
}

void FilledSpriteRenderer::Draw(engine::RenderContext& context) {
    if (!sprite_ || color_.a <= 0.0f || fill_.amount <= 0.0f)
        return;
    const engine::Transform& transform = GetTransform();
    const engine::Vector3 position = transform.Position();
    // Only the object's own position is tested, not the corners of the sprite.
    if (!context.InFront(position))
        return;
    const engine::Matrix4x4 world =
        engine::Matrix4x4::TRS(position, transform.Rotation(), transform.LossyScale());
    // Applied right to left: the sprite's local bounds go to the world first, then to the device.
    const engine::Matrix4x4 toDevice = context.worldToDevice * world;
    engine::DrawList& list = context.drawList;
    list.SetTexture(sprite_->GetTexture());
    engine::SpriteGeometry::AppendFilled(list.MeshToAppend(), toDevice, sprite_->LocalBounds(),
                                         sprite_->UvRect(), engine::Color32::FromColor(color_), fill_);
}
