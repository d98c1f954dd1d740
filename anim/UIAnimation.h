#pragma once

#include <functional>

#include "engine/base/Vector3.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/Tween.h"

namespace engine {
class GameObject;
}
namespace engine::ui {
class Text;
}

// Stateless animation recipes for UI elements, run on the engine's tweens.
//
// Press recipes: the element scales to its press scale over Timer / 2, then springs back. The press
// tween (and the scale-back of the Click family) belongs to the element: it is keyed under the
// GameObject like every TransformTween, so engine::Tweens::Kill(&obj) stops the recipe there without
// its callback. The 0.3 s release driver of the Click1 and Click2 families belongs to no element; it
// runs to its end (it only stops, silently, when the element is destroyed). Each recipe returns its
// press tween, which is no longer active once the press is over.
class UIAnimation {
public:
    using Callback = std::function<void()>;

    // Out-back press to org × Rate over Timer / 2, out-quad back to org over Timer / 2.
    static engine::Tween Click_N(engine::GameObject& obj, engine::Vector3 org, float Rate, float Timer,
                                 Callback callback = nullptr);
    static engine::Tween Click_N(engine::GameObject& obj, engine::Vector3 org, engine::Vector3 Rate,
                                 float Timer, Callback callback = nullptr);
    // As Click_N with the rest scale (1, 1, 1).
    static engine::Tween Click(engine::GameObject& obj, float Rate, float Timer, Callback callback = nullptr);
    static engine::Tween Click(engine::GameObject& obj, engine::Vector3 Rate, float Timer,
                               Callback callback = nullptr);

    // Out-sine press to org × Rate over Timer / 2, then 0.3 s of org × EaseClick1(Rate, 1, t).
    static engine::Tween Click1_N(engine::GameObject& obj, engine::Vector3 org, float Rate, float Timer,
                                  Callback callback = nullptr);
    static engine::Tween Click1_N(engine::GameObject& obj, engine::Vector3 org, engine::Vector3 Rate,
                                  float Timer, Callback callback = nullptr);
    static engine::Tween Click1(engine::GameObject& obj, float Rate, float Timer,
                                Callback callback = nullptr);
    static engine::Tween Click1(engine::GameObject& obj, engine::Vector3 Rate, float Timer,
                                Callback callback = nullptr);

    // Out-sine press to org × Rate over Timer / 2, then 0.3 s of org × EaseClick2(Rate, 1, t).
    static engine::Tween Click2_N(engine::GameObject& obj, engine::Vector3 org, float Rate, float Timer,
                                  Callback callback = nullptr);
    static engine::Tween Click2_N(engine::GameObject& obj, engine::Vector3 org, engine::Vector3 Rate,
                                  float Timer, Callback callback = nullptr);
    static engine::Tween Click2(engine::GameObject& obj, float Rate, float Timer,
                                Callback callback = nullptr);
    static engine::Tween Click2(engine::GameObject& obj, engine::Vector3 Rate, float Timer,
                                Callback callback = nullptr);

    // Click curves of (start, end, value); value runs 0..1, the result is start at 0 and end at 1.
    // One overshoot.
    static float EaseClick1(float start, float end, float value);
    static engine::Vector3 EaseClick1(engine::Vector3 start, engine::Vector3 end, float value);
    // Overshoot, undershoot, settle.
    static float EaseClick2(float start, float end, float value);
    static engine::Vector3 EaseClick2(engine::Vector3 start, engine::Vector3 end, float value);
    // Two overshoots.
    static float EaseClick3(float start, float end, float value);
    static engine::Vector3 EaseClick3(engine::Vector3 start, engine::Vector3 end, float value);

    // Types the label's characters in: each grows from scale 0 to 1 over `interval`, started
    // interval / 2 apart; the last character first when `direction` is 1, the first otherwise.
    // `callback` runs at the end; killing the returned sequence stops the effect without it. A text
    // without characters runs `callback` at once and returns an empty handle.
    static engine::Sequence TextProIn(engine::ui::Text& text, float interval, int direction,
                                      Callback callback = nullptr);
};
