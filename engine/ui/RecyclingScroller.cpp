/*
 * Shows a long strip of cells through a few views, which are pooled and bound again as cells
 * scroll in and out. The position is counted in cells, not canvas units: 2.5 lies midway between
 * cells 2 and 3, and Stride converts between the two. Drags, coasting, tweens and direct jumps all
 * move the strip through MoveTo. A released drag coasts in Update until Settle brings it to rest
 * on a cell or within the ends.
 */
#include "engine/ui/RecyclingScroller.h"

#include <algorithm>
#include <cmath>

#include "engine/base/Time.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Canvas.h"

namespace engine::ui {
namespace {

// Pulls back less the further the strip is pulled past its end (both in canvas units).
float Rubber(float over, float viewLength) {
    if (viewLength <= 0)
        return 0;
    // Approaches viewLength as the pull grows. Pulling 100 past the end of a 500 view shows about
    // 50.
    return (1 - 1 / (over * 0.55f / viewLength + 1)) * viewLength;
}

}  // namespace

void RecyclingScroller::SetDataSource(IRecyclingDataSource* source, LifetimeRef owner) {
    source_ = source;
    sourceOwner_ = std::move(owner);
    Reload();
}

IRecyclingDataSource* RecyclingScroller::Source() const {
    // The source is held as a raw pointer, so it may be used only while its owner lives; callers
    // must handle null.
    return sourceOwner_.Alive() ? source_ : nullptr;
}

float RecyclingScroller::Stride() const {
    IRecyclingDataSource* source = Source();
    float stride = source != nullptr ? source->CellExtent() + spacing_ : 0.0f;
    // Positions are divided by the stride, so a missing source or a spacing that cancels the
    // extent falls back to 1.
    return stride > 0.0f ? stride : 1.0f;
}

float RecyclingScroller::ViewLength() const {
    Rect view = GetGameObject().GetRectTransform()->GetRect();
    return axis_ == Axis::Horizontal ? view.width : view.height;
}

void RecyclingScroller::Reload() {
    IRecyclingDataSource* source = Source();
    cellCount_ = source != nullptr ? std::max(0, source->CellCount()) : 0;
    // Layout binds only cells that are not yet visible, so returning every view to the pool forces
    // all of them to be bound again.
    for (VisibleCell& cell : visible_) {
        if (GameObject* view = cell.view.Get()) {
            view->SetActive(false);
            pool_.push_back(view);
        }
    }
    visible_.clear();
    float clamped = cellCount_ == 0 ? 0.0f : std::clamp(position_, 0.0f, static_cast<float>(cellCount_ - 1));
    // Needed even if the position is unchanged, because the cells were just cleared and the new
    // count may change the selection.
    MoveTo(clamped);
}

void RecyclingScroller::RefreshVisibleCells() {
    IRecyclingDataSource* source = Source();
    if (source == nullptr)
        return;
    for (VisibleCell& cell : visible_)
        if (GameObject* view = cell.view.Get())
            source->BindCell(*view, cell.index);
}

void RecyclingScroller::SetPosition(float position) {
    // A tween left running would overwrite the new position on its next step.
    StopTween();
    coasting_ = false;
    velocity_ = 0.0f;
    MoveTo(position);
}

float RecyclingScroller::ClampedIndexPosition(int index) const {
    if (cellCount_ == 0)
        return 0.0f;
    return static_cast<float>(std::clamp(index, 0, cellCount_ - 1));
}

void RecyclingScroller::JumpToIndex(int index) {
    SetPosition(ClampedIndexPosition(index));
}

void RecyclingScroller::ScrollToIndex(int index, float seconds, Ease ease, std::function<void()> onComplete) {
    StopTween();
    coasting_ = false;
    velocity_ = 0.0f;
    float target = ClampedIndexPosition(index);
    // Without a duration the callback runs before this call returns.
    if (seconds <= 0.0f) {
        MoveTo(target);
        if (onComplete)
            onComplete();
        return;
    }
    tween_ = Tween::To([this] { return position_; }, [this](float value) { MoveTo(value); }, target, seconds)
                 .SetEase(ease)
                 .SetTarget(this, Lifetime());
    if (onComplete)
        tween_.OnComplete(std::move(onComplete));
}

bool RecyclingScroller::IsScrolling() const {
    return dragging_ || coasting_ || tween_.IsActive();
}

void RecyclingScroller::StopTween() {
    if (tween_.IsActive())
        tween_.Kill(false);
    tween_ = Tween();
}

GameObject* RecyclingScroller::CellAt(int index) const {
    for (const VisibleCell& cell : visible_)
        if (cell.index == index)
            return cell.view.Get();
    return nullptr;
}

void RecyclingScroller::MoveTo(float position) {
    bool moved = position != position_;
    position_ = position;
    // Layout comes before the events, so listeners find the cells already in place.
    Layout();
    if (moved)
        onPositionChanged_.Invoke(position_);
    // The nearest cell is the selected one, with halves rounded up: 2.5 selects 3. The clamp keeps
    // an end cell selected while the strip is pulled past it; -1 means there are no cells.
    int selected =
        cellCount_ == 0 ? -1 : std::clamp(static_cast<int>(std::lround(position_)), 0, cellCount_ - 1);
    if (selected != selectedIndex_) {
        // Stored before the event, so a listener that moves the strip compares against the new
        // selection.
        selectedIndex_ = selected;
        onSelectionChanged_.Invoke(selected);
    }
}

GameObject* RecyclingScroller::TakeCell() {
    while (!pool_.empty()) {
        // A pooled view may have been destroyed meanwhile; such entries are dropped and the next
        // one is tried.
        GameObject* view = pool_.back().Get();
        pool_.pop_back();
        if (view != nullptr) {
            view->SetActive(true);
            return view;
        }
    }
    IRecyclingDataSource* source = Source();
    if (source == nullptr)
        return nullptr;
    ++createdCount_;
    return &source->CreateCell(*GetGameObject().GetRectTransform());
}

void RecyclingScroller::Layout() {
    IRecyclingDataSource* source = Source();
    RectTransform& rect = *GetGameObject().GetRectTransform();
    Rect view = rect.GetRect();
    bool horizontal = axis_ == Axis::Horizontal;
    float length = horizontal ? view.width : view.height;
    float extent = source != nullptr ? source->CellExtent() : 0.0f;
    float stride = Stride();
    float before = length * snapAnchor_ + extent * 0.5f;
    float after = length * (1.0f - snapAnchor_) + extent * 0.5f;
    // A coarse index range that shown then narrows. With length 300, anchor 0.5, extent and stride
    // 100 and position 4, it spans 2 to 6; cells 2 and 6 only touch the edges, so 3 to 5 remain.
    int first = std::max(0, static_cast<int>(std::floor(position_ - before / stride)));
    int last = std::min(cellCount_ - 1, static_cast<int>(std::ceil(position_ + after / stride)));
    auto shown = [&](int index) {
        float offset = (static_cast<float>(index) - position_) * stride;
        return source != nullptr && offset + extent * 0.5f > -length * snapAnchor_ &&
               offset - extent * 0.5f < length * (1.0f - snapAnchor_);
    };

    // Cells that scrolled out go back to the pool.
    for (auto it = visible_.begin(); it != visible_.end();) {
        GameObject* cellView = it->view.Get();
        if (cellView != nullptr && it->index >= first && it->index <= last && shown(it->index)) {
            ++it;
            continue;
        }
        if (cellView != nullptr) {
            cellView->SetActive(false);
            pool_.push_back(cellView);
        }
        it = visible_.erase(it);
    }
    if (source == nullptr)
        return;
    // Runs after the recycling loop, so a view that left at one end can serve a cell entering at
    // the other in the same pass.
    for (int index = first; index <= last; ++index) {
        if (!shown(index) || CellAt(index) != nullptr)
            continue;
        GameObject* cellView = TakeCell();
        if (cellView == nullptr)
            break;
        visible_.push_back({index, cellView});
        source->BindCell(*cellView, index);
    }

    Vector2 centre = view.Center();
    // The point where the cell at the current position is centred. Vertical strips measure from
    // the top and run downward, so their offsets are subtracted from y.
    float anchorAlong =
        horizontal ? view.x + view.width * snapAnchor_ : view.YMax() - view.height * snapAnchor_;
    for (VisibleCell& cell : visible_) {
        GameObject* cellView = cell.view.Get();
        RectTransform* cellRect = cellView != nullptr ? cellView->GetRectTransform() : nullptr;
        if (cellRect == nullptr)
            continue;
        float offset = (static_cast<float>(cell.index) - position_) * stride;
        Vector2 at =
            horizontal ? Vector2{anchorAlong + offset, centre.y} : Vector2{centre.x, anchorAlong - offset};
        cellRect->SetAnchors({0.5f, 0.5f}, {0.5f, 0.5f});
        cellRect->SetPivot({0.5f, 0.5f});
        cellRect->SetSizeDelta(horizontal ? Vector2{extent, view.height} : Vector2{view.width, extent});
        cellRect->SetAnchoredPosition(at - centre);
        // Runs from 0 at the left or top edge to 1 at the opposite one; a cell whose centre is
        // outside the view gets a value beyond that range.
        float normalized = horizontal ? (view.width > 0 ? (at.x - view.x) / view.width : 0.0f)
                                      : (view.height > 0 ? (view.YMax() - at.y) / view.height : 0.0f);
        source->PlaceCell(*cellView, cell.index, normalized);
    }
}

float RecyclingScroller::PointerAlong(Vector2 screenPoint, bool& ok) const {
    auto local = Canvas::ScreenToLocal(*GetGameObject().GetRectTransform(), screenPoint);
    ok = local.has_value();
    if (!local)
        return 0.0f;
    // Signed so that the value grows with the position: dragging left or up brings in higher
    // indices.
    return axis_ == Axis::Horizontal ? -local->x : local->y;
}

void RecyclingScroller::OnInitializePotentialDrag(PointerEventData& event) {
    if (event.button != 0)
        return;
    // Stops the strip under the finger. If it was coasting and no drag follows, Update finds no
    // speed left and settles it.
    velocity_ = 0.0f;
}

void RecyclingScroller::OnBeginDrag(PointerEventData& event) {
    if (event.button != 0)
        return;
    bool ok = false;
    // From where the press began, so the drag threshold's distance is not lost.
    float along = PointerAlong(event.pressPosition, ok);
    if (!ok)
        return;
    StopTween();
    coasting_ = false;
    dragging_ = true;
    dragStartPointer_ = along;
    dragStartPosition_ = position_;
    // Keeps movement from before the drag out of the first speed measurement.
    previousPosition_ = position_;
}

void RecyclingScroller::OnDrag(PointerEventData& event) {
    if (!dragging_ || event.button != 0)
        return;
    bool ok = false;
    float along = PointerAlong(event.position, ok);
    if (!ok)
        return;
    float stride = Stride();
    // Computed from the start of the drag rather than from the last position, so the rubber effect
    // does not compound. With stride 100, a start at 3 and 50 units of travel give 3.5.
    float raw = dragStartPosition_ + (along - dragStartPointer_) / stride;
    float end = static_cast<float>(std::max(0, cellCount_ - 1));
    if (raw < 0.0f)
        raw = -Rubber(-raw * stride, ViewLength()) / stride;
    else if (raw > end)
        raw = end + Rubber((raw - end) * stride, ViewLength()) / stride;
    MoveTo(raw);
}

void RecyclingScroller::OnEndDrag(PointerEventData& event) {
    if (!dragging_ || event.button != 0)
        return;
    dragging_ = false;
    coasting_ = true;
    // With inertia, Update carries on from the speed measured during the drag.
    if (!inertia_)
        Settle();
}

void RecyclingScroller::Settle() {
    coasting_ = false;
    velocity_ = 0.0f;
    if (cellCount_ == 0)
        return;
    float end = static_cast<float>(cellCount_ - 1);
    // Rounding can land outside the ends, so the clamp follows it. Without snapping, only a strip
    // pulled past an end has to move.
    float target =
        snapping_ ? std::clamp(std::round(position_), 0.0f, end) : std::clamp(position_, 0.0f, end);
    if (target == position_)
        return;
    StopTween();
    tween_ =
        Tween::To([this] { return position_; }, [this](float value) { MoveTo(value); }, target, snapDuration_)
            .SetEase(Ease::OutCubic)
            .SetTarget(this, Lifetime());
}

void RecyclingScroller::Update() {
    float dt = Time::UnscaledDeltaTime();
    // Also protects the division by dt below.
    if (dt <= 0.0f)
        return;
    if (dragging_) {
        float measured = (position_ - previousPosition_) / dt;
        // Smooths the speed, in cells per second: a frame of 0.02 s moves it a fifth of the way to
        // the measured value. The cap at 1 prevents overshoot on long frames. Holding the pointer
        // still lets the speed fade, so the release does not fling.
        velocity_ = velocity_ + (measured - velocity_) * std::min(1.0f, dt * 10.0f);
    } else if (coasting_) {
        float end = static_cast<float>(std::max(0, cellCount_ - 1));
        bool outside = position_ < 0.0f || position_ > end;
        // Past an end the strip is pulled back at once, whatever its speed.
        if (outside || !inertia_ || std::fabs(velocity_) <= snapVelocityThreshold_) {
            Settle();
        } else {
            // The rate is the share of speed kept after one second; raising it to dt makes the
            // decay independent of the frame rate.
            velocity_ *= std::pow(decelerationRate_, dt);
            MoveTo(position_ + velocity_ * dt);
        }
    }
    previousPosition_ = position_;
}

void RecyclingScroller::OnDestroy() {
    // The tween's callbacks capture this object, so it must not outlive it.
    StopTween();
}

}  // namespace engine::ui
