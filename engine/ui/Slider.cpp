/*
 * Keeps a value within two limits and shows it through the anchors of the fill and handle. Value
 * changes, whether from code or the pointer, go through Set, which clamps, rounds, redraws and
 * then notifies. Pointer input is first turned into a 0 to 1 fraction of the track, flipped for
 * reversed directions, and mapped onto the limits by SetNormalizedValue. UpdateVisuals makes the
 * opposite trip, from value to fraction to anchors.
 */
#include "engine/ui/Slider.h"

#include <cmath>

#include "engine/base/Mathf.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Canvas.h"

namespace engine::ui {

using namespace Mathf;
namespace {

bool Reversed(Slider::Direction direction) {
    return direction == Slider::Direction::RightToLeft || direction == Slider::Direction::TopToBottom;
}

bool Vertical(Slider::Direction direction) {
    return direction == Slider::Direction::BottomToTop || direction == Slider::Direction::TopToBottom;
}

}  // namespace

void Slider::SetMinValue(float value) {
    minValue_ = value;
    // Applies the new limit to the current value, which can raise the change event: with a value
    // of 0, a new minimum of 5 moves it to 5.
    Set(value_, true);
    UpdateVisuals();
}

void Slider::SetMaxValue(float value) {
    maxValue_ = value;
    Set(value_, true);
    UpdateVisuals();
}

void Slider::SetWholeNumbers(bool whole) {
    wholeNumbers_ = whole;
    Set(value_, true);
}

void Slider::SetValue(float value) {
    Set(value, true);
}

void Slider::SetValueWithoutNotify(float value) {
    Set(value, false);
}

void Slider::Set(float value, bool notify) {
    // The limits may be given in either order; sorting them gives Clamp a valid range.
    float low = std::min(minValue_, maxValue_);
    float high = std::max(minValue_, maxValue_);
    float clamped = Clamp(value, low, high);
    if (wholeNumbers_)
        clamped = std::round(clamped);
    bool changed = clamped != value_;
    value_ = clamped;
    // Runs even when the value is unchanged, since a new limit moves the same value to another
    // fraction. The value and visuals are both updated before listeners run, so a listener that
    // sets the same value again does not start another round.
    UpdateVisuals();
    if (changed && notify)
        onValueChanged_.Invoke(value_);
}

float Slider::NormalizedValue() const {
    // An empty range has no fraction, so this avoids dividing by zero.
    if (maxValue_ == minValue_)
        return 0.0f;
    return InverseLerp(minValue_, maxValue_, value_);
}

void Slider::SetNormalizedValue(float normalized) {
    // With limits 10 and 20, a fraction of 0.25 gives 12.5, which Set rounds to 13 for whole
    // numbers.
    SetValue(LerpUnclamped(minValue_, maxValue_, Clamp01(normalized)));
}

void Slider::SetDirection(Direction direction) {
    direction_ = direction;
    UpdateVisuals();
}

void Slider::SetFillRect(RectTransform* fill) {
    fill_ = fill;
    UpdateVisuals();
}

void Slider::SetHandleRect(RectTransform* handle) {
    handle_ = handle;
    UpdateVisuals();
}

void Slider::UpdateVisuals() {
    float t = NormalizedValue();
    int axis = Vertical(direction_) ? 1 : 0;
    bool reversed = Reversed(direction_);
    // The fill stretches from the end where the value starts. At 0.3, LeftToRight spans anchors 0
    // to 0.3 and RightToLeft spans 0.7 to 1.
    if (RectTransform* fill = fill_.Get()) {
        Vector2 min{0, 0};
        Vector2 max{1, 1};
        if (axis == 0) {
            if (reversed)
                min.x = 1 - t;
            else
                max.x = t;
        } else {
            if (reversed)
                min.y = 1 - t;
            else
                max.y = t;
        }
        fill->SetAnchors(min, max);
    }
    if (RectTransform* handle = handle_.Get()) {
        // Both anchors on the axis meet at the value while the other axis stays stretched, so the
        // handle moves along the track without its anchors scaling it in that direction.
        float at = reversed ? 1 - t : t;
        Vector2 min{0, 0};
        Vector2 max{1, 1};
        if (axis == 0)
            min.x = max.x = at;
        else
            min.y = max.y = at;
        handle->SetAnchors(min, max);
    }
}

void Slider::SetFromPointer(Vector2 screenPoint) {
    const RectTransform* area = GetGameObject().GetRectTransform();
    // The handle's anchors are fractions of its parent, so measuring the pointer in that same
    // rectangle keeps the handle under the pointer.
    if (RectTransform* handle = handle_.Get()) {
        if (GameObject* parent = handle->GetGameObject().Parent(); parent && parent->GetRectTransform())
            area = parent->GetRectTransform();
    }
    if (area == nullptr)
        return;
    auto local = Canvas::ScreenToLocal(*area, screenPoint);
    if (!local)
        return;
    Rect rect = area->GetRect();
    // Subtracting the rectangle's own origin makes the fraction independent of the pivot. In a
    // 200-wide area, 50 from the left gives 0.25, or 0.75 after the flip for RightToLeft.
    float t = Vertical(direction_) ? (rect.height > 0 ? (local->y - rect.y) / rect.height : 0.0f)
                                   : (rect.width > 0 ? (local->x - rect.x) / rect.width : 0.0f);
    t = Clamp01(t);
    if (Reversed(direction_))
        t = 1 - t;
    SetNormalizedValue(t);
}

void Slider::OnPointerDown(PointerEventData& event) {
    Selectable::OnPointerDown(event);
    // The base class returning early does not stop this method, so the same conditions are tested
    // again before the value jumps to the pointer.
    if (event.button != 0 || !IsInteractable())
        return;
    SetFromPointer(event.position);
}

void Slider::OnInitializePotentialDrag(PointerEventData& event) {
    // The handle follows small movements at once instead of waiting for the drag threshold.
    event.useDragThreshold = false;
}

void Slider::OnDrag(PointerEventData& event) {
    // Checked on each event, so a slider disabled in mid-drag stops following the pointer.
    if (event.button != 0 || !IsInteractable())
        return;
    SetFromPointer(event.position);
}

}  // namespace engine::ui
