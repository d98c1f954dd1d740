#pragma once

#include <optional>

// One frame's step of the play clock against the music. The music is the master:
//  - when the clock would stand more than the tolerance away from the music's playback position
//    after a plain step (a jump, a seek, a stall), it closes half of that gap, never by less than
//    half a frame (it never runs backwards);
//  - between such jumps it stays locked to the playback position: each frame it steps the frame
//    time (times the playback rate) plus a share of the remaining gap, the correction kept within
//    a tenth of the frame, so that a device clock that drifts from the frame clock never builds up
//    an error while a stall still lets the gap grow to the tolerance;
//  - without music (no position) it steps the frame time.
// The music's position is the one being heard; it may be negative while the music's start is on its
// way to the output.
class MusicLock {
public:
    static constexpr double DefaultTolerance = 0.3;
    // Share of the gap closed per frame while locked.
    static constexpr double Gain = 0.1;
    // Largest correction while locked, as a share of the frame time.
    static constexpr double MaxSlew = 0.1;

    struct Options {
        double tolerance = DefaultTolerance;
        // The rate the music plays at (its pitch); the locked step follows it.
        double rate = 1.0;
        // Off: only the tolerance rule (the clock free-runs between jumps).
        bool lockBetweenJumps = true;
    };

    static double Step(double clock, std::optional<double> musicPosition, double frameTime,
                       const Options& options);
    static double Step(double clock, std::optional<double> musicPosition, double frameTime) {
        return Step(clock, musicPosition, frameTime, Options{});
    }
};
