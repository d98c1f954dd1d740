/*
 * Advances the shared frame clocks by one step and resets them; the time scale affects deltaTime_
 * and time_ but not the unscaled values.
 */
#include "engine/base/Time.h"

namespace engine {

void Time::BeginFrame(double unscaledDelta, double realtime, double uncappedDelta) {
    if (unscaledDelta < 0.0)
        unscaledDelta = 0.0;
    unscaledDeltaTime_ = static_cast<float>(unscaledDelta);
    // The default of -1 is below any clamped delta, so it becomes unscaledDelta.
    uncappedDeltaTime_ = uncappedDelta < unscaledDelta ? unscaledDelta : uncappedDelta;
    deltaTime_ = static_cast<float>(unscaledDelta * timeScale_);
    unscaledTime_ += unscaledDelta;
    time_ += unscaledDelta * timeScale_;
    realtime_ = realtime;
    ++frameCount_;
}

void Time::Reset() {
    deltaTime_ = unscaledDeltaTime_ = 0.0f;
    uncappedDeltaTime_ = 0.0;
    time_ = unscaledTime_ = realtime_ = 0.0;
    frameCount_ = 0;
    timeScale_ = 1.0f;
    targetFrameRate_ = 60;
}

}  // namespace engine
