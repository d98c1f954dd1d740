/*
 * Moves the content's anchored position in response to drags, wheel input and a per-frame step.
 * Each of these works out a wanted position, uses EdgeOffset to find how far that leaves the view
 * uncovered, and passes the result to SetContentPosition, which holds disabled axes still and
 * raises the change event. During a drag OnDrag places the content while LateUpdate measures
 * velocity_; after release LateUpdate spends that velocity on coasting or springing back. OnDrag
 * depends on the start points that OnBeginDrag records.
 */
#include "engine/ui/ScrollRect.h"

#include <cmath>

#include "engine/base/Time.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/SpringDamper.h"

namespace engine::ui {
namespace {

// Pulls back less the further the content is pulled past its edge.
float RubberDelta(float overStretching, float viewSize) {
    if (viewSize <= 0)
        return 0;
    // The result keeps the input's sign and approaches viewSize without reaching it. In a 200-unit
    // view a pull of 100 gives (1 - 1 / 1.275) * 200, about 43.
    return (1 - 1 / (std::fabs(overStretching) * 0.55f / viewSize + 1)) * viewSize *
           (overStretching < 0 ? -1.0f : 1.0f);
}

float Axis(Vector2 v, int axis) {
    return axis == 0 ? v.x : v.y;
}
void SetAxis(Vector2& v, int axis, float value) {
    (axis == 0 ? v.x : v.y) = value;
}

}  // namespace

RectTransform& ScrollRect::Viewport() const {
    if (RectTransform* viewport = viewport_.Get())
        return *viewport;
    // Without a set viewport this object's own rectangle is used, so the object must have a
    // RectTransform.
    return *GetGameObject().GetRectTransform();
}

// The shift lets callers test a move before making it; the content itself is not touched.
Rect ScrollRect::ContentBounds(Vector2 shift) const {
    RectTransform* content = content_.Get();
    if (content == nullptr)
        return {};
    Rect bounds = content->RectInParent();
    bounds.x += shift.x;
    bounds.y += shift.y;
    Rect view = Viewport().GetRect();
    Vector2 pivot = content->Pivot();
    // Growth is shared out by the pivot: content 100 wide with pivot 0.5 in a 300-wide view grows
    // by 200, 100 of it on the left. This gives small content a single resting place, which
    // EdgeOffset then pulls it back to.
    if (bounds.width < view.width) {
        float grow = view.width - bounds.width;
        bounds.x -= grow * pivot.x;
        bounds.width = view.width;
    }
    if (bounds.height < view.height) {
        float grow = view.height - bounds.height;
        bounds.y -= grow * pivot.y;
        bounds.height = view.height;
    }
    return bounds;
}

Vector2 ScrollRect::EdgeOffset(Vector2 shift) const {
    Vector2 offset;
    if (movementType_ == MovementType::Unrestricted)
        return offset;
    Rect bounds = ContentBounds(shift);
    Rect view = Viewport().GetRect();
    // The bounds are at least as large as the view, so only one side of an axis can show a gap.
    // Content spanning 20 to 520 over a view spanning 0 to 400 gives -20.
    if (horizontal_) {
        if (bounds.XMin() > view.XMin())
            offset.x = view.XMin() - bounds.XMin();
        else if (bounds.XMax() < view.XMax())
            offset.x = view.XMax() - bounds.XMax();
    }
    if (vertical_) {
        if (bounds.YMin() > view.YMin())
            offset.y = view.YMin() - bounds.YMin();
        else if (bounds.YMax() < view.YMax())
            offset.y = view.YMax() - bounds.YMax();
    }
    return offset;
}

void ScrollRect::SetContentPosition(Vector2 position) {
    RectTransform* content = content_.Get();
    if (content == nullptr)
        return;
    if (!horizontal_)
        position.x = content->AnchoredPosition().x;
    if (!vertical_)
        position.y = content->AnchoredPosition().y;
    // Stops listeners being called when nothing moved, such as a drag against a clamped edge.
    if (position == content->AnchoredPosition())
        return;
    content->SetAnchoredPosition(position);
    onValueChanged_.Invoke(NormalizedPosition());
}

Vector2 ScrollRect::NormalizedPosition() const {
    RectTransform* content = content_.Get();
    if (content == nullptr)
        return {};
    Rect bounds = ContentBounds({});
    Rect view = Viewport().GetRect();
    Vector2 result;
    for (int axis = 0; axis < 2; ++axis) {
        float contentMin = axis == 0 ? bounds.XMin() : bounds.YMin();
        float viewMin = axis == 0 ? view.XMin() : view.YMin();
        float slack = Axis(bounds.Size(), axis) - Axis(view.Size(), axis);
        // Without slack there is no ratio to take, so the answer is one end or the other.
        // Otherwise content that starts 150 before the view with 600 of slack gives 0.25. Content
        // pulled past an edge gives a value below 0 or above 1.
        SetAxis(result, axis,
                slack <= 0.0f ? (viewMin > contentMin ? 1.0f : 0.0f) : (viewMin - contentMin) / slack);
    }
    return result;
}

void ScrollRect::SetNormalizedPosition(Vector2 normalized) {
    RectTransform* content = content_.Get();
    if (content == nullptr)
        return;
    Rect bounds = ContentBounds({});
    Rect view = Viewport().GetRect();
    Vector2 position = content->AnchoredPosition();
    for (int axis = 0; axis < 2; ++axis) {
        float slack = Axis(bounds.Size(), axis) - Axis(view.Size(), axis);
        float contentMin = axis == 0 ? bounds.XMin() : bounds.YMin();
        float viewMin = axis == 0 ? view.XMin() : view.YMin();
        // The inverse of NormalizedPosition: find where the content's lower edge should be, then
        // move by the difference from where it is now. The input is not clamped here.
        float wantedMin = viewMin - Axis(normalized, axis) * slack;
        SetAxis(position, axis, Axis(position, axis) + wantedMin - contentMin);
    }
    SetContentPosition(position);
}

void ScrollRect::OnInitializePotentialDrag(PointerEventData& event) {
    if (event.button != 0)
        return;
    // Pressing catches coasting content before any drag begins.
    velocity_ = {};
}

void ScrollRect::OnBeginDrag(PointerEventData& event) {
    if (event.button != 0 || content_.Get() == nullptr)
        return;
    // From where the press began, so the drag threshold's distance is not lost.
    auto local = Canvas::ScreenToLocal(Viewport(), event.pressPosition);
    if (!local)
        return;
    pointerStart_ = *local;
    contentStart_ = content_->AnchoredPosition();
    dragging_ = true;
}

void ScrollRect::OnDrag(PointerEventData& event) {
    if (!dragging_ || event.button != 0 || content_.Get() == nullptr)
        return;
    auto local = Canvas::ScreenToLocal(Viewport(), event.position);
    if (!local)
        return;
    // Measured from the start of the drag, not from the last event, so edge resistance does not
    // build up from one event to the next.
    Vector2 position = contentStart_ + (*local - pointerStart_);
    Vector2 offset = EdgeOffset(position - content_->AnchoredPosition());
    // The offset first brings the position back to the limit. Elastic movement then gives part of
    // the pull back by subtracting the damped offset: 100 past the edge of a 200-unit view shows
    // as about 43 past it.
    position += offset;
    if (movementType_ == MovementType::Elastic) {
        Vector2 viewSize = Viewport().GetRect().Size();
        if (offset.x != 0)
            position.x -= RubberDelta(offset.x, viewSize.x);
        if (offset.y != 0)
            position.y -= RubberDelta(offset.y, viewSize.y);
    }
    SetContentPosition(position);
}

void ScrollRect::OnEndDrag(PointerEventData& event) {
    if (event.button != 0)
        return;
    dragging_ = false;
}

void ScrollRect::OnScroll(PointerEventData& event) {
    RectTransform* content = content_.Get();
    if (content == nullptr)
        return;
    Vector2 delta = event.scrollDelta * scrollSensitivity_;
    // Lets a wheel that reports only vertical movement scroll a horizontal-only view.
    if (!vertical_ && horizontal_ && delta.x == 0)
        delta.x = delta.y;
    Vector2 position = content->AnchoredPosition() + Vector2{delta.x, -delta.y};
    // Only clamped content is corrected here; elastic content may pass the edge and is sprung back
    // by LateUpdate.
    position += EdgeOffset(position - content->AnchoredPosition()) *
                (movementType_ == MovementType::Clamped ? 1.0f : 0.0f);
    SetContentPosition(position);
}

void ScrollRect::LateUpdate() {
    RectTransform* content = content_.Get();
    if (content == nullptr)
        return;
    float dt = Time::UnscaledDeltaTime();
    Vector2 offset = EdgeOffset({});
    if (!dragging_ && dt > 0.0f && (offset != Vector2{} || velocity_ != Vector2{})) {
        Vector2 position = content->AnchoredPosition();
        for (int axis = 0; axis < 2; ++axis) {
            float speed = Axis(velocity_, axis);
            // Chosen per axis, so one axis can spring back while the other coasts.
            if (movementType_ == MovementType::Elastic && Axis(offset, axis) != 0) {
                float value = Axis(position, axis);
                float target = value + Axis(offset, axis);
                // The spring starts from the coasting speed and updates it, so content that runs
                // past an edge slows and returns without a jolt.
                value = SpringDamper::SmoothDamp(value, target, speed, elasticity_, dt);
                // The spring only creeps up on its target, so the last hundredth is closed here
                // and the axis comes to rest.
                if (std::fabs(target - value) < 0.01f) {
                    value = target;
                    speed = 0;
                }
                SetAxis(position, axis, value);
            } else if (inertia_) {
                // Raising the rate to dt makes the decay independent of frame rate: at 0.135 a
                // speed of 1000 falls to 135 after one second, however many frames that took.
                // Speeds under 1 unit per second are cut to zero so coasting ends.
                speed *= std::pow(decelerationRate_, dt);
                if (std::fabs(speed) < 1.0f)
                    speed = 0;
                SetAxis(position, axis, Axis(position, axis) + speed * dt);
            } else {
                speed = 0;
            }
            SetAxis(velocity_, axis, speed);
        }
        if (movementType_ == MovementType::Clamped) {
            position += EdgeOffset(position - content->AnchoredPosition());
        }
        SetContentPosition(position);
    }
    if (dragging_ && inertia_ && dt > 0.0f && hasPrevious_) {
        // Blending over several frames smooths uneven pointer input, and holding still before
        // release lets the speed die away instead of flinging the content.
        Vector2 measured = (content->AnchoredPosition() - previousPosition_) / dt;
        velocity_ = Vector2::Lerp(velocity_, measured, dt * 10);
    }
    // Recorded after this frame's movement, so the next measurement covers exactly the movement
    // since this point.
    previousPosition_ = content->AnchoredPosition();
    hasPrevious_ = true;
}

}  // namespace engine::ui
