#pragma once

#include <functional>
#include <optional>
#include <string>

#include "engine/base/Lifetime.h"
#include "engine/tween/LoopType.h"
#include "engine/tween/TweenEase.h"

namespace engine {

// The running state of one tween or sequence. Owned by Tweens (or by the sequence it was put in);
// game code holds Tween or Sequence handles instead.
class TweenCore {
public:
    using Callback = std::function<void()>;

    // Ordered so that what every frame reads sits together at the front.
    struct Settings {
        float duration = 0.0f;  // one cycle
        float delay = 0.0f;
        int loops = 1;  // -1: without end
        LoopType loopType = LoopType::Restart;
        bool unscaled = false;
        bool relative = false;
        bool autoKill = true;
        TweenEase ease;
        std::optional<LifetimeRef> targetLifetime;
        Callback onUpdate;
        const void* targetKey = nullptr;  // change through Tweens::SetTarget once the tween runs
        Callback onStart;
        Callback onStepComplete;
        Callback onComplete;
        Callback onKill;
        std::string id;
    };

    TweenCore() = default;
    virtual ~TweenCore() = default;
    TweenCore(const TweenCore&) = delete;
    TweenCore& operator=(const TweenCore&) = delete;

    Settings& Configure() { return settings_; }
    const Settings& Get() const { return settings_; }

    // One frame of a top-level tween.
    void Advance(float scaledDelta, float unscaledDelta);
    // Puts the tween at `time` seconds since it was played (its delay included).
    void Goto(double time, bool fireCallbacks);

    void Pause() { playing_ = false; }
    void Play();
    void Restart();
    // Jumps to the end and completes; a tween without end jumps to the end of one cycle and does not
    // complete.
    void Complete();
    void Kill(bool complete);
    // Ends the tween without any callback (its target is gone).
    void KillSilently();

    // The from-value is set at once and the tween runs back to the value it found.
    virtual void ApplyFrom(bool relative) { (void)relative; }

    bool Killed() const { return killed_; }
    bool Nested() const { return nested_; }
    void MarkNested() { nested_ = true; }
    bool Started() const { return started_; }
    bool Completed() const { return completeFired_; }
    bool IsPlaying() const { return playing_ && !killed_ && !completeFired_; }
    bool TargetDead() const { return settings_.targetLifetime && !settings_.targetLifetime->Alive(); }
    bool Infinite() const { return settings_.loops < 0; }
    // Delay plus every cycle; a very large number for a tween without end.
    double FullDuration() const;
    // Seconds played since the delay, over all cycles.
    float Elapsed() const;
    int CompletedLoops() const { return CompletedCycles(time_ - settings_.delay); }

protected:
    // Reads start values the first time the tween runs.
    virtual void Startup() {}
    // Shows the tween at `progress` (0..1, linear) of cycle `cycle`.
    virtual void ApplyCycle(int cycle, float progress);
    // `eased` is the eased progress of the cycle; `increments` counts finished cycles that add up.
    virtual void ApplyValue(float eased, int increments) {
        (void)eased;
        (void)increments;
    }
    virtual void OnKilled() {}

    void MarkStartupDone() { startupDone_ = true; }
    // Seconds into the cycle being shown, in double precision (valid inside ApplyCycle).
    double CycleTime() const { return cycleTime_; }
    bool Firing() const { return firing_; }

private:
    friend class Tweens;

    int CycleCount() const;
    int CompletedCycles(double activeTime) const;
    // Calls a callback that may replace itself or kill the tween; false when the tween is dead after it.
    bool Invoke(Callback& callback);

    double time_ = 0.0;
    double cycleTime_ = 0.0;
    bool started_ = false;
    bool startupDone_ = false;
    bool playing_ = true;
    bool completeFired_ = false;
    bool killed_ = false;
    bool nested_ = false;
    bool firing_ = false;
    const void* indexedKey_ = nullptr;  // the key Tweens files it under
    Settings settings_;
};

}  // namespace engine
