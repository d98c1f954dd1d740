/*
 * Turns a handle drag into a new rectangle, one axis at a time. The four side tests split a corner
 * handle into its two sides, so Drag treats a corner as one horizontal and one vertical edge. Drag
 * works from the rectangle at the drag's start, so repeated calls add up no error.
 */
#include "tools/mapeditor/store/AreaResize.h"

#include <cmath>

bool AreaResize::HasRight(eAreaHandle handle) {
    return handle == eAreaHandle::Right || handle == eAreaHandle::Corner2 || handle == eAreaHandle::Corner4;
}

bool AreaResize::HasLeft(eAreaHandle handle) {
    return handle == eAreaHandle::Left || handle == eAreaHandle::Corner1 || handle == eAreaHandle::Corner3;
}

bool AreaResize::HasTop(eAreaHandle handle) {
    return handle == eAreaHandle::Top || handle == eAreaHandle::Corner1 || handle == eAreaHandle::Corner2;
}

bool AreaResize::HasBottom(eAreaHandle handle) {
    return handle == eAreaHandle::Bottom || handle == eAreaHandle::Corner3 || handle == eAreaHandle::Corner4;
}

AreaMarkerRect AreaResize::Drag(eAreaHandle handle, const AreaMarkerRect& start, engine::Vector2 startPointer,
                                engine::Vector2 pointer, float r) {
    // The travel in map units: 100 own units a map unit, drawn r times as large on the canvas.
    AreaMarkerRect rect = start;
    if (HasRight(handle) || HasLeft(handle)) {
        // Positive means outward on either side. With r = 2, x 10, width 200 and the right side
        // pulled 0.5, the width becomes 250 and x 60; the left edge stays at 10 - 200 = 60 - 250 =
        // -190.
        const float h = HasRight(handle) ? pointer.x - startPointer.x : startPointer.x - pointer.x;
        rect.size.x = start.size.x + 100.0f * h;
        rect.anchor.x = start.anchor.x + (HasRight(handle) ? 50.0f * r * h : -50.0f * r * h);
    }
    if (HasTop(handle) || HasBottom(handle)) {
        const float v = HasTop(handle) ? pointer.y - startPointer.y : startPointer.y - pointer.y;
        rect.size.y = start.size.y + 100.0f * v;
        rect.anchor.y = start.anchor.y + (HasTop(handle) ? 50.0f * r * v : -50.0f * r * v);
    }
    return rect;
}

// Drag can give a negative size: width 100 pulled inward by 1.5 gives -50, here 50.
AreaMarkerRect AreaResize::Normalised(const AreaMarkerRect& rect) {
    return {rect.anchor, {std::fabs(rect.size.x), std::fabs(rect.size.y)}};
}
