#pragma once

#include "engine/base/Vector3.h"
#include "engine/core/Behaviour.h"
#include "rhythm/NoteTween.h"

// An authored animation of its object's local scale and sprite alpha that plays forward when the
// object is enabled and can be told to play backwards (the celebration's exit).
class TweenAnimation : public engine::Behaviour {
public:
    engine::Vector3 FromScale = engine::Vector3::Zero();
    engine::Vector3 ToScale = engine::Vector3::One();
    float FromAlpha = 0.0f;
    float ToAlpha = 1.0f;
    float Duration = 0.3f;
    float Delay = 0.0f;
    engine::Ease Easing = engine::Ease::OutBack;

    void PlayForward();
    void PlayBackwards();
    bool Playing() const { return scale_.Running() || delayLeft_ > 0.0f; }

protected:
    void OnEnable() override;
    void Update() override;

private:
    void Apply(engine::Vector3 scale, float alpha);

    NoteTween<engine::Vector3> scale_;
    NoteTween<float> alpha_;
    float delayLeft_ = 0.0f;
};
