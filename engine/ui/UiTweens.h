#pragma once

#include "engine/base/Color.h"
#include "engine/base/Vector2.h"
#include "engine/tween/Tween.h"

namespace engine {
class RectTransform;
}

namespace engine::ui {

class CanvasGroup;
class Graphic;

// Tween shortcuts for UI values. Each tween targets the object it changes (Tweens::Kill(&object)
// stops it) and ends silently when that object is destroyed.
class UiTweens {
public:
    static Tween ColorTo(Graphic& graphic, Color color, float duration);
    static Tween FadeTo(Graphic& graphic, float alpha, float duration);
    static Tween FadeTo(CanvasGroup& group, float alpha, float duration);
    static Tween AnchorPositionTo(RectTransform& rect, Vector2 position, float duration);
    static Tween SizeDeltaTo(RectTransform& rect, Vector2 size, float duration);
};

}  // namespace engine::ui
