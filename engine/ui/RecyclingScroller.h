#pragma once

#include <functional>
#include <vector>

#include "engine/base/Event.h"
#include "engine/base/Lifetime.h"
#include "engine/core/Behaviour.h"
#include "engine/core/ObjRef.h"
#include "engine/core/RectTransform.h"
#include "engine/tween/Ease.h"
#include "engine/tween/Tween.h"
#include "engine/ui/IRecyclingDataSource.h"
#include "engine/ui/PointerHandlers.h"

namespace engine::ui {

// A strip of equal cells in a viewport (this object) that only makes the cells it can show and reuses
// them as the strip moves. The position is counted in cells: position p puts cell p's centre at the
// snap anchor (a fraction of the viewport along the axis, 0.5 = the middle); horizontal strips run
// left to right, vertical strips top to bottom. Dragging moves the strip; after release it coasts
// (inertia) and, with snapping, settles on the nearest cell; past either end it springs back.
// The data source must outlive the scroller or come with an owner lifetime.
class RecyclingScroller : public Behaviour,
                          public IInitializePotentialDragHandler,
                          public IBeginDragHandler,
                          public IDragHandler,
                          public IEndDragHandler {
public:
    enum class Axis { Horizontal, Vertical };

    void SetDataSource(IRecyclingDataSource* source, LifetimeRef owner = LifetimeRef::Forever());
    Axis GetAxis() const { return axis_; }
    void SetAxis(Axis axis) { axis_ = axis; }
    float Spacing() const { return spacing_; }
    void SetSpacing(float spacing) { spacing_ = spacing; }
    float SnapAnchor() const { return snapAnchor_; }
    void SetSnapAnchor(float anchor) { snapAnchor_ = anchor; }
    bool Snapping() const { return snapping_; }
    void SetSnapping(bool snapping) { snapping_ = snapping; }
    // Speed (cells per second) under which a coasting strip snaps.
    float SnapVelocityThreshold() const { return snapVelocityThreshold_; }
    void SetSnapVelocityThreshold(float cellsPerSecond) { snapVelocityThreshold_ = cellsPerSecond; }
    float SnapDuration() const { return snapDuration_; }
    void SetSnapDuration(float seconds) { snapDuration_ = seconds; }
    bool Inertia() const { return inertia_; }
    void SetInertia(bool inertia) { inertia_ = inertia; }
    float DecelerationRate() const { return decelerationRate_; }
    void SetDecelerationRate(float rate) { decelerationRate_ = rate; }

    // Rebuilds the visible cells (after the data changed); keeps the position within range.
    void Reload();
    // Rebinds the visible cells without moving.
    void RefreshVisibleCells();

    float Position() const { return position_; }
    // Jumps there (stops any scroll, inertia or snap).
    void SetPosition(float position);
    void JumpToIndex(int index);
    // Scrolls to the index over `seconds` (eased); onComplete runs when it arrives.
    void ScrollToIndex(int index, float seconds, Ease ease = Ease::OutCubic,
                       std::function<void()> onComplete = {});
    // The cell nearest the snap anchor.
    int SelectedIndex() const { return selectedIndex_; }
    int CellCount() const { return cellCount_; }
    bool IsScrolling() const;
    float Velocity() const { return velocity_; }

    // Raised with the position whenever it changes, and with the new index when the cell nearest the
    // snap anchor changes.
    Event<float>& OnPositionChanged() { return onPositionChanged_; }
    Event<int>& OnSelectionChanged() { return onSelectionChanged_; }

    // The view showing `index`, or null when it is not visible.
    GameObject* CellAt(int index) const;
    int VisibleCellCount() const { return static_cast<int>(visible_.size()); }
    // Every cell view made so far (visible and pooled).
    int CreatedCellCount() const { return createdCount_; }

    void OnInitializePotentialDrag(PointerEventData& event) override;
    void OnBeginDrag(PointerEventData& event) override;
    void OnDrag(PointerEventData& event) override;
    void OnEndDrag(PointerEventData& event) override;

protected:
    void Update() override;
    void OnDestroy() override;

private:
    struct VisibleCell {
        int index = 0;
        ObjRef<GameObject> view;
    };

    IRecyclingDataSource* Source() const;
    float Stride() const;
    float ViewLength() const;
    // Position change from pointer movement along the axis (canvas units).
    float PointerAlong(Vector2 screenPoint, bool& ok) const;
    void MoveTo(float position);
    void Layout();
    GameObject* TakeCell();
    void Settle();
    void StopTween();
    float ClampedIndexPosition(int index) const;

    IRecyclingDataSource* source_ = nullptr;
    LifetimeRef sourceOwner_;
    Axis axis_ = Axis::Horizontal;
    float spacing_ = 0.0f;
    float snapAnchor_ = 0.5f;
    bool snapping_ = true;
    float snapVelocityThreshold_ = 0.5f;
    float snapDuration_ = 0.2f;
    bool inertia_ = true;
    float decelerationRate_ = 0.135f;

    float position_ = 0.0f;
    float velocity_ = 0.0f;  // cells per second
    float previousPosition_ = 0.0f;
    int cellCount_ = 0;
    int selectedIndex_ = -1;
    bool dragging_ = false;
    bool coasting_ = false;
    float dragStartPosition_ = 0.0f;
    float dragStartPointer_ = 0.0f;
    Tween tween_;
    bool tweening_ = false;
    std::vector<VisibleCell> visible_;
    std::vector<ObjRef<GameObject>> pool_;
    int createdCount_ = 0;
    Event<float> onPositionChanged_;
    Event<int> onSelectionChanged_;
};

}  // namespace engine::ui
