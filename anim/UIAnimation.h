#pragma once

#include <functional>

#include "engine/base/Vector3.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/Tween.h"
#include "engine/tween/TweenEase.h"

namespace engine {
class GameObject;
}
namespace engine::ui {
class CanvasGroup;
class Image;
class Text;
}  // namespace engine::ui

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

    // ---- entrances, exits and moves ----
    // A panel's opacity is its group alpha; an image's and a label's is the alpha of its colour.
    // Scale, opacity and shake tweens belong to the element (Tweens::Kill(&gameObject) stops them,
    // and then no restore or deactivation follows). `ease` defaults to the tweens' default easing.

    // From scale 0 and opacity 0 to scale 1 (with `ease`) and opacity 1.
    static void FadeIn(engine::ui::CanvasGroup& obj, float timer, engine::TweenEase ease = {});
    static void FadeIn(engine::ui::Image& obj, float timer, engine::TweenEase ease = {});
    static void FadeIn(engine::ui::Text& obj, float timer, engine::TweenEase ease = {});
    // To the absolute uniform scale SizeRate while fading out; with CloseReset the element then
    // gets its scale and opacity back and is deactivated.
    static void ZoomOut(engine::ui::CanvasGroup& obj, float SizeRate, float timer, bool CloseReset);
    static void ZoomOut(engine::ui::Image& obj, float SizeRate, float timer, bool CloseReset);
    static void ZoomOut(engine::ui::Text& obj, float SizeRate, float timer, bool CloseReset);
    // Activates the element and lands it from SizeRate times its scale while it fades in with `ease`.
    static void ZoomIn(engine::ui::CanvasGroup& obj, float SizeRate, float timer,
                       engine::TweenEase ease = {});
    static void ZoomIn(engine::ui::Image& obj, float SizeRate, float timer, engine::TweenEase ease = {});
    static void ZoomIn(engine::ui::Text& obj, float SizeRate, float timer, engine::TweenEase ease = {});
    // As ZoomOut, shaking the local position with strength `vibrato` meanwhile.
    static void ShakeZoomOut(engine::ui::CanvasGroup& obj, float SizeRate, float timer, int vibrato,
                             bool CloseReset);
    static void ShakeZoomOut(engine::ui::Image& obj, float SizeRate, float timer, int vibrato,
                             bool CloseReset);
    static void ShakeZoomOut(engine::ui::Text& obj, float SizeRate, float timer, int vibrato,
                             bool CloseReset);
    // Moves along a quadratic Bezier curve with a random bend towards TagetPos, facing the way it
    // goes; the last step carries on along the heading instead of landing exactly on TagetPos.
    // Its driver belongs to no element; it ends silently only when the element is destroyed.
    static void BezierMove(engine::GameObject& obj, engine::Vector3 TagetPos, float timer,
                           Callback callback = nullptr);

    // ---- per-character text effects ----
    // Each sets up a fresh per-character state for the label and runs `callback` once at its end.
    // A text without characters runs `callback` at once and animates nothing. The effects that
    // return their sequence can be stopped through it (the characters stay, no callback); the
    // tweens of every effect stop silently with the label, and Tweens::Kill(&text) stops them all.
    // Intervals and times are seconds; `direction` values as the screens pass them.

    // Each character grows from scale 0 to 1 over `interval`, started interval / 2 apart; the last
    // character first when `direction` is 1, the first otherwise.
    static engine::Sequence TextProIn(engine::ui::Text& text, float interval, int direction,
                                      Callback callback = nullptr);
    // As TextProIn, fading each character from 0 to 1.
    static engine::Sequence TextProFadeIn(engine::ui::Text& text, float Intervals, int Dir,
                                          Callback callback = nullptr);
    // Each character turns in from edge-on (about the horizontal axis for Dir 2 and 3, else the
    // vertical one), started Intervals / 2 apart, the last first for Dir 1 and 3.
    static engine::Sequence TextProFlipIn(engine::ui::Text& text, float Intervals, int Dir,
                                          Callback callback = nullptr);
    // All characters turn in together, each in its own share of Timer (the first slowest for Dir 1
    // and 3, the last slowest otherwise).
    static engine::Sequence TextProFlipInB(engine::ui::Text& text, float Timer, int Dir,
                                           Callback callback = nullptr);
    // Characters spin in from a random angle and scale 0, one every Intervals, each over OutTimer.
    static void TextProRotateIn(engine::ui::Text& text, float OutTimer, float Intervals,
                                Callback callback = nullptr);
    // Characters spin to a random angle and shrink away, one every Intervals, each over OutTimer.
    static void TextProRotateOut(engine::ui::Text& text, float OutTimer, float Intervals,
                                 Callback callback = nullptr);
    // Characters drop in from two font sizes above at scale 3, one every Intervals.
    static void TextProHitIn(engine::ui::Text& text, float Intervals, Callback callback = nullptr);
    // The two halves fly apart, up and outwards by OffsetRate font sizes, growing and fading; the
    // later characters leave first.
    static void TextProHitOut(engine::ui::Text& text, float OutTimer, float Intervals, float OffsetRate,
                              Callback callback = nullptr);
    // Characters slide in from outside towards the middle, the middle one fading in first.
    static void TextProMoveFadeIn(engine::ui::Text& text, float OutTimer, float Intervals,
                                  Callback callback = nullptr);
    // Characters slide outwards from the middle, the outermost fading first; `callback` runs when
    // the middle character has gone.
    static void TextProMoveFadeOut(engine::ui::Text& text, float OutTimer, float Intervals,
                                   Callback callback = nullptr);
    // As TextProHitOut, each character also turning to a random angle.
    static void TextProPopOut(engine::ui::Text& text, float OutTimer, float Intervals, float OffsetRate,
                              Callback callback = nullptr);
};
