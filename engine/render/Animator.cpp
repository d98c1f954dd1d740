/*
 * Plays one named state at a time. Play picks the state, sets the clock time_ and applies it at
 * once; Advance moves the clock by seconds times speed_ and passes the time to Apply, which feeds
 * the track callbacks and picks the sprite. A non-looping state that reaches its end raises the
 * event, then may chain to its next state through Play.
 */
#include "engine/render/Animator.h"

#include <algorithm>
#include <cmath>

#include "engine/base/Log.h"
#include "engine/base/Time.h"
#include "engine/render/SpriteRenderer.h"

namespace engine {

float AnimationTrack::Evaluate(float time) const {
    if (keys.empty())
        return 0.0f;
    if (time <= keys.front().time)
        return keys.front().value;
    if (time >= keys.back().time)
        return keys.back().value;
    // The early returns leave a time strictly between the first and last key, so both neighbours
    // exist. Keys (0, 0) and (2, 10) at time 0.5 give 0 + 10 * 0.5 / 2 = 2.5.
    auto after = std::upper_bound(keys.begin(), keys.end(), time,
                                  [](float t, const TrackKey& key) { return t < key.time; });
    const TrackKey& b = *after;
    const TrackKey& a = *(after - 1);
    float span = b.time - a.time;
    return span <= 0.0f ? b.value : a.value + (b.value - a.value) * (time - a.time) / span;
}

void Animator::AddState(AnimationState state) {
    if (AnimationState* existing = Find(state.name)) {
        *existing = std::move(state);
        return;
    }
    states_.push_back(std::move(state));
}

AnimationState* Animator::Find(std::string_view name) {
    for (AnimationState& state : states_) {
        if (state.name == name)
            return &state;
    }
    return nullptr;
}

bool Animator::HasState(std::string_view name) const {
    return std::any_of(states_.begin(), states_.end(),
                       [&](const AnimationState& s) { return s.name == name; });
}

bool Animator::Play(std::string_view name, float normalizedTime) {
    AnimationState* state = Find(name);
    if (state == nullptr) {
        Log::Warning("Animator on " + Name() + " has no state " + std::string(name));
        return false;
    }
    // An index, unlike a pointer, stays valid when AddState makes states_ grow.
    current_ = static_cast<int>(state - states_.data());
    time_ = std::max(0.0f, normalizedTime) * state->length;
    finished_ = false;
    Apply(*state, time_);
    return true;
}

const std::string& Animator::CurrentStateName() const {
    static const std::string none;
    return current_ >= 0 ? states_[static_cast<size_t>(current_)].name : none;
}

float Animator::NormalizedTime() const {
    if (current_ < 0)
        return 0.0f;
    float length = states_[static_cast<size_t>(current_)].length;
    return length > 0.0f ? time_ / length : 1.0f;
}

void Animator::Update() {
    Advance(engine::Time::DeltaTime());
}

void Animator::Advance(float seconds) {
    if (current_ < 0 || finished_)
        return;
    AnimationState& state = states_[static_cast<size_t>(current_)];
    time_ += seconds * speed_;
    if (!state.loop && time_ >= state.length) {
        time_ = state.length;
        Apply(state, time_);
        finished_ = true;
        // Copied before the event, as a handler may add or replace states and leave the reference
        // stale.
        std::string name = state.name;
        std::string next = state.next;
        stateFinished_.Invoke(name);
        // A handler that called Play has cleared finished_, even if it restarted this same state,
        // so its choice wins over next.
        if (!next.empty() && current_ >= 0 && states_[static_cast<size_t>(current_)].name == name &&
            finished_) {
            Play(next);
        }
        return;
    }
    // time_ itself is not wrapped: with length 2 and time_ 5 the tracks see 1 while NormalizedTime
    // gives 2.5.
    float local = state.loop && state.length > 0.0f ? std::fmod(time_, state.length) : time_;
    Apply(state, local);
}

void Animator::Apply(const AnimationState& state, float time) {
    for (const AnimationTrack& track : state.tracks) {
        if (track.apply)
            track.apply(track.Evaluate(time));
    }
    const SpriteFrames& frames = state.spriteFrames;
    if (SpriteRenderer* target = frames.target.Get(); target != nullptr && !frames.frames.empty()) {
        int count = static_cast<int>(frames.frames.size());
        // At 12 frames per second, time 0.5 gives index 6; with 4 frames a looping state shows 6 %
        // 4 = 2, others hold 3.
        int index = static_cast<int>(std::floor(time * frames.framesPerSecond));
        index = state.loop ? index % count : std::min(index, count - 1);
        target->SetSprite(frames.frames[static_cast<size_t>(std::max(0, index))]);
    }
}

}  // namespace engine
