/*
 * Turns a sprite with its size, flips and tint into triangles in the context's draw list. Draw
 * builds one matrix from sprite space to device pixels, sets the texture, then picks the geometry
 * by draw mode. The material colour calls read and write the same tint that Draw uses.
 */
#include "engine/render/SpriteRenderer.h"

#include "engine/core/Transform.h"
#include "engine/render/RenderContext.h"
#include "engine/render/SpriteGeometry.h"

namespace engine {

std::optional<Color> SpriteRenderer::MaterialColor(std::string_view property) const {
    if (property == "_Color")
        return color_;
    return std::nullopt;
}

bool SpriteRenderer::SetMaterialColor(std::string_view property, Color color) {
    if (property != "_Color")
        return false;
    color_ = color;
    return true;
}

Vector2 SpriteRenderer::Size() const {
    if (drawMode_ == SpriteDrawMode::Simple && sprite_)
        return sprite_->UnitSize();
    return size_;
}

void SpriteRenderer::Draw(RenderContext& context) {
    if (!sprite_ || color_.a <= 0.0f)
        return;
    const Transform& transform = GetTransform();
    Vector3 position = transform.Position();
    if (!context.InFront(position))
        return;
    // The flip scale is rightmost, so it acts on local points first and mirrors them about the
    // pivot, before the object's own scale and rotation.
    Matrix4x4 world = Matrix4x4::TRS(position, transform.Rotation(), transform.LossyScale()) *
                      Matrix4x4::Scale({flipX_ ? -1.0f : 1.0f, flipY_ ? -1.0f : 1.0f, 1.0f});
    Matrix4x4 toDevice = context.worldToDevice * world;
    Color32 color = Color32::FromColor(color_);
    DrawList& list = context.drawList;
    list.SetTexture(sprite_->GetTexture());
    Mesh& mesh = list.MeshToAppend();
    if (drawMode_ == SpriteDrawMode::Simple) {
        SpriteGeometry::AppendSimple(mesh, toDevice, sprite_->LocalBounds(), sprite_->UvRect(), color);
        return;
    }
    Vector2 pivot = sprite_->Pivot();
    // Puts the pivot at the local origin: size 4 by 2 with pivot (0.5, 0) spans x -2 to 2 and y 0
    // to 2.
    Rect local{-pivot.x * size_.x, -pivot.y * size_.y, size_.x, size_.y};
    if (drawMode_ == SpriteDrawMode::Sliced) {
        // At 100 pixels per unit, a 20 pixel border becomes 0.2 units.
        SpriteGeometry::AppendSliced(mesh, toDevice, local, *sprite_, 1.0f / sprite_->PixelsPerUnit(), color);
    } else {
        SpriteGeometry::AppendTiled(mesh, toDevice, local, sprite_->UvRect(), sprite_->UnitSize(), color);
    }
}

}  // namespace engine
