#pragma once

#include "engine/base/Vector2.h"

// The eight handles of a selected area marker: the edges right, left, top and bottom, and the corners
// 1 top-left, 2 top-right, 3 bottom-left and 4 bottom-right.
enum class eAreaHandle : int { Right, Left, Top, Bottom, Corner1, Corner2, Corner3, Corner4 };

inline constexpr int AreaHandleCount = 8;

// An area marker's rectangle on the canvas: its centre (the marker's canvas position) and its size
// in the marker's own units (Size x 100, before the marker's zoom scale).
struct AreaMarkerRect {
    engine::Vector2 anchor;
    engine::Vector2 size;
};

// How dragging a handle resizes an area marker.
class AreaResize {
public:
    // The rectangle while the handle is dragged: `start` is the rectangle when the drag began,
    // `startPointer` and `pointer` the pointer's world positions then and now, `r` the marker scale
    // (5.4 / the camera's orthographic size). A side moves by the pointer's travel while the
    // opposite side stays: the size changes by 100 x travel (own units) and the centre by half of
    // what that is on the canvas (50 x r x travel). Dimensions the handle has no side for keep
    // their start.
    static AreaMarkerRect Drag(eAreaHandle handle, const AreaMarkerRect& start, engine::Vector2 startPointer,
                               engine::Vector2 pointer, float r);
    // The same rectangle with a size of no negative width or height (a side dragged past the
    // opposite one turns the rectangle over; its centre is the same).
    static AreaMarkerRect Normalised(const AreaMarkerRect& rect);

    static bool HasRight(eAreaHandle handle);
    static bool HasLeft(eAreaHandle handle);
    static bool HasTop(eAreaHandle handle);
    static bool HasBottom(eAreaHandle handle);
};
