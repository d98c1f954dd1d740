#pragma once

#include <algorithm>
#include <cmath>
#include <span>
#include <vector>

// The ticks of a hold note: its head, then one every half beat of the tempo in force, none in the
// last stretch of the hold (the half-beat interval kept within 0.2 to 0.3 s). Tempo rows are chart
// rows whose NoteValue multiplies the base tempo from their time on, in time order.
class HoldTicks {
public:
    // A hold never has more ticks than this (a runaway length or tempo is cut here).
    static constexpr int MaxTicks = 1000;
    static constexpr float MinMargin = 0.2f;
    static constexpr float MaxMargin = 0.3f;

    // Calls tick(offset) for each tick, offsets from the start, the head (0) first. Returns false
    // when the hold was cut at MaxTicks.
    template <typename Row, typename Tick>
    static bool ForEach(float start, float length, float baseBpm, std::span<const Row> tempoRows,
                        Tick&& tick) {
        float tempo = baseBpm;
        size_t cursor = 0;
        auto applyAt = [&](float t) {
            while (cursor < tempoRows.size() && t >= tempoRows[cursor].time) {
                tempo = tempoRows[cursor].NoteValue * baseBpm;
                ++cursor;
            }
        };
        applyAt(start);
        tick(0.0f);
        int count = 1;
        float next = start;
        while (true) {
            const float interval = 60.0f / tempo / 2.0f;
            // No tempo, a negative one or one that is not a number gives no further tick.
            if (!(interval > 0.0f) || !std::isfinite(interval))
                return true;
            next += interval;
            if (cursor < tempoRows.size() && tempoRows[cursor].time < next)
                applyAt(next);
            const float margin = std::clamp(interval, MinMargin, MaxMargin);
            if (!(next < start + length - margin))
                return true;
            if (count == MaxTicks)
                return false;
            tick(next - start);
            ++count;
        }
    }

    template <typename Row>
    static int Count(float start, float length, float baseBpm, std::span<const Row> tempoRows) {
        int count = 0;
        ForEach(start, length, baseBpm, tempoRows, [&](float) { ++count; });
        return count;
    }

    // Fills `offsets` (cleared first; its capacity is reused).
    template <typename Row>
    static void Offsets(float start, float length, float baseBpm, std::span<const Row> tempoRows,
                        std::vector<float>& offsets) {
        offsets.clear();
        ForEach(start, length, baseBpm, tempoRows, [&](float offset) { offsets.push_back(offset); });
    }
};
