#pragma once

namespace engine {
class GameObject;
class RectTransform;
}  // namespace engine

namespace engine::ui {

// What a RecyclingScroller shows: how many cells, how long each is along the scroll axis, cell views
// made on demand (as few as the viewport needs) and filled for an index each time one is reused.
class IRecyclingDataSource {
public:
    virtual ~IRecyclingDataSource() = default;
    virtual int CellCount() = 0;
    // Length of every cell along the scroll axis, in canvas units.
    virtual float CellExtent() = 0;
    // A new cell view under `container` (the scroller places and sizes it).
    virtual GameObject& CreateCell(RectTransform& container) = 0;
    // Shows item `index` in `cell`.
    virtual void BindCell(GameObject& cell, int index) = 0;
    // Each layout step: the cell's centre across the viewport along the axis, 0 at the start edge and
    // 1 at the end edge (cells partly outside read below 0 or above 1).
    virtual void PlaceCell(GameObject& /*cell*/, int /*index*/, float /*normalizedPosition*/) {}
};

}  // namespace engine::ui
