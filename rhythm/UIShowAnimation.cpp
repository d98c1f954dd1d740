/*
 * Runs an element's scale and alpha between two ends; both directions go through Run, which first
 * kills the tweens still working on them.
 */
#include "rhythm/UIShowAnimation.h"

#include "engine/core/GameObject.h"
#include "engine/tween/TransformTween.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/UiTweens.h"

void UIShowAnimation::OnEnable() {
    PlayForward();
}

void UIShowAnimation::PlayForward() {
    // Written at once, so the element already has its starting look while the delay passes.
    GetTransform().SetLocalScale(FromScale);
    if (auto* group = GetComponent<engine::ui::CanvasGroup>())
        group->SetAlpha(FromAlpha);
    Run(ToScale, ToAlpha, Delay);
}

void UIShowAnimation::PlayBackward() {
    // Starts from the current values, so it can turn back an unfinished show.
    Run(FromScale, FromAlpha, 0.0f);
}

void UIShowAnimation::Run(engine::Vector3 scale, float alpha, float delay) {
    engine::GameObject& object = GetGameObject();
    engine::Tweens::Kill(&object);
    engine::TransformTween::Scale(object, scale, Duration).SetEase(Easing).SetDelay(delay);
    if (auto* group = GetComponent<engine::ui::CanvasGroup>()) {
        engine::Tweens::Kill(group);
        engine::ui::UiTweens::FadeTo(*group, alpha, Duration).SetDelay(delay);
    }
}
