/*
 * Adds a texture stretched over the rectangle to the draw list, tinted by the graphic's colour and
 * faded by its group.
 */
#include "engine/ui/RawImage.h"

#include "engine/core/GameObject.h"
#include "engine/render/DrawList.h"
#include "engine/render/SpriteGeometry.h"

namespace engine::ui {

void RawImage::Populate(GraphicDrawContext& context) {
    Color color = DrawColor();
    color.a *= context.groupAlpha;
    if (color.a <= 0.0f)
        return;
    // Set before the mesh is fetched, so that the geometry is appended under this texture.
    context.list.SetTexture(texture_.get());
    SpriteGeometry::AppendSimple(context.list.MeshToAppend(), context.deviceFromLocal,
                                 GetRectTransform().GetRect(), uvRect_, Color32::FromColor(color));
}

}  // namespace engine::ui
