#pragma once

#include <memory>
#include <string>
#include <utility>

#include "engine/tween/TweenCore.h"
#include "engine/tween/Tweens.h"

namespace engine {

class SequenceCore;

// The calls shared by Tween and Sequence handles. A handle observes its tween: once the tween has
// been killed (or has completed and been cleaned up) every call does nothing and queries read false.
template <typename Self>
class TweenHandle {
public:
    TweenHandle() = default;

    bool IsActive() const {
        auto core = core_.lock();
        return core && !core->Killed();
    }
    bool IsPlaying() const {
        auto core = core_.lock();
        return core && core->IsPlaying();
    }
    bool IsComplete() const {
        auto core = core_.lock();
        return core && core->Completed();
    }
    float Elapsed() const {
        auto core = core_.lock();
        return core ? core->Elapsed() : 0.0f;
    }
    float Duration() const {
        auto core = core_.lock();
        return core ? core->Get().duration : 0.0f;
    }
    int CompletedLoops() const {
        auto core = core_.lock();
        return core ? core->CompletedLoops() : 0;
    }

    Self& SetEase(TweenEase ease) {
        return Edit([&](auto& s) { s.ease = std::move(ease); });
    }
    Self& SetEase(EaseFunction function) { return SetEase(TweenEase(std::move(function))); }
    Self& SetEase(AnimationCurve curve) { return SetEase(TweenEase(std::move(curve))); }
    Self& SetDelay(float seconds) {
        return Edit([&](auto& s) { s.delay = seconds < 0.0f ? 0.0f : seconds; });
    }
    // count -1 loops without end; a count of 0 plays once.
    Self& SetLoops(int count, LoopType type = LoopType::Restart) {
        return Edit([&](auto& s) {
            s.loops = count < 0 ? -1 : (count == 0 ? 1 : count);
            s.loopType = type;
        });
    }
    // Unscaled tweens run on real frame time, ignoring the time scale.
    Self& SetUpdate(bool unscaled) {
        return Edit([&](auto& s) { s.unscaled = unscaled; });
    }
    // The end value is an offset from the start value.
    Self& SetRelative(bool relative = true) {
        return Edit([&](auto& s) { s.relative = relative; });
    }
    // Without auto-kill a finished tween stays (paused at its end) until killed.
    Self& SetAutoKill(bool autoKill) {
        return Edit([&](auto& s) { s.autoKill = autoKill; });
    }
    // The key groups tweens for Tweens::Kill/Pause/Play/IsTweening; the lifetime kills the tween
    // silently once its owner is gone.
    Self& SetTarget(const void* key) {
        if (auto core = core_.lock())
            Tweens::SetTarget(*core, key);
        return static_cast<Self&>(*this);
    }
    Self& SetTarget(LifetimeRef lifetime) {
        return Edit([&](auto& s) { s.targetLifetime = std::move(lifetime); });
    }
    Self& SetTarget(const void* key, LifetimeRef lifetime) {
        return SetTarget(key).SetTarget(std::move(lifetime));
    }
    Self& SetId(std::string id) {
        return Edit([&](auto& s) { s.id = std::move(id); });
    }

    Self& OnStart(TweenCore::Callback callback) {
        return Edit([&](auto& s) { s.onStart = std::move(callback); });
    }
    Self& OnUpdate(TweenCore::Callback callback) {
        return Edit([&](auto& s) { s.onUpdate = std::move(callback); });
    }
    Self& OnStepComplete(TweenCore::Callback callback) {
        return Edit([&](auto& s) { s.onStepComplete = std::move(callback); });
    }
    // Runs once when the last cycle ends; never for a tween without end.
    Self& OnComplete(TweenCore::Callback callback) {
        return Edit([&](auto& s) { s.onComplete = std::move(callback); });
    }
    Self& OnKill(TweenCore::Callback callback) {
        return Edit([&](auto& s) { s.onKill = std::move(callback); });
    }

    void Pause() {
        Call([](TweenCore& c) { c.Pause(); });
    }
    void Play() {
        Call([](TweenCore& c) { c.Play(); });
    }
    void Restart() {
        Call([](TweenCore& c) { c.Restart(); });
    }
    void Complete() {
        Call([](TweenCore& c) { c.Complete(); });
    }
    // Without completion no OnComplete runs; with it the tween jumps to its end and completes first.
    void Kill(bool complete = false) {
        Call([complete](TweenCore& c) { c.Kill(complete); });
    }

protected:
    explicit TweenHandle(std::weak_ptr<TweenCore> core) : core_(std::move(core)) {}
    std::shared_ptr<TweenCore> Lock() const { return core_.lock(); }

private:
    friend class Sequence;

    template <typename Change>
    Self& Edit(Change&& change) {
        if (auto core = core_.lock())
            change(core->Configure());
        return static_cast<Self&>(*this);
    }
    template <typename Action>
    void Call(Action&& action) {
        if (auto core = core_.lock())
            action(*core);  // the lock keeps it alive through its callbacks
    }

    std::weak_ptr<TweenCore> core_;
};

}  // namespace engine
