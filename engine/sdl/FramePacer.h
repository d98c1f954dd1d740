#pragma once

namespace engine {

// Keeps frames to a target rate by telling the loop how long to wait before each frame starts.
// Frame starts are spaced one period apart from a running deadline, so waits do not drift; a loop
// that falls more than a frame behind starts again from where it is rather than rushing to catch up.
class FramePacer {
public:
    // Called as a frame is about to start at `now` (seconds on any steady clock). Returns the
    // seconds to wait first; 0 when `targetFrameRate` is 0 or below (no limit).
    double WaitBeforeFrame(double now, int targetFrameRate);
    void Reset() { hasDeadline_ = false; }

private:
    double nextStart_ = 0.0;
    int frameRate_ = 0;
    bool hasDeadline_ = false;
};

}  // namespace engine
