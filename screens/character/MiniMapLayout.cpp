/*
 * Computes where a work's mini-map puts its points and how progress moves across them, as static
 * functions that keep no state between calls. PointPosSet takes a stored path or falls back to
 * AutoPlace, whose random values make two calls differ. ClearPointPos turns a progress share into
 * a position index, which MarkerState compares with each marker. WalkPlan splits an advance into
 * timed moves, and TimerSeconds gives the length of the same advance, so their timing formulas
 * must stay in step.
 */
#include "screens/character/MiniMapLayout.h"

#include <algorithm>
#include <cmath>

#include "engine/base/Log.h"
#include "engine/base/Random.h"

MiniMapLayout::Path MiniMapLayout::PointPosSet(int pointCount, int pathId, engine::Vector2 size) {
    const MiniMapPosSetting& setting = MiniMapPosSetting::Instance();
    Path path = setting.GetData(pointCount, pathId);
    // Path 0 is the fallback, so an empty result for it is not looked up again.
    if (path.PointPos.empty() && pathId != 0) {
        engine::Log::Message("pathId" + std::to_string(pathId) + "，超出範圍，使用編號0");
        path = setting.GetData(pointCount, 0);
    }
    // A stored path of another length would leave points without a position.
    if (path.PointPos.size() != static_cast<size_t>(pointCount) + 1) {
        if (path.PointPos.empty())
            engine::Log::Message("載入資料錯誤，無資料。");
        // This replaces the whole path, special point included, because positions of two sources
        // would not fit together.
        path = AutoPlace(pointCount + 1, size);
    }
    return path;
}

MiniMapLayout::Path MiniMapLayout::AutoPlace(int n, engine::Vector2 size) {
    Path path;
    const float x = size.x;
    const float y = size.y;
    // With n = 1 only this position is placed; the loop, which divides by n - 1, does not run.
    path.PointPos.push_back({std::trunc(-x / 2.0f), 0.0f});
    for (int i = 1; i < n; ++i) {
        const float r = engine::Random::Range(-0.25f, 0.25f);
        // For n = 5 and a width of 1000 the step is 250, giving x = -500, -250, 0, 250 and 500.
        path.PointPos.push_back({std::trunc(x / static_cast<float>(n - 1) * static_cast<float>(i) - x / 2.0f),
                                 std::trunc(y * r)});
    }
    path.SPPointPos = {std::trunc(engine::Random::Range(-x / 3.0f, x / 4.0f)), std::trunc(y * 0.5f)};
    return path;
}

int MiniMapLayout::ClearPointPos(float workRate, int pointCount) {
    // A rate of 0.6 over 4 points gives 2.4, cut to 2: MarkerState then returns 1 for indexes 0 to
    // 2, 0 for 3 and -1 for 4.
    return static_cast<int>(std::trunc(workRate * static_cast<float>(pointCount)));
}

int MiniMapLayout::MarkerState(int index, int clearPointPos) {
    if (index <= clearPointPos)
        return 1;
    return index == clearPointPos + 1 ? 0 : -1;
}

float MiniMapLayout::LineLength(engine::Vector2 a, engine::Vector2 b) {
    return std::hypot(b.x - a.x, b.y - a.y);
}

float MiniMapLayout::LineAngle(engine::Vector2 a, engine::Vector2 b) {
    const float length = LineLength(a, b);
    // Coinciding points have no direction, and the division below needs a length above zero.
    if (length < 1e-15f)
        return 0.0f;
    // The arc cosine covers only 0 to 180 degrees, so the sign comes from y: a line straight down
    // gives -90.
    const float angle = std::acos((b.x - a.x) / length) * 57.29578f;
    return b.y - a.y < 0.0f ? -angle : angle;
}

MiniMapLayout::SPMarker MiniMapLayout::SPMarkerFor(int missionMode, int gameTasksMode, int spClear,
                                                   bool isShowSPPoint, bool haveSPChallenge,
                                                   bool haveSPEvent) {
    SPMarker marker;
    if (missionMode == 1 || gameTasksMode == 2)
        return marker;
    if (gameTasksMode == 3) {
        marker = {true, 3, spClear, false, false};
        return marker;
    }
    // An undecided special point shows only in mode 1 with isShowSPPoint set; a challenge takes
    // precedence over an event.
    if (spClear == 0) {
        if (gameTasksMode == 1 && isShowSPPoint && haveSPChallenge)
            marker = {true, 3, 0, false, false};
        else if (gameTasksMode == 1 && isShowSPPoint && haveSPEvent)
            marker = {true, 2, 0, false, false};
        return marker;
    }
    if (haveSPChallenge)
        marker = {true, 3, spClear, true, spClear == 1};
    else if (haveSPEvent)
        marker = {true, 2, spClear, true, true};
    return marker;
}

std::vector<MiniMapLayout::Move> MiniMapLayout::WalkPlan(float rate, float preRate, int pointCount,
                                                         int workMaxValue) {
    std::vector<Move> moves;
    if (pointCount < 1)
        return moves;
    const float n = static_cast<float>(pointCount);
    const float pointDis = 1.0f / n;
    const int pointTime = workMaxValue / pointCount;
    float reached = rate;
    // Bounded by the positions on the way (a share never needs more than pointCount + 1 moves).
    for (int guard = 0; preRate - reached > 0.0f && guard <= pointCount + 1; ++guard) {
        // The next position strictly ahead: from 0.1 to 0.6 over 4 points the targets are 0.25,
        // 0.5 and 0.6, taking 0.6, 1 and 0.4 seconds.
        const float next = (std::trunc(reached * n) + 1.0f) * pointDis;
        if (preRate > next) {
            moves.push_back({next, (next - reached) * n, false});
            reached = next;
            continue;
        }
        float seconds = (preRate - reached) * n;
        if (pointTime > 1200 && pointCount == 1)
            seconds = std::clamp(seconds * static_cast<float>(pointTime) / 900.0f, 0.0f, 1.0f);
        moves.push_back({preRate, seconds, true});
        break;
    }
    return moves;
}

float MiniMapLayout::TimerSeconds(float rate, float preRate, int pointCount, int workMaxValue) {
    if (pointCount < 1)
        return 0.0f;
    // This equals the sum of WalkPlan's moves: 0.1 to 0.6 over 4 points gives 2 seconds.
    float t = (preRate - rate) * static_cast<float>(pointCount);
    const int pointTime = workMaxValue / pointCount;
    if (pointTime > 1200 && pointCount == 1)
        t = std::clamp(t * static_cast<float>(pointTime) / 900.0f, 0.0f, 1.0f);
    return t;
}
