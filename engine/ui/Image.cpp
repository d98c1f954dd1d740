/*
 * Turns a sprite, or a plain coloured rectangle when there is none, into triangles in the draw
 * list. Populate works out the final colour, sets the texture, then picks the SpriteGeometry
 * routine for the image type. Only the Simple type goes through DrawnRect, so preserving the
 * aspect does not affect the others.
 */
#include "engine/ui/Image.h"

#include "engine/base/Mathf.h"
#include "engine/core/GameObject.h"
#include "engine/render/DrawList.h"

namespace engine::ui {

using namespace Mathf;

void Image::SetFillAmount(float amount) {
    fill_.amount = Clamp01(amount);
}

void Image::SetNativeSize() {
    if (!sprite_)
        return;
    // A 64 pixel wide sprite with a multiplier of 2 gets a width of 32.
    GetRectTransform().SetSizeDelta(sprite_->PixelSize() * (1.0f / pixelsPerUnitMultiplier_));
}

Rect Image::DrawnRect() const {
    Rect area = GetRectTransform().GetRect();
    if (!preserveAspect_ || !sprite_)
        return area;
    Vector2 size = sprite_->PixelSize();
    // Empty sprites or areas leave early, as the aspect divisions below need sizes above zero.
    if (size.x <= 0 || size.y <= 0 || area.width <= 0 || area.height <= 0)
        return area;
    float spriteAspect = size.x / size.y;
    float areaAspect = area.width / area.height;
    Vector2 pivot = GetRectTransform().Pivot();
    // The wider shape keeps the full width: a 200x100 sprite in a 100x100 area is drawn 50 high,
    // and a pivot of 0.5 leaves 25 free below and above.
    if (spriteAspect > areaAspect) {
        float height = area.width / spriteAspect;
        return {area.x, area.y + (area.height - height) * pivot.y, area.width, height};
    }
    float width = area.height * spriteAspect;
    return {area.x + (area.width - width) * pivot.x, area.y, width, area.height};
}

void Image::Populate(GraphicDrawContext& context) {
    Color color = DrawColor();
    color.a *= context.groupAlpha;
    // Fully transparent images leave before touching the draw list.
    if (color.a <= 0.0f)
        return;
    Color32 vertexColor = Color32::FromColor(color);
    Rect uv = sprite_ ? sprite_->UvRect() : Rect{0, 0, 1, 1};
    context.list.SetTexture(sprite_ ? sprite_->GetTexture() : nullptr);
    Mesh& mesh = context.list.MeshToAppend();
    Rect area = GetRectTransform().GetRect();
    switch (type_) {
        case Type::Simple:
            SpriteGeometry::AppendSimple(mesh, context.deviceFromLocal, DrawnRect(), uv, vertexColor);
            break;
        case Type::Sliced:
            // Without a border there is nothing to slice, so the sprite is stretched over the
            // whole area.
            if (sprite_ && !sprite_->Border().IsZero()) {
                SpriteGeometry::AppendSliced(mesh, context.deviceFromLocal, area, *sprite_,
                                             1.0f / pixelsPerUnitMultiplier_, vertexColor, fillCenter_);
            } else {
                SpriteGeometry::AppendSimple(mesh, context.deviceFromLocal, area, uv, vertexColor);
            }
            break;
        case Type::Tiled: {
            // Without a sprite the tile is as large as the area, so one tile covers it.
            Vector2 tile = sprite_ ? sprite_->PixelSize() * (1.0f / pixelsPerUnitMultiplier_) : area.Size();
            SpriteGeometry::AppendTiled(mesh, context.deviceFromLocal, area, uv, tile, vertexColor);
            break;
        }
        case Type::Filled:
            SpriteGeometry::AppendFilled(mesh, context.deviceFromLocal, area, uv, vertexColor, fill_);
            break;
    }
}

}  // namespace engine::ui
