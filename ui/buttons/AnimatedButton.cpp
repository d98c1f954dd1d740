/*
 * Decides which pointer input counts as a press or a click, and plays the scale and colour
 * animations that answer it. Input passes through FireDown, FireClick and FireIfNormal, which
 * check MyStatus, and for presses and clicks the timers, before invoking an event list. SetIsDown
 * drives the shrink of a held button. Clicking holds that feedback back while a click animation
 * runs, and MyStatus shuts input off once a hide begins. Awake has to run first, because the
 * animations work from the rest scale and colour it records.
 */
#include "ui/buttons/AnimatedButton.h"

#include <utility>

#include "engine/base/Platform.h"
#include "engine/base/Time.h"
#include "engine/core/GameObject.h"
#include "engine/tween/ScriptEase.h"
#include "engine/tween/TransformTween.h"
#include "engine/tween/Tweens.h"
#include "ui/buttons/ClickCurveTween.h"

using engine::Color;
using engine::Ease;
using engine::Tween;
using engine::Vector2;
using engine::Vector3;

void AnimatedButton::Awake() {
    // Replaces the constructor's value; a screen 1000 pixels high gives a range of 40.
    ClickRange = static_cast<float>(engine::Platform::ScreenHeight() / ClickRangeDivisor);
    OriginalScale = GetTransform().LocalScale();
    // Must precede HasGraphic and GetColor, which depend on the graphic found here.
    FindGraphic();
    if (HasGraphic())
        OriginalColor = GetColor();
}

void AnimatedButton::SetIsDown(bool down) {
    if (down == isDown_)
        return;
    if (MyStatus == Status::Normal) {
        isDown_ = down;
        // isDown_ is kept even while Clicking, but no tween starts, so the press feedback doesn't
        // disturb the click animation.
        if (AutoDown && !Clicking) {
            if (down)
                ToDown();
            else
                ToRecover();
        }
    } else if (!down) {
        // Without this a button closed while held would keep true, and the first press after
        // reopening would be dropped as an equal value.
        isDown_ = false;
    }
}

float AnimatedButton::Now() {
    return static_cast<float>(engine::Time::RealtimeSinceStartup());
}

bool AnimatedButton::DownAllowed(float now) const {
    // The comparison is strict, so even with ClickReloadTime 0 a second down at the same time
    // value is refused.
    return MyStatus == Status::Normal && now > DownReloadTimer + ClickReloadTime;
}

bool AnimatedButton::ClickAllowed(float now, Vector2 pointer) const {
    // With ClickMaxTime 0.5 and a press at 10.0, a click at 10.4 passes the time limit and one at
    // 10.5 does not. A movement of exactly ClickRange is refused too.
    return MyStatus == Status::Normal && (now < ClickTimer + ClickMaxTime || ClickMaxTime <= 0.0f) &&
           now > ClickReloadTimer + ClickReloadTime && Vector2::Distance(ClickStartPos, pointer) < ClickRange;
}

void AnimatedButton::PlayAutoClick() {
    // The status is read again because a listener that just ran may have started a hide, whose
    // scale tween UIClick2 would kill.
    if (AutoClick && MyStatus == Status::Normal)
        UIClick2(AutoClickTime, AutoClickScaleX, AutoClickScaleY);
}

void AnimatedButton::FireDown(ButtonEvent& list, bool live, Vector2 pointer) {
    const float now = Now();
    if (live && DownAllowed(now)) {
        // Stamped before the listeners run, so one that leads back here at the same time value is
        // refused.
        DownReloadTimer = now;
        list.Invoke();
        PlayAutoClick();
    }
    // Recorded for refused presses too, since ClickAllowed measures from the latest press. The
    // time was read before the listeners ran, so what they take counts towards ClickMaxTime.
    ClickTimer = now;
    ClickStartPos = pointer;
}

void AnimatedButton::FireClick(ButtonEvent& list, bool live, Vector2 pointer) {
    const float now = Now();
    if (!live || !ClickAllowed(now, pointer))
        return;
    ClickReloadTimer = now;
    list.Invoke();
    PlayAutoClick();
}

void AnimatedButton::FireIfNormal(ButtonEvent& list, bool live) {
    if (live && MyStatus == Status::Normal)
        list.Invoke();
}

// ---- tween helpers ----

void AnimatedButton::KillScaleTweens() {
    // A click animation stopped before its end would never run ClickEnd and would keep the press
    // feedback off for good.
    const bool clickInterrupted = clickTween_.IsActive();
    engine::Tweens::Kill(&GetGameObject());
    if (clickInterrupted)
        Clicking = false;
}

void AnimatedButton::KillOwnTweens() {
    engine::Tweens::Kill(this);
}

Tween AnimatedButton::ScaleTo(Vector3 to, float time, Ease ease) {
    return engine::TransformTween::Scale(GetGameObject(), to, time).SetEase(ease);
}

Tween AnimatedButton::ColorTween(Color to, float time, Ease ease) {
    // The tween is keyed to this button so that KillOwnTweens finds it, and tied to Lifetime()
    // because both functions capture this.
    return Tween::To([this] { return GetColor(); }, [this](Color c) { ColorValueSet(c); }, to, time)
        .SetEase(ease)
        .SetTarget(this, Lifetime());
}

std::function<void()> AnimatedButton::Guarded(std::function<void()> action) {
    // Lifetime() is captured by value, so the check can still be made after the button itself is
    // gone.
    return [alive = Lifetime(), action = std::move(action)] {
        if (alive.Alive() && action)
            action();
    };
}

void AnimatedButton::Deactivate() {
    GetGameObject().SetActive(false);
}

// ---- colour steps ----

void AnimatedButton::TweenColorSet(Ease ease, Color from, Color to, float time) {
    if (!HasGraphic())
        return;
    // Set first because the tween reads its starting colour through GetColor.
    ColorValueSet(from);
    ColorTween(to, time, ease);
}

void AnimatedButton::TweenColorToSet(float alpha, float time, Ease ease, std::function<void()> onComplete) {
    if (!HasGraphic()) {
        // Nothing to fade, but what follows the fade (a hide) still comes after its time.
        Tween::Value<float>(0.0f, 1.0f, time, {})
            .SetTarget(this, Lifetime())
            .OnComplete(std::move(onComplete));
        return;
    }
    // Only alpha changes: a button dimmed to OffColor fades out from grey.
    ColorTween(GetColor().WithAlpha(alpha), time, ease).OnComplete(std::move(onComplete));
}

void AnimatedButton::TweenColorToSet(Color to, float time, Ease ease) {
    if (HasGraphic())
        ColorTween(to, time, ease);
}

// ---- animation operations ----

void AnimatedButton::show() {
    GetGameObject().SetActive(true);
    // Colour and scale stay as the last animation left them; UIRest_NoAct restores both.
    MyStatus = Status::Normal;
}

void AnimatedButton::UIFadeOut() {
    // Closed before the fade starts, so no event fires while the button is still visible.
    MyStatus = Status::Close;
    KillOwnTweens();
    TweenColorToSet(0.0f, AnimTime, Ease::OutQuad, Guarded([this] { Deactivate(); }));
}

void AnimatedButton::UIZoomOut(float time) {
    MyStatus = Status::Close;
    KillOwnTweens();
    ScaleTo(OriginalScale * 2.0f, time, Ease::InQuad);
    TweenColorToSet(0.0f, time, Ease::Linear, Guarded([this] { Deactivate(); }));
}

void AnimatedButton::UIFadeIn() {
    // Stops a fade-out still running, whose completion would otherwise deactivate the button after
    // it came back.
    KillOwnTweens();
    MyStatus = Status::Normal;
    TweenColorSet(Ease::OutQuad, FadeInFrom, OriginalColor, AnimTime);
}

void AnimatedButton::UIOn(float OnSize) {
    if (UIOnKillsScaleTweens())
        KillScaleTweens();
    // Scales from the recorded rest size, not the current one, so repeated calls don't add up:
    // OnSize 1.3 gives 1.3 times OriginalScale each time.
    ScaleTo(OriginalScale * OnSize, AnimTime, Ease::InOutBack);
    TweenColorToSet(OriginalColor, AnimTime, Ease::InOutSine);
}

void AnimatedButton::UIOn_NoAction(float OnSize) {
    GetTransform().SetLocalScale(OriginalScale * OnSize);
    if (HasGraphic())
        ColorValueSet(OriginalColor);
}

void AnimatedButton::UIOff(float OffSize) {
    KillScaleTweens();
    ScaleTo(OriginalScale * OffSize, AnimTime, Ease::InOutBack);
    TweenColorToSet(OffColor, AnimTime, Ease::InOutSine);
}

void AnimatedButton::UIOff_NoAction(float OffSize) {
    GetTransform().SetLocalScale(OriginalScale * OffSize);
    if (HasGraphic() && GreysAtOnce())
        ColorValueSet(OffColor);
}

void AnimatedButton::UIRest() {
    KillScaleTweens();
    ScaleTo(OriginalScale, AnimTime, Ease::OutQuad);
    TweenColorToSet(OriginalColor, AnimTime, Ease::OutQuad);
}

void AnimatedButton::UIRest_NoAct() {
    GetTransform().SetLocalScale(OriginalScale);
    if (HasGraphic())
        ColorValueSet(OriginalColor);
}

void AnimatedButton::BeginClick(Vector3 pressScale, float time, Ease ease) {
    // Has to come before ClickStart: stopping an earlier click animation clears Clicking, which
    // would then stay false during the new one.
    KillScaleTweens();
    ClickStart();
    // The first of two legs: UIReScale follows and ends in ClickEnd, so Clicking stays true
    // throughout. UIClick(0.15) takes 0.15 + 0.3 = 0.45 seconds in all.
    clickTween_ = ScaleTo(pressScale, time, ease).OnComplete(Guarded([this] { UIReScale(); }));
}

void AnimatedButton::UIClick(float time) {
    BeginClick(OriginalScale * 1.15f, time, Ease::OutBack);
}

void AnimatedButton::UIClick(float time, float ClickScale_x, float ClickScale_y) {
    BeginClick({OriginalScale.x * ClickScale_x, OriginalScale.y * ClickScale_y, OriginalScale.z}, time,
               Ease::OutBack);
}

void AnimatedButton::UIClick(float time, float ClickScale) {
    UIClick(time, ClickScale, ClickScale);
}

void AnimatedButton::UIClick1(float time, float ClickScale) {
    KillScaleTweens();
    ClickStart();
    // One curve-driven tween covers the whole animation, so its completion calls ClickEnd
    // directly, without the UIReScale leg.
    clickTween_ = ClickCurveTween::Play(GetGameObject(), OriginalScale, {ClickScale, ClickScale, ClickScale},
                                        time, ClickCurveTween::OfEaseType(engine::ScriptEase::Click1),
                                        Guarded([this] { ClickEnd(); }));
}

void AnimatedButton::UIClick1(float time, float ClickScale_x, float ClickScale_y) {
    KillScaleTweens();
    ClickStart();
    clickTween_ = ClickCurveTween::Play(GetGameObject(), OriginalScale, {ClickScale_x, ClickScale_y, 0.0f},
                                        time, ClickCurveTween::OfEaseType(engine::ScriptEase::Click1),
                                        Guarded([this] { ClickEnd(); }));
}

void AnimatedButton::UIClick2(float time, float ClickScale) {
    KillScaleTweens();
    ClickStart();
    clickTween_ = ClickCurveTween::Play(GetGameObject(), OriginalScale, {ClickScale, ClickScale, ClickScale},
                                        time, ClickCurveTween::OfEaseType(engine::ScriptEase::Click2),
                                        Guarded([this] { ClickEnd(); }));
}

void AnimatedButton::UIClick2(float time, float ClickScale_x, float ClickScale_y) {
    KillScaleTweens();
    ClickStart();
    clickTween_ = ClickCurveTween::Play(GetGameObject(), OriginalScale, {ClickScale_x, ClickScale_y, 0.0f},
                                        time, ClickCurveTween::OfEaseType(engine::ScriptEase::Click2),
                                        Guarded([this] { ClickEnd(); }));
}

void AnimatedButton::ReScale(Ease ease) {
    // Kept in clickTween_ so that KillScaleTweens also notices a click interrupted on its way back
    // and clears Clicking.
    clickTween_ = ScaleTo(OriginalScale, AnimTime, ease).OnComplete(Guarded([this] { ClickEnd(); }));
}

void AnimatedButton::UIReScale() {
    ReScale(Ease::OutQuad);
}

void AnimatedButton::UIReScale1() {
    ReScale(Ease::OutBack);
}

void AnimatedButton::UIReScale2() {
    ReScale(Ease::OutBack);
}

void AnimatedButton::ToDown() {
    // SetIsDown avoids calling this during a click animation; a direct call cuts that animation
    // short, and KillScaleTweens then clears Clicking.
    KillScaleTweens();
    ScaleTo(OriginalScale * DownRate, AnimTime, Ease::OutBack);
}

void AnimatedButton::ToRecover() {
    KillScaleTweens();
    ScaleTo(OriginalScale, AnimTime, Ease::OutQuad);
}

void AnimatedButton::ClickStart() {
    // SetIsDown tests this flag; if it stayed false, a press or release would start its own scale
    // tween and kill the click animation.
    Clicking = true;
}

void AnimatedButton::ClickEnd() {
    Clicking = false;
}

void AnimatedButton::ActiveOff() {
    // Leaves MyStatus alone, unlike the fades, so a Normal button takes input again as soon as its
    // object is reactivated.
    GetGameObject().SetActive(false);
}
