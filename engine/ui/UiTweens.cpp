/*
 * Builds tweens that read and write one property of a UI object through a getter and a setter. One
 * template does the shared work: it guards both accessors with an object reference and ties the
 * tween to the object's lifetime. The public functions only choose the property.
 */
#include "engine/ui/UiTweens.h"

#include "engine/core/ObjRef.h"
#include "engine/core/RectTransform.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"

namespace engine::ui {
namespace {

// A tween over one value of `object`, read and written only while the object lives.
template <typename Object, typename Value, typename Get, typename SetValue>
Tween Drive(Object& object, Value end, float duration, Get get, SetValue set) {
    // Both accessors capture this reference instead of the object itself, since a tween can
    // outlast the object.
    ObjRef<Object> ref(object);
    return Tween::To(
               [ref, get]() -> Value {
                   // Once the object is gone, the getter yields a default value and the setter
                   // does nothing.
                   Object* target = ref.Get();
                   return target != nullptr ? get(*target) : Value{};
               },
               [ref, set](Value value) {
                   if (Object* target = ref.Get())
                       set(*target, value);
               },
               end, duration)
        .SetTarget(&object, object.Lifetime());
}

}  // namespace

Tween UiTweens::ColorTo(Graphic& graphic, Color color, float duration) {
    // The accessors capture nothing and receive the object as a parameter, so Drive alone decides
    // whether it may be touched.
    return Drive(
        graphic, color, duration, [](Graphic& g) { return g.GetColor(); },
        [](Graphic& g, Color c) { g.SetColor(c); });
}

Tween UiTweens::FadeTo(Graphic& graphic, float alpha, float duration) {
    return Drive(
        graphic, alpha, duration, [](Graphic& g) { return g.Alpha(); },
        [](Graphic& g, float a) { g.SetAlpha(a); });
}

Tween UiTweens::FadeTo(CanvasGroup& group, float alpha, float duration) {
    return Drive(
        group, alpha, duration, [](CanvasGroup& g) { return g.Alpha(); },
        [](CanvasGroup& g, float a) { g.SetAlpha(a); });
}

Tween UiTweens::AnchorPositionTo(RectTransform& rect, Vector2 position, float duration) {
    // The value type is deduced from the end value, here Vector2, so both coordinates move in one
    // tween.
    return Drive(
        rect, position, duration, [](RectTransform& r) { return r.AnchoredPosition(); },
        [](RectTransform& r, Vector2 p) { r.SetAnchoredPosition(p); });
}

Tween UiTweens::SizeDeltaTo(RectTransform& rect, Vector2 size, float duration) {
    return Drive(
        rect, size, duration, [](RectTransform& r) { return r.SizeDelta(); },
        [](RectTransform& r, Vector2 s) { r.SetSizeDelta(s); });
}

}  // namespace engine::ui
