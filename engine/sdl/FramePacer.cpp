/*
 * Works out each frame's wait from one stored deadline, which moves on a period per call.
 */
#include "engine/sdl/FramePacer.h"

namespace engine {

double FramePacer::WaitBeforeFrame(double now, int targetFrameRate) {
    if (targetFrameRate <= 0) {
        hasDeadline_ = false;
        return 0.0;
    }
    const double period = 1.0 / targetFrameRate;
    if (!hasDeadline_ || targetFrameRate != frameRate_) {
        hasDeadline_ = true;
        frameRate_ = targetFrameRate;
        nextStart_ = now + period;
        return 0.0;
    }
    const double wait = nextStart_ > now ? nextStart_ - now : 0.0;
    const double start = now + wait;
    // At 50 frames a second, starting 0.01 s late keeps the schedule; 0.03 s late restarts it.
    if (start - nextStart_ > period) {
        nextStart_ = start + period;
    } else {
        nextStart_ += period;
    }
    return wait;
}

}  // namespace engine
