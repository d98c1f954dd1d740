#pragma once

#include <vector>

#include "core/settings/MiniMapPosSetting.h"
#include "engine/base/Vector2.h"

// Where the work mini-map puts its points: a stored path of the settings asset for the number of
// search points, or one placed at random from the left edge to the right edge; which points count as
// passed; how a line joins two points.
class MiniMapLayout {
public:
    using Path = MiniMapPosSetting::MiniMapPath;
    // The layer the points are placed on, and the map's frame around it.
    static constexpr engine::Vector2 DefaultSize{1000.0f, 400.0f};
    static constexpr engine::Vector2 FrameSize{1100.0f, 480.0f};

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

    // How the special point is drawn: hidden, or with its kind (2 choice event, 3 song challenge) and
    // state; a decided one also shows its outcome (SetClearSP with `clearShown`).
    struct SPMarker {
        bool shown = false;
        int mode = 0;
        int cleared = 0;
        bool setClear = false;
        bool clearShown = false;
    };
    // gameTasksMode: the rhythm game's reason of the last song (0 none, 1 time push, 2 game tasks, 3
    // special challenge).
    static SPMarker SPMarkerFor(int missionMode, int gameTasksMode, int spClear, bool isShowSPPoint,
                                bool haveSPChallenge, bool haveSPEvent);

    // One move of the walk: to the share `target` in `seconds` (linear up to a position, the tween's
    // default on the last stretch).
    struct Move {
        float target = 0.0f;
        float seconds = 0.0f;
        bool lastStretch = false;
    };
    // The walk from rate to preRate: a move to each position on the way (one second a stretch), then
    // the rest; a single-point work longer than 1200 s moves for at most a second, by pointTime / 900.
    static std::vector<Move> WalkPlan(float rate, float preRate, int pointCount, int workMaxValue);
    // The seconds the timer counts down after a song (the walk's length).
    static float TimerSeconds(float rate, float preRate, int pointCount, int workMaxValue);
};
