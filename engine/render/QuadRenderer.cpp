/*
 * Draws a tinted quad, textured when a sprite is set, as a grid of cells appended to the frame's
 * draw list. Corners are built in local space, moved to world space for the behind-camera test,
 * then projected to device pixels as they enter the mesh. The material colour accessors read and
 * write the same tint that Draw uses.
 */
#include "engine/render/QuadRenderer.h"

#include "engine/core/Transform.h"
#include "engine/render/RenderContext.h"

namespace engine {

namespace {
bool IsTint(std::string_view property) {
    return property == "_TintColor" || property == "_Color";
}
}  // namespace

std::optional<Color> QuadRenderer::MaterialColor(std::string_view property) const {
    if (IsTint(property))
        return tint_;
    return std::nullopt;
}

bool QuadRenderer::SetMaterialColor(std::string_view property, Color color) {
    if (!IsTint(property))
        return false;
    tint_ = color;
    return true;
}

void QuadRenderer::Draw(RenderContext& context) {
    // A tint with no alpha would add nothing visible, so the draw list is left untouched.
    if (tint_.a <= 0.0f)
        return;
    const Transform& transform = GetTransform();
    Matrix4x4 world = Matrix4x4::TRS(transform.Position(), transform.Rotation(), transform.LossyScale());
    Rect uv = sprite_ ? sprite_->UvRect() : Rect{0, 0, 1, 1};
    Color32 color = Color32::FromColor(tint_);
    context.drawList.SetTexture(sprite_ ? sprite_->GetTexture() : nullptr);
    Mesh& mesh = context.drawList.MeshToAppend();
    int cells = subdivisions_;
    float step = 1.0f / static_cast<float>(cells);
    for (int row = 0; row < cells; ++row) {
        for (int column = 0; column < cells; ++column) {
            // Cell edges run from 0 to 1 across the quad: with 8 cells, column 7 covers 0.875 to
            // 1. Subtracting 0.5 below centres the quad.
            float u0 = column * step, u1 = u0 + step, v0 = row * step, v1 = v0 + step;
            Vector3 corners[4] = {{(u0 - 0.5f) * size_.x, (v0 - 0.5f) * size_.y, 0},
                                  {(u0 - 0.5f) * size_.x, (v1 - 0.5f) * size_.y, 0},
                                  {(u1 - 0.5f) * size_.x, (v1 - 0.5f) * size_.y, 0},
                                  {(u1 - 0.5f) * size_.x, (v0 - 0.5f) * size_.y, 0}};
            bool visible = true;
            for (Vector3& corner : corners) {
                corner = world.MultiplyPoint3x4(corner);
                visible = visible && context.InFront(corner);
            }
            // One corner behind the camera drops the whole cell, since it cannot be projected; the
            // other cells still draw.
            if (!visible)
                continue;
            // V runs against local y: with the full rect, the quad's bottom edge samples v = 1 and
            // its top edge v = 0.
            Vector2 uvs[4] = {{uv.x + u0 * uv.width, uv.YMax() - v0 * uv.height},
                              {uv.x + u0 * uv.width, uv.YMax() - v1 * uv.height},
                              {uv.x + u1 * uv.width, uv.YMax() - v1 * uv.height},
                              {uv.x + u1 * uv.width, uv.YMax() - v0 * uv.height}};
            // The mesh may already hold vertices, so the indices start from its current count.
            int first = mesh.VertexCount();
            for (int i = 0; i < 4; ++i)
                mesh.AddVertex(context.worldToDevice, corners[i], color, uvs[i]);
            mesh.AddQuadIndices(first, first + 1, first + 2, first + 3);
        }
    }
}

}  // namespace engine
