/*
 * Converts between song time and track position through segments of constant rate. Reset must run
 * first and stores the position reached at each change; the conversions then measure from the
 * nearest earlier change. They need the same fall speed as Reset, and rows in rising time order.
 */
#include "rhythm/SpeedTrack.h"

#include <string>

#include "engine/base/Log.h"
#include "engine/text/FloatText.h"
#include "rhythm/NoteKinds.h"

namespace {

constexpr int SpeedChangeType = 4;

std::string Text(float value) {
    return engine::FloatText::Format(value);
}

}  // namespace

void SpeedTrack::Reset(std::span<const GameNoteData> speedRows, float fallSpeed) {
    times_.clear();
    positions_.clear();
    for (const GameNoteData& row : speedRows) {
        if (row.Type == SpeedChangeType)
            times_.push_back({row.time, row.NoteValue});
    }
    engine::Log::Message("SpeedNoteDatas: " + std::to_string(times_.size()));
    for (size_t k = 0; k < times_.size(); ++k) {
        float position = fallSpeed * times_[k].x;
        // Each stretch uses the rate set at its start. With speed 10 and changes (2, 2) and (5,
        // 0.5), the positions are 20 and 20 + 10 * 3 * 2 = 80.
        if (k > 0)
            position = positions_[k - 1] + fallSpeed * (times_[k].x - times_[k - 1].x) * times_[k - 1].y;
        positions_.push_back(position);
        engine::Log::Message("SpeedTrackTime_" + std::to_string(k) + "_(" + Text(times_[k].x) + ", " +
                             Text(times_[k].y) + ")");
        engine::Log::Message("SpeedTrackPos_" + std::to_string(k) + "_" + Text(position));
    }
}

float SpeedTrack::TimeToPos(float t, float fallSpeed) const {
    // Searching from the back finds the latest change before t. In that example time 6 gives 80 +
    // 10 * 1 * 0.5 = 85, and PosToTime turns 85 back into 6.
    for (size_t k = times_.size(); k-- > 0;) {
        if (t > times_[k].x)
            return positions_[k] + fallSpeed * (t - times_[k].x) * times_[k].y;
    }
    return fallSpeed * t;
}

float SpeedTrack::PosToTime(float p, float fallSpeed) const {
    for (size_t k = positions_.size(); k-- > 0;) {
        if (p > positions_[k])
            return times_[k].x + (p - positions_[k]) / (fallSpeed * times_[k].y);
    }
    return p / fallSpeed;
}

float SpeedTrack::RateAt(float t, float rate) const {
    for (const auto& change : times_) {
        // A change counts from its exact time on.
        if (t < change.x)
            break;
        rate = change.y;
    }
    return rate;
}
