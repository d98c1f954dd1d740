/*
 * Moves a value between two ends and hands it to a setter at each step. Startup reads the start
 * from the getter, while ApplyFrom makes the current value the end instead.
 */
#pragma once

#include <functional>
#include <utility>

#include "engine/tween/TweenCore.h"
#include "engine/tween/TweenValueTraits.h"

namespace engine {

// Tweens a value read and written through a getter and a setter (held as they are given).
template <typename T, typename Getter = std::function<T()>, typename Setter = std::function<void(T)>>
class ValueTween : public TweenCore {
public:
    using Traits = TweenValueTraits<T>;

    ValueTween(Getter getter, Setter setter, T end)
        : getter_(std::move(getter)), setter_(std::move(setter)), end_(end) {}

    void ApplyFrom(bool relative) override {
        if (Started())
            return;
        T current = getter_();
        // With current 10 and end_ 4, a relative call runs from 14 back to 10, a plain one from 4
        // to 10.
        start_ = relative ? Traits::Add(current, end_) : end_;
        end_ = current;
        MarkStartupDone();
        setter_(start_);
    }

protected:
    void Startup() override {
        start_ = getter_();
        if (Get().relative)
            end_ = Traits::Add(start_, end_);
    }

    void ApplyValue(float eased, int increments) override {
        // The ends are set exactly, without the rounding of start + (end - start).
        if (increments == 0 && eased == 1.0f) {
            setter_(end_);
        } else if (increments == 0 && eased == 0.0f) {
            setter_(start_);
        } else {
            // Increments 2 and eased 0.5 on 0 to 10 give 25.
            setter_(Traits::Interpolate(start_, end_, static_cast<float>(increments) + eased));
        }
    }

private:
    Getter getter_;
    Setter setter_;
    T start_{};
    T end_;
};

}  // namespace engine
