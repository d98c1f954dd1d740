#pragma once

#include <algorithm>

#include "engine/base/Color.h"
#include "engine/base/Vector3.h"
#include "engine/tween/Ease.h"
#include "engine/tween/Easing.h"

// One running value of a note's look (a turn, a fade, a pulse): from, to, a duration, an easing and
// an optional endless back-and-forth. A plain value stepped by its owner each frame, so the notes'
// animations cost no allocation, pause with the note and end with it.
template <typename T>
class NoteTween {
public:
    void Start(T from, T to, float duration, engine::Ease ease, bool yoyo = false) {
        from_ = from;
        to_ = to;
        duration_ = duration;
        ease_ = ease;
        yoyo_ = yoyo;
        elapsed_ = 0.0f;
        running_ = true;
        paused_ = false;
    }
    // Stops where it stands; no further value.
    void Kill() { running_ = false; }
    void Pause() { paused_ = running_; }
    void Resume() { paused_ = false; }
    bool Running() const { return running_; }
    bool Paused() const { return paused_; }
    const T& To() const { return to_; }

    // Advances by `seconds` and gives the value in `out`; false (out untouched) when not running or
    // paused. A tween without yoyo stops once it reaches `to`.
    bool Step(float seconds, T& out) {
        if (!running_ || paused_)
            return false;
        elapsed_ += seconds;
        float t = 1.0f;
        if (duration_ > 0.0f) {
            if (yoyo_) {
                const float legs = elapsed_ / duration_;
                const int leg = static_cast<int>(legs);
                t = legs - static_cast<float>(leg);
                if (leg % 2 == 1)
                    t = 1.0f - t;
            } else {
                t = std::min(elapsed_ / duration_, 1.0f);
            }
        }
        if (!yoyo_ && t >= 1.0f)
            running_ = false;
        const float e = engine::Easing::Evaluate(ease_, t);
        out = Mix(from_, to_, e);
        return true;
    }

private:
    static float Mix(float a, float b, float t) { return a + (b - a) * t; }
    static engine::Vector3 Mix(engine::Vector3 a, engine::Vector3 b, float t) { return a + (b - a) * t; }
    static engine::Color Mix(engine::Color a, engine::Color b, float t) {
        return {Mix(a.r, b.r, t), Mix(a.g, b.g, t), Mix(a.b, b.b, t), Mix(a.a, b.a, t)};
    }

    T from_{};
    T to_{};
    float duration_ = 0.0f;
    float elapsed_ = 0.0f;
    engine::Ease ease_ = engine::Ease::Linear;
    bool yoyo_ = false;
    bool running_ = false;
    bool paused_ = false;
};
