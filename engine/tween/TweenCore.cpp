/*
 * Moves a tween along its timeline and fires its callbacks. Advance adds a frame's delta and calls
 * Goto, which turns the time into a cycle and a progress, shows them through ApplyCycle and
 * ApplyValue, then runs the callbacks. A callback may kill the tween, so code that goes on after
 * one tests for that first. time_ counts from the start of the delay; active time is what is left
 * once the delay is taken off.
 */
#include "engine/tween/TweenCore.h"

#include <algorithm>
#include <climits>
#include <cmath>

namespace engine {
namespace {
constexpr double WithoutEnd = 1e300;
}

int TweenCore::CycleCount() const {
    return settings_.loops < 0 ? INT_MAX : std::max(settings_.loops, 1);
}

double TweenCore::FullDuration() const {
    if (Infinite())
        return WithoutEnd;
    return settings_.delay + static_cast<double>(std::max(settings_.duration, 0.0f)) * CycleCount();
}

float TweenCore::Elapsed() const {
    double active = time_ - settings_.delay;
    double full = FullDuration() - settings_.delay;
    return static_cast<float>(std::clamp(active, 0.0, full));
}

int TweenCore::CompletedCycles(double activeTime) const {
    if (activeTime < 0.0)
        return 0;
    if (settings_.duration <= 0.0f)
        return Infinite() ? 0 : CycleCount();
    double cycles = std::floor(activeTime / settings_.duration);
    return static_cast<int>(std::min(cycles, static_cast<double>(CycleCount())));
}

bool TweenCore::Invoke(Callback& callback) {
    if (!callback)
        return !killed_;
    // Moved out first, so that a callback which assigns its own slot does not destroy the function
    // being run. It goes back only if the slot is still empty.
    Callback call = std::move(callback);
    callback = nullptr;
    call();
    if (!callback)
        callback = std::move(call);
    return !killed_;
}

void TweenCore::Advance(float scaledDelta, float unscaledDelta) {
    if (killed_ || !playing_)
        return;
    if (TargetDead()) {
        KillSilently();
        return;
    }
    Goto(time_ + (settings_.unscaled ? unscaledDelta : scaledDelta), true);
    if (killed_ || !completeFired_)
        return;
    if (settings_.autoKill) {
        Kill(false);
    } else {
        playing_ = false;
    }
}

void TweenCore::Goto(double time, bool fireCallbacks) {
    if (killed_)
        return;
    if (TargetDead()) {
        KillSilently();
        return;
    }
    double previousActive = time_ - settings_.delay;
    time_ = time;
    double active = time - settings_.delay;
    firing_ = fireCallbacks;

    if (active < 0.0) {
        // Going back into the delay from beyond it returns the value to the start of cycle 0,
        // without callbacks.
        if (started_ && previousActive > 0.0) {
            completeFired_ = false;
            cycleTime_ = 0.0;
            ApplyCycle(0, 0.0f);
        }
        return;
    }
    if (!started_) {
        started_ = true;
        if (!startupDone_) {
            startupDone_ = true;
            Startup();
        }
        if (fireCallbacks && !Invoke(settings_.onStart))
            return;
    }

    int cycle = 0;
    float progress = 1.0f;
    bool finished = false;
    if (settings_.duration <= 0.0f) {
        finished = !Infinite();
        cycle = Infinite() ? 0 : CycleCount() - 1;
    } else if (!Infinite() && active >= FullDuration() - settings_.delay) {
        finished = true;
        cycle = CycleCount() - 1;
    } else {
        double cycles = active / settings_.duration;
        double whole = std::floor(cycles);
        // The cap keeps the cast within int when a tween without end has a tiny duration.
        cycle = static_cast<int>(std::min(whole, static_cast<double>(INT_MAX / 2)));
        progress = static_cast<float>(cycles - whole);
        // With a duration of 0.5, an active time of 1.0 gives cycle 2 at 0, which is shown as
        // cycle 1 at 1.
        if (progress == 0.0f && cycle > 0) {
            // Landing exactly on a cycle boundary shows the end of the cycle just finished.
            --cycle;
            progress = 1.0f;
        }
    }
    if (!finished)
        completeFired_ = false;

    cycleTime_ = progress >= 1.0f ? settings_.duration
                                  : std::max(0.0, active - static_cast<double>(cycle) * settings_.duration);
    // One long frame may cross several boundaries: with a duration of 0.5 and three loops, going
    // from 0.4 to 1.1 takes the count from 0 to 2, so onStepComplete runs twice.
    int stepsBefore = CompletedCycles(previousActive);
    int stepsNow = CompletedCycles(active);
    ApplyCycle(cycle, progress);
    if (killed_ || !fireCallbacks)
        return;
    if (!Invoke(settings_.onUpdate))
        return;
    for (int step = stepsBefore; step < stepsNow; ++step) {
        if (!Invoke(settings_.onStepComplete))
            return;
    }
    if (finished && !completeFired_) {
        // Set before the callback so that a Restart inside it can clear the flag, which also makes
        // Advance skip the auto-kill.
        completeFired_ = true;
        Invoke(settings_.onComplete);
    }
}

void TweenCore::ApplyCycle(int cycle, float progress) {
    // The flip comes before the easing: in yoyo cycle 1, a progress of 0.25 is eased as 0.75.
    bool backward = settings_.loopType == LoopType::Yoyo && cycle % 2 == 1;
    float local = backward ? 1.0f - progress : progress;
    int increments = settings_.loopType == LoopType::Incremental ? cycle : 0;
    ApplyValue(settings_.ease.Evaluate(local), increments);
}

void TweenCore::Play() {
    if (killed_ || completeFired_)
        return;
    playing_ = true;
}

void TweenCore::Restart() {
    if (killed_)
        return;
    completeFired_ = false;
    // started_ stays set, so neither Startup nor onStart runs a second time.
    if (started_)
        Goto(0.0, false);
    time_ = 0.0;
    playing_ = true;
}

void TweenCore::Complete() {
    if (killed_)
        return;
    if (Infinite()) {
        // Entering the first cycle runs Startup, so the start values are read before the end is
        // shown.
        if (!started_)
            Goto(settings_.delay, true);
        cycleTime_ = settings_.duration;
        if (!killed_)
            ApplyCycle(0, 1.0f);
        return;
    }
    Goto(FullDuration(), true);
    if (!killed_ && completeFired_ && settings_.autoKill && !nested_)
        Kill(false);
}

void TweenCore::Kill(bool complete) {
    if (killed_)
        return;
    if (complete)
        Complete();
    // Complete may already have killed an auto-kill tween, and onKill must not run twice.
    if (killed_)
        return;
    killed_ = true;
    OnKilled();
    Invoke(settings_.onKill);
}

void TweenCore::KillSilently() {
    if (killed_)
        return;
    killed_ = true;
    OnKilled();
}

}  // namespace engine
