#pragma once

#include <cstdint>

namespace engine {

// Frame time, advanced once per frame by the frame loop. Read-only for game code except the
// time scale and the target frame rate.
class Time {
public:
    static float DeltaTime() { return deltaTime_; }
    static float UnscaledDeltaTime() { return unscaledDeltaTime_; }
    // The frame's length as the backend measured it, unscaled and before the frame loop's cap: what a
    // clock that keeps to real time (the play clock) steps by.
    static double UncappedDeltaTime() { return uncappedDeltaTime_; }
    static float FixedDeltaTime() { return fixedDeltaTime_; }
    // Scaled seconds since start.
    static double TimeSinceStart() { return time_; }
    // Unscaled seconds since start, in frame steps.
    static double UnscaledTime() { return unscaledTime_; }
    // Real seconds since start as the backend's clock reports them.
    static double RealtimeSinceStartup() { return realtime_; }
    static int64_t FrameCount() { return frameCount_; }

    static float TimeScale() { return timeScale_; }
    static void SetTimeScale(float scale) { timeScale_ = scale < 0.0f ? 0.0f : scale; }

    // Frames per second the loop aims for; -1 means as fast as the backend allows.
    static int TargetFrameRate() { return targetFrameRate_; }
    static void SetTargetFrameRate(int fps) { targetFrameRate_ = fps; }

    // Frame loop only. `uncappedDelta` is the backend's delta before the cap (`unscaledDelta` when
    // not given).
    static void BeginFrame(double unscaledDelta, double realtime, double uncappedDelta = -1.0);
    static void Reset();

private:
    static inline float deltaTime_ = 0.0f;
    static inline float unscaledDeltaTime_ = 0.0f;
    static inline double uncappedDeltaTime_ = 0.0;
    static inline float fixedDeltaTime_ = 0.02f;
    static inline double time_ = 0.0;
    static inline double unscaledTime_ = 0.0;
    static inline double realtime_ = 0.0;
    static inline int64_t frameCount_ = 0;
    static inline float timeScale_ = 1.0f;
    static inline int targetFrameRate_ = 60;
};

}  // namespace engine
