#pragma once

#include <functional>
#include <utility>

#include "engine/tween/TweenCore.h"
#include "engine/tween/TweenValueTraits.h"

namespace engine {

// Tweens a value read and written through a getter and a setter.
template <typename T>
class ValueTween : public TweenCore {
public:
    using Getter = std::function<T()>;
    using Setter = std::function<void(T)>;
    using Traits = TweenValueTraits<T>;

    ValueTween(Getter getter, Setter setter, T end) : getter_(std::move(getter)), setter_(std::move(setter)), end_(end) {}

    void ApplyFrom(bool relative) override {
        if (Started()) return;
        T current = getter_();
        start_ = relative ? Traits::Add(current, end_) : end_;
        end_ = current;
        MarkStartupDone();
        setter_(start_);
    }

protected:
    void Startup() override {
        start_ = getter_();
        if (Get().relative) end_ = Traits::Add(start_, end_);
    }

    void ApplyValue(float eased, int increments) override {
        if (increments == 0 && eased == 1.0f) {
            setter_(end_);
        } else if (increments == 0 && eased == 0.0f) {
            setter_(start_);
        } else {
            setter_(Traits::Interpolate(start_, end_, static_cast<float>(increments) + eased));
        }
    }

private:
    Getter getter_;
    Setter setter_;
    T start_{};
    T end_;
};

// Runs a value from a start to an end and hands every step to a function; nothing is read back.
template <typename T>
class DriverTween : public TweenCore {
public:
    using Traits = TweenValueTraits<T>;
    DriverTween(T from, T to, std::function<void(T)> onValue)
        : from_(from), to_(to), onValue_(std::move(onValue)) {}

protected:
    void ApplyValue(float eased, int increments) override {
        if (!onValue_) return;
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

// Adds an offset that depends on progress (a shake, a punch, a path) to a value captured at the start.
template <typename T>
class OffsetTween : public TweenCore {
public:
    using Getter = std::function<T()>;
    using Setter = std::function<void(T)>;
    using Offset = std::function<T(float progress)>;

    OffsetTween(Getter getter, Setter setter, Offset offset)
        : getter_(std::move(getter)), setter_(std::move(setter)), offset_(std::move(offset)) {}

protected:
    void Startup() override { origin_ = getter_(); }
    void ApplyValue(float eased, int increments) override {
        (void)increments;
        setter_(TweenValueTraits<T>::Add(origin_, offset_(eased)));
    }

private:
    Getter getter_;
    Setter setter_;
    Offset offset_;
    T origin_{};
};

}  // namespace engine
