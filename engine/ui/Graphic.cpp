/*
 * Stores colour and tint, calling OnColorChanged only when a value really differs, and supplies
 * the default rectangle hit test. SetAlpha goes through SetColor and so shares that check.
 */
#include "engine/ui/Graphic.h"

#include "engine/base/Mathf.h"
#include "engine/core/GameObject.h"

namespace engine::ui {

using namespace Mathf;

void Graphic::SetColor(Color color) {
    if (color == color_)
        return;
    color_ = color;
    OnColorChanged();
}

void Graphic::SetAlpha(float alpha) {
    Color color = color_;
    color.a = Clamp01(alpha);
    SetColor(color);
}

void Graphic::SetTint(Color tint) {
    if (tint == tint_)
        return;
    tint_ = tint;
    OnColorChanged();
}

RectTransform& Graphic::GetRectTransform() const {
    return *GetGameObject().GetRectTransform();
}

bool Graphic::ContainsLocalPoint(Vector2 point) const {
    RectTransform* rect = GetGameObject().GetRectTransform();
    if (rect == nullptr)
        return false;
    Rect area = rect->GetRect();
    // All four edges count as inside, so a point on a shared border hits both graphics.
    return point.x >= area.XMin() && point.x <= area.XMax() && point.y >= area.YMin() &&
           point.y <= area.YMax();
}

}  // namespace engine::ui
