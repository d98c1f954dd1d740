#pragma once

#include "engine/base/Vector3.h"

// The flight of a guide marker from its place to a target: a line, or a quadratic curve through a
// point 30 % of the way along x, level in y and halfway along z. Time runs with the play clock's step.
class GuideFlight {
public:
    enum class MoveType : int { Line = 0, Bezier = 1 };

    MoveType MyMoveType = MoveType::Line;
    float MoveTime = 0.0f;
    float NowTime = 0.0f;
    engine::Vector3 CurrentPos;
    engine::Vector3 StartPos;
    engine::Vector3 MiddlePos;
    engine::Vector3 EndPos;

    // Sets up a move from `start` to `end` in `duration` seconds; returns the turn about y (degrees)
    // that faces the first goal.
    float Begin(engine::Vector3 start, engine::Vector3 end, float duration, bool curve);
    // Advances by `seconds`; the marker's place in `position` and, for a curve, its turn in `turn`.
    // True once the move has arrived (position is then EndPos).
    bool Advance(float seconds, engine::Vector3 from, engine::Vector3& position, float& turn, bool& turned);

    // Whether a move from `from` to `to` (both relative to the origin) curves: they differ in x and
    // in z and lie farther apart than `curveDistance`.
    static bool Curves(engine::Vector3 from, engine::Vector3 to, float curveDistance);
    // Degrees between +z and the move from `from` to `to` in the x-z plane, negative toward -x.
    static float TurnToward(engine::Vector3 from, engine::Vector3 to);
};
