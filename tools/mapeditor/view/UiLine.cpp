/*
 * Draws an arrow between the centres of two rectangles as untextured triangles. Join stores the
 * two ends, and Populate reads their positions again at each call, which is how the line follows
 * them. The shape is emitted twice, a larger dark one and then the coloured one on top, through
 * Quad for the shaft and Head for the point.
 */
#include "tools/mapeditor/view/UiLine.h"

#include "engine/core/GameObject.h"
#include "engine/render/Color32.h"
#include "engine/render/DrawList.h"
#include "engine/render/Mesh.h"

namespace {

// The centre of a rectangle in the line's own space.
engine::Vector2 CentreIn(const engine::RectTransform& rect, const engine::Transform& space) {
    const auto corners = rect.WorldCorners();
    // Corners 0 and 2 are taken as opposite ones, so their midpoint is the centre even when the
    // rectangle is rotated.
    const engine::Vector3 centre = (corners[0] + corners[2]) * 0.5f;
    const engine::Vector3 local = space.InverseTransformPoint(centre);
    return {local.x, local.y};
}

// Turns a segment into a rectangle by stepping half the width to both sides, at right angles to
// its direction. From (0,0) to (10,0) with width 7, side is (0,3.5) and the corners are (0,-3.5),
// (0,3.5), (10,3.5) and (10,-3.5).
void Quad(engine::Mesh& mesh, const engine::Matrix4x4& transform, engine::Vector2 a, engine::Vector2 b,
          float width, engine::Color32 color) {
    const engine::Vector2 along = (b - a).Normalized();
    const engine::Vector2 side{-along.y * width * 0.5f, along.x * width * 0.5f};
    const int p0 = mesh.AddVertex(transform, {a.x - side.x, a.y - side.y, 0.0f}, color, {0.0f, 0.0f});
    const int p1 = mesh.AddVertex(transform, {a.x + side.x, a.y + side.y, 0.0f}, color, {0.0f, 0.0f});
    const int p2 = mesh.AddVertex(transform, {b.x + side.x, b.y + side.y, 0.0f}, color, {0.0f, 0.0f});
    const int p3 = mesh.AddVertex(transform, {b.x - side.x, b.y - side.y, 0.0f}, color, {0.0f, 0.0f});
    mesh.AddQuadIndices(p0, p1, p2, p3);
}

void Head(engine::Mesh& mesh, const engine::Matrix4x4& transform, engine::Vector2 tip, engine::Vector2 along,
          float length, engine::Color32 color) {
    const engine::Vector2 back = tip - along * length;
    const engine::Vector2 side{-along.y * length * 0.55f, along.x * length * 0.55f};
    const int a = mesh.AddVertex(transform, {tip.x, tip.y, 0.0f}, color, {0.0f, 0.0f});
    const int b = mesh.AddVertex(transform, {back.x + side.x, back.y + side.y, 0.0f}, color, {0.0f, 0.0f});
    const int c = mesh.AddVertex(transform, {back.x - side.x, back.y - side.y, 0.0f}, color, {0.0f, 0.0f});
    mesh.AddTriangle(a, b, c);
}

}  // namespace

void UiLine::Join(engine::RectTransform* from, engine::RectTransform* to) {
    from_ = from;
    to_ = to;
}

void UiLine::Populate(engine::ui::GraphicDrawContext& context) {
    const engine::RectTransform* from = from_.Get();
    const engine::RectTransform* to = to_.Get();
    // Nothing is drawn until both ends are set, or once one of the references yields null.
    if (from == nullptr || to == nullptr)
        return;
    engine::Color color = DrawColor();
    color.a *= context.groupAlpha;
    if (color.a <= 0.0f)
        return;
    const engine::Transform& space = GetGameObject().GetTransform();
    const engine::Vector2 a = CentreIn(*from, space);
    const engine::Vector2 b = CentreIn(*to, space);
    const engine::Vector2 along = (b - a).Normalized();
    // Two ends with the same centre give no direction, so there is no arrow to draw.
    if (along.SqrMagnitude() == 0.0f)
        return;
    // The head stops short of the centre, so the required area's id stays readable.
    const engine::Vector2 tip = b - along * 40.0f;
    context.list.SetTexture(nullptr);
    engine::Mesh& mesh = context.list.MeshToAppend();
    const engine::Color32 shade = engine::Color32::FromColor({0.08f, 0.06f, 0.04f, color.a * 0.8f});
    const engine::Color32 fill = engine::Color32::FromColor(color);
    Quad(mesh, context.deviceFromLocal, a, tip, Width + 4.0f, shade);
    Head(mesh, context.deviceFromLocal, tip + along * 3.0f, along, HeadLength + 6.0f, shade);
    // The shaft ends 13 units before the tip, where the head is already wider than the shaft, so
    // its square end stays hidden inside the head.
    Quad(mesh, context.deviceFromLocal, a, tip - along * HeadLength * 0.5f, Width, fill);
    Head(mesh, context.deviceFromLocal, tip, along, HeadLength, fill);
}
