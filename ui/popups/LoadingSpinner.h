#pragma once

#include "engine/core/Behaviour.h"

namespace engine {
class GameObject;
class RectTransform;
}  // namespace engine

// Turns its object 45 degrees clockwise every fifth frame while it is active.
class LoadingSpinner : public engine::Behaviour {
public:
    static constexpr int FrameStep = 5;
    static constexpr float DegreesPerFrame = -9.0f;

    // Fills the group of a net loading popup: the panel colour, and in its centre the turning
    // "ImageLoading" with its mark. Returns the spinner's transform.
    static engine::RectTransform& BuildIn(engine::GameObject& group);

protected:
    void Update() override;
};
