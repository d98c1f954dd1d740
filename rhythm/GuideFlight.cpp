/*
 * Computes a timed move between two points and the facing that goes with it, without touching a
 * scene object. Begin fixes the path and returns the first turn; Advance then adds time and hands
 * back a position per step until it reports arrival.
 */
#include "rhythm/GuideFlight.h"

#include <algorithm>
#include <cmath>

namespace {

constexpr float RadiansToDegrees = 57.29577951308232f;

}  // namespace

float GuideFlight::TurnToward(engine::Vector3 from, engine::Vector3 to) {
    const engine::Vector3 d = to - from;
    const float length = d.Magnitude();
    // Points this close have no direction, and the division below would fail.
    if (length < 1e-15f)
        return 0.0f;
    // Rounding can push the ratio just past 1, where acos gives no number. A move of (1, 0, 1)
    // gives 45 degrees, (-1, 0, 1) gives -45.
    const float angle = std::acos(std::clamp(d.z / length, -1.0f, 1.0f)) * RadiansToDegrees;
    return d.x > 0.0f ? angle : -angle;
}

bool GuideFlight::Curves(engine::Vector3 from, engine::Vector3 to, float curveDistance) {
    return from.x != to.x && from.z != to.z && (to - from).Magnitude() > curveDistance;
}

float GuideFlight::Begin(engine::Vector3 start, engine::Vector3 end, float duration, bool curve) {
    MoveTime = duration;
    NowTime = 0.0f;
    StartPos = start;
    EndPos = end;
    CurrentPos = start;
    // The control point of the curve: from (0, 0, 0) to (100, 0, 40) it is (30, 0, 20).
    MiddlePos = {start.x + 0.3f * (end.x - start.x), start.y, start.z + 0.5f * (end.z - start.z)};
    MyMoveType = curve ? MoveType::Bezier : MoveType::Line;
    // A quadratic curve leaves its start toward the control point, so a curved move first faces
    // that and not the end.
    return TurnToward(start, curve ? MiddlePos : EndPos);
}

bool GuideFlight::Advance(float seconds, engine::Vector3 from, engine::Vector3& position, float& turn,
                          bool& turned) {
    turned = false;
    NowTime += seconds;
    // Also guards the division: a duration of 0 skips this branch and arrives on the first step.
    if (NowTime < MoveTime) {
        const float t = NowTime / MoveTime;
        if (MyMoveType == MoveType::Line) {
            position = StartPos + (EndPos - StartPos) * t;
            return false;
        }
        const float u = 1.0f - t;
        // The three weights add up to 1; at t = 0.5 they are 0.25, 0.5 and 0.25.
        CurrentPos = StartPos * (u * u) + MiddlePos * (2.0f * t * u) + EndPos * (t * t);
        turn = TurnToward(from, CurrentPos);
        turned = true;
        position = CurrentPos;
        return false;
    }
    // The exact end, so a long step cannot overshoot. The turn is left alone here.
    position = EndPos;
    return true;
}
