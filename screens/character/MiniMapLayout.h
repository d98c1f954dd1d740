#pragma once

#include "core/settings/MiniMapPosSetting.h"
#include "engine/base/Vector2.h"

// Where the work mini-map puts its points: a stored path of the settings asset for the number of
// search points, or one placed at random from the left edge to the right edge; which points count as
// passed; how a line joins two points.
class MiniMapLayout {
public:
    using Path = MiniMapPosSetting::MiniMapPath;
    static constexpr engine::Vector2 DefaultSize{1000.0f, 400.0f};

    // The stored path (pathId, else path 0, copied), else n = pointCount + 1 positions placed at random.
    static Path PointPosSet(int pointCount, int pathId, engine::Vector2 size = DefaultSize);
    // Position 0 at the left edge, the others in equal x steps up to the right edge, each lifted or
    // lowered by up to a quarter of the height; the special point on the top edge.
    static Path AutoPlace(int n, engine::Vector2 size = DefaultSize);
    // The last position that counts as passed: trunc(rate x pointCount).
    static int ClearPointPos(float workRate, int pointCount);
    // 1 passed, 0 the next one, -1 still ahead.
    static int MarkerState(int index, int clearPointPos);
    // The line from a to b: its length and its angle in degrees about the view axis.
    static float LineLength(engine::Vector2 a, engine::Vector2 b);
    static float LineAngle(engine::Vector2 a, engine::Vector2 b);
};
