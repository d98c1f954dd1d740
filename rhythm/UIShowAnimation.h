#pragma once

#include "engine/base/Vector3.h"
#include "engine/core/Behaviour.h"
#include "engine/tween/Ease.h"

// An authored show animation of a UI element: its scale and the alpha of its canvas group run from
// the "from" values to the "to" values each time the element is enabled, and back on PlayBackward.
class UIShowAnimation : public engine::Behaviour {
public:
    engine::Vector3 FromScale{0.8f, 0.8f, 1.0f};
    engine::Vector3 ToScale = engine::Vector3::One();
    float FromAlpha = 0.0f;
    float ToAlpha = 1.0f;
    float Duration = 0.3f;
    float Delay = 0.0f;
    engine::Ease Easing = engine::Ease::OutBack;

    void PlayForward();
    void PlayBackward();

protected:
    void OnEnable() override;

private:
    void Run(engine::Vector3 scale, float alpha, float delay);
};
