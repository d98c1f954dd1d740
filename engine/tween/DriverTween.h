#pragma once

#include <functional>
#include <utility>

#include "engine/tween/TweenCore.h"
#include "engine/tween/TweenValueTraits.h"

namespace engine {

// Runs a value from a start to an end and hands every step to a function; nothing is read back.
template <typename T>
class DriverTween : public TweenCore {
public:
    using Traits = TweenValueTraits<T>;
    DriverTween(T from, T to, std::function<void(T)> onValue)
        : from_(from), to_(to), onValue_(std::move(onValue)) {}

protected:
    void ApplyValue(float eased, int increments) override {
        if (!onValue_)
            return;
        if (increments == 0 && eased == 1.0f) {
            onValue_(to_);
        } else if (increments == 0 && eased == 0.0f) {
            onValue_(from_);
        } else {
            onValue_(Traits::Interpolate(from_, to_, static_cast<float>(increments) + eased));
        }
    }

private:
    T from_;
    T to_;
    std::function<void(T)> onValue_;
};

}  // namespace engine
