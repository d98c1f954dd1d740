#pragma once

#include <functional>
#include <memory>
#include <type_traits>
#include <utility>

#include "engine/base/Vector3.h"
#include "engine/tween/DriverTween.h"
#include "engine/tween/OffsetTween.h"
#include "engine/tween/TweenBlocks.h"
#include "engine/tween/TweenHandle.h"
#include "engine/tween/Tweens.h"
#include "engine/tween/ValueTween.h"

namespace engine {

// A handle to one tween. Tweens start running on the next update after they are made.
//   Tween::To([&] { return alpha; }, [&](float v) { alpha = v; }, 0.0f, 0.5f).SetEase(Ease::OutSine);
class Tween : public TweenHandle<Tween> {
public:
    Tween() = default;

    // Tweens the value behind getter/setter to `end` over `duration` seconds. Works for float, int,
    // Vector2, Vector3, Color and any type with a TweenValueTraits.
    template <typename Getter, typename Setter>
    static Tween To(Getter getter, Setter setter, std::decay_t<std::invoke_result_t<Getter&>> end,
                    float duration) {
        using T = std::decay_t<std::invoke_result_t<Getter&>>;
        return Start(MakeTweenCore<ValueTween<T, Getter, Setter>>(std::move(getter), std::move(setter), end),
                     duration);
    }

    // A free driver from `from` to `to`, handing each step to `onValue` (number count-ups, custom curves).
    template <typename T>
    static Tween Value(T from, T to, float duration, std::function<void(T)> onValue) {
        return Start(MakeTweenCore<DriverTween<T>>(from, to, std::move(onValue)), duration);
    }
    static Tween Count(int from, int to, float duration, std::function<void(int)> onValue) {
        return Value<int>(from, to, duration, std::move(onValue));
    }
    static Tween Count(float from, float to, float duration, std::function<void(float)> onValue) {
        return Value<float>(from, to, duration, std::move(onValue));
    }

    // Adds an offset that depends on progress to the value found at the start.
    template <typename T>
    static Tween Offset(std::function<T()> getter, std::function<void(T)> setter,
                        std::function<T(float)> offset, float duration) {
        auto core = MakeTweenCore<OffsetTween<T>>(std::move(getter), std::move(setter), std::move(offset));
        core->Configure().ease = Ease::Linear;
        return Start(std::move(core), duration);
    }

    // A random shake that ends where it began; `vibrato` is shakes per second, `randomness` in degrees.
    static Tween Shake(std::function<Vector3()> getter, std::function<void(Vector3)> setter, float duration,
                       Vector3 strength, int vibrato = 10, float randomness = 90.0f, bool fadeOut = true);
    // A spring-like wobble along `punch` that ends where it began; `elasticity` 0..1 scales the swing back.
    static Tween Punch(std::function<Vector3()> getter, std::function<void(Vector3)> setter, float duration,
                       Vector3 punch, int vibrato = 10, float elasticity = 1.0f);

    // Starts at `end` (set at once) and runs back to the value found now.
    Tween& From(bool relative = false);

    // For engine modules that run their own TweenCore kinds.
    static Tween Start(std::shared_ptr<TweenCore> core, float duration);

private:
    explicit Tween(std::weak_ptr<TweenCore> core) : TweenHandle<Tween>(std::move(core)) {}
};

}  // namespace engine
