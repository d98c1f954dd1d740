#pragma once

// A hold's line length in the note's own units: the hold's seconds at the lane's speed, over the note's
// vertical scale; 0 while that scale is not positive.
inline float HoldLineLength(float length, float speed, float yScale) {
    if (!(yScale > 0.0f))
        return 0.0f;
    return length * speed / yScale;
}
