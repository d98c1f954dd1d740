#pragma once

#include "engine/base/Color.h"
#include "engine/base/Rect.h"
#include "engine/core/Behaviour.h"
#include "engine/render/Matrix4x4.h"

namespace engine {
class DrawList;
class RectTransform;
class RenderDevice;
}  // namespace engine

namespace engine::ui {

// What a graphic draws with: the list to append to, the device it goes to, the matrix from
// the graphic's own space (y up, pivot at the origin) to device pixels, and the alpha of the canvas
// groups above it.
struct GraphicDrawContext {
    DrawList& list;
    RenderDevice& device;
    Matrix4x4 deviceFromLocal;
    float groupAlpha = 1.0f;
};

// Base of everything a canvas draws. Lives on an object with a RectTransform; draws inside its
// rectangle. The drawn colour is colour x tint (selectables set the tint for their transitions).
class Graphic : public Behaviour {
public:
    Color GetColor() const { return color_; }
    void SetColor(Color color);
    float Alpha() const { return color_.a; }
    void SetAlpha(float alpha);
    // Multiplied into the colour when drawn.
    Color Tint() const { return tint_; }
    void SetTint(Color tint);
    Color DrawColor() const { return color_ * tint_; }
    // Only raycast targets can be found under the pointer.
    bool RaycastTarget() const { return raycastTarget_; }
    void SetRaycastTarget(bool target) { raycastTarget_ = target; }

    RectTransform& GetRectTransform() const;

    // Appends this graphic's triangles.
    virtual void Populate(GraphicDrawContext& context) = 0;
    // Whether a point of the graphic's own space lies on it (its rectangle by default).
    virtual bool ContainsLocalPoint(Vector2 point) const;

protected:
    // Called when colour or tint change (text re-lays out its coloured characters).
    virtual void OnColorChanged() {}

private:
    Color color_ = Color::White();
    Color tint_ = Color::White();
    bool raycastTarget_ = true;
};

}  // namespace engine::ui
