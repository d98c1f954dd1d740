#pragma once

#include <span>
#include <vector>

#include "engine/base/Vector2.h"
#include "rhythm/GameNoteData.h"

// The position track of the falling notes: position grows with the fall speed F times the rate in
// force, the rate changing at the chart's speed rows (rate 1 before the first). A piecewise-linear
// map between song time and track position.
class SpeedTrack {
public:
    // Speed rows of Type 4 become changes (time, rate), in the given order; others are ignored.
    void Reset(std::span<const GameNoteData> speedRows, float fallSpeed);

    const std::vector<engine::Vector2>& Changes() const { return times_; }
    const std::vector<float>& Positions() const { return positions_; }

    float TimeToPos(float t, float fallSpeed) const;
    float PosToTime(float p, float fallSpeed) const;
    // The rate of the last change at or before t, walking in order; `rate` is kept before the first.
    float RateAt(float t, float rate) const;

private:
    std::vector<engine::Vector2> times_;  // (time, rate)
    std::vector<float> positions_;
};
