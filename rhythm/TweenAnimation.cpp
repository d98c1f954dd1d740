/*
 * Runs two tweens side by side on one object, scale with the chosen easing and sprite alpha
 * linearly. A play call loads both, then Update steps them each frame and writes out whatever they
 * report. The delay countdown holds back just the forward run.
 */
#include "rhythm/TweenAnimation.h"

#include "engine/base/Time.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/SpriteRenderer.h"

void TweenAnimation::OnEnable() {
    PlayForward();
}

void TweenAnimation::PlayForward() {
    delayLeft_ = Delay;
    // Shows the start pose at once, so a delayed run waits in it and not in the pose left by the
    // last run.
    Apply(FromScale, FromAlpha);
    scale_.Start(FromScale, ToScale, Duration, Easing);
    alpha_.Start(FromAlpha, ToAlpha, Duration, engine::Ease::Linear);
    if (Delay > 0.0f) {
        scale_.Pause();
        alpha_.Pause();
    }
}

void TweenAnimation::PlayBackwards() {
    // Dropping the delay and starting from the current scale and alpha lets an exit cut into an
    // unfinished entrance without a jump.
    delayLeft_ = 0.0f;
    const engine::Vector3 scale = GetTransform().LocalScale();
    scale_.Start(scale, FromScale, Duration, engine::Ease::InBack);
    float alpha = ToAlpha;
    if (auto* sprite = GetGameObject().GetComponent<engine::SpriteRenderer>())
        alpha = sprite->GetColor().a;
    alpha_.Start(alpha, FromAlpha, Duration, engine::Ease::Linear);
}

void TweenAnimation::Apply(engine::Vector3 scale, float alpha) {
    GetTransform().SetLocalScale(scale);
    if (auto* sprite = GetGameObject().GetComponent<engine::SpriteRenderer>())
        sprite->SetColor(sprite->GetColor().WithAlpha(alpha));
}

void TweenAnimation::Update() {
    const float seconds = engine::Time::DeltaTime();
    if (delayLeft_ > 0.0f) {
        delayLeft_ -= seconds;
        if (delayLeft_ > 0.0f)
            return;
        scale_.Resume();
        alpha_.Resume();
    }
    engine::Vector3 scale = GetTransform().LocalScale();
    float alpha = 0.0f;
    const bool scaled = scale_.Step(seconds, scale);
    const bool faded = alpha_.Step(seconds, alpha);
    if (scaled)
        GetTransform().SetLocalScale(scale);
    if (faded) {
        if (auto* sprite = GetGameObject().GetComponent<engine::SpriteRenderer>())
            sprite->SetColor(sprite->GetColor().WithAlpha(alpha));
    }
}
