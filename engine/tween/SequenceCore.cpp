/*
 * Plays nested tweens and callbacks along one timeline in seconds. Building calls place entries
 * and stretch the duration, and are refused once the sequence has started. ApplyCycle first
 * finishes the cycles passed, then turns progress into a target time, and MoveTimeline sends the
 * children touched by that step to their own local times. position_ and cycle_ remember where the
 * last step ended, so the next one covers exactly the gap.
 */
#include "engine/tween/SequenceCore.h"

#include <algorithm>

namespace engine {

SequenceCore::SequenceCore() {
    // With a linear ease ApplyCycle takes its time straight from CycleTime, so children keep their
    // own pace.
    Configure().ease = Ease::Linear;
}

void SequenceCore::Stretch(double end) {
    float& duration = Configure().duration;
    duration = std::max(duration, static_cast<float>(end));
}

bool SequenceCore::Insert(double time, std::shared_ptr<TweenCore> tween) {
    if (!Editable() || !tween || tween.get() == this)
        return false;
    if (tween->Killed() || tween->Nested() || tween->Started())
        return false;
    tween->MarkNested();
    // A nested tween cannot run without end; it plays its cycle once.
    if (tween->Infinite())
        tween->Configure().loops = 1;
    time = std::max(time, 0.0);
    // Read after the loop count is made finite, as this end is not refreshed later. A tween with a
    // FullDuration of 2 put at 1.5 ends at 3.5.
    double end = time + tween->FullDuration();
    Stretch(end);
    lastInsertStart_ = time;
    children_.push_back({time, end, std::move(tween)});
    return true;
}

bool SequenceCore::Append(std::shared_ptr<TweenCore> tween) {
    return Insert(Get().duration, std::move(tween));
}

bool SequenceCore::Join(std::shared_ptr<TweenCore> tween) {
    // With nothing inserted yet this is 0 plus any prepended intervals.
    return Insert(lastInsertStart_, std::move(tween));
}

bool SequenceCore::AppendInterval(double interval) {
    if (!Editable())
        return false;
    Stretch(Get().duration + std::max(interval, 0.0));
    return true;
}

bool SequenceCore::PrependInterval(double interval) {
    if (!Editable())
        return false;
    interval = std::max(interval, 0.0);
    for (auto& child : children_) {
        child.start += interval;
        child.end += interval;
    }
    for (auto& callback : callbacks_)
        callback.time += interval;
    // Shifted as well, so a later Join still lines up with the tween it follows.
    lastInsertStart_ += interval;
    Configure().duration += static_cast<float>(interval);
    return true;
}

bool SequenceCore::InsertCallback(double time, Callback callback) {
    if (!Editable() || !callback)
        return false;
    time = std::max(time, 0.0);
    Stretch(time);
    callbacks_.push_back({time, std::move(callback), false});
    return true;
}

void SequenceCore::ResetCallbacks() {
    for (auto& callback : callbacks_)
        callback.fired = false;
}

void SequenceCore::ApplyCycle(int cycle, float progress) {
    const double length = Get().duration;
    bool fire = Firing();
    if (cycle < cycle_) {
        // Rewound (a restart): put every nested tween back to its start without callbacks.
        MoveTimeline(position_, 0.0, false);
        ResetCallbacks();
        cycle_ = 0;
        position_ = 0.0;
    }
    // A long step may skip whole cycles: going from cycle 0 to 2 plays cycles 0 and 1 to their
    // ends first. A callback may kill the sequence on the way, hence the check on each round.
    while (cycle_ < cycle && !Killed()) {
        MoveTimeline(position_, Backward(cycle_) ? 0.0 : length, fire);
        ++cycle_;
        ResetCallbacks();
        if (Get().loopType == LoopType::Yoyo) {
            // A yoyo cycle begins where the last one ended, so the children need no rewind here.
            position_ = Backward(cycle_) ? length : 0.0;
        } else {
            MoveTimeline(length, 0.0, false);
            position_ = 0.0;
        }
    }
    if (Killed())
        return;
    bool backward = Backward(cycle);
    double target = 0.0;
    if (Get().ease.IsLinear()) {
        double time = std::clamp(CycleTime(), 0.0, length);
        // With a length of 4, a cycle time of 1 gives 1 going forward and 3 going backward.
        target = backward ? length - time : time;
    } else {
        target = length * Get().ease.Evaluate(backward ? 1.0f - progress : progress);
    }
    // Going against the cycle's direction is a rewind (a restart, or an outer sequence starting its
    // next cycle): nothing fires, and the callbacks passed over fire again when played through.
    bool rewinding = backward ? target > position_ : target < position_;
    MoveTimeline(position_, target, fire && !rewinding);
    if (rewinding) {
        for (auto& callback : callbacks_) {
            if (backward ? callback.time <= target : callback.time >= target)
                callback.fired = false;
        }
    }
    position_ = target;
}

// Forward steps visit children in insertion order and backward steps in reverse. If two children
// write the same property, the one put in first then writes last on a rewind, and its start value
// stands.
void SequenceCore::MoveTimeline(double from, double to, bool fire) {
    bool forward = to >= from;
    if (forward) {
        for (size_t i = 0; i < children_.size() && !Killed(); ++i) {
            Child& child = children_[i];
            // Any overlap counts, so a child ending inside the step still reaches its end: for a
            // child from 1 to 2, a step from 1.8 to 2.5 passes 1.5 to Goto.
            if (child.start > to || child.end < from)
                continue;
            child.tween->Goto(to - child.start, fire);
        }
    } else {
        for (size_t i = children_.size(); i-- > 0 && !Killed();) {
            Child& child = children_[i];
            if (child.start > from || child.end < to)
                continue;
            child.tween->Goto(to - child.start, fire);
        }
    }
    if (fire && !Killed())
        FireCallbacks(to, forward);
}

void SequenceCore::FireCallbacks(double to, bool forward) {
    for (size_t i = 0; i < callbacks_.size() && !Killed(); ++i) {
        TimedCallback& entry = callbacks_[i];
        if (entry.fired)
            continue;
        if (forward ? entry.time > to : entry.time < to)
            continue;
        // Marked before the call, so a callback that moves this sequence again does not fire
        // itself a second time.
        entry.fired = true;
        Callback call = entry.callback;
        call();
    }
}

void SequenceCore::OnKilled() {
    for (auto& child : children_)
        child.tween->KillSilently();
}

}  // namespace engine
