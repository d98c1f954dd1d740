#pragma once

#include "engine/base/Vector2.h"
#include "engine/core/Behaviour.h"

namespace engine::ui {

// Sets the scale factor of the canvas on the same object from the screen size.
//   ConstantPixelSize:   the given scale factor.
//   ScaleWithScreenSize: the screen is matched to the reference resolution; `match` 0 follows the
//                        width, 1 the height, values between blend the two on a log scale.
class CanvasScaler : public Behaviour {
public:
    enum class Mode { ConstantPixelSize, ScaleWithScreenSize };

    Mode GetMode() const { return mode_; }
    void SetMode(Mode mode) { mode_ = mode; }
    float ScaleFactor() const { return scaleFactor_; }
    void SetScaleFactor(float scale) { scaleFactor_ = scale > 0.0f ? scale : 1.0f; }
    Vector2 ReferenceResolution() const { return referenceResolution_; }
    void SetReferenceResolution(Vector2 resolution) { referenceResolution_ = resolution; }
    float MatchWidthOrHeight() const { return match_; }
    void SetMatchWidthOrHeight(float match);

    // The scale factor for a screen of this size.
    float ScaleFactorFor(Vector2 screenSize) const;

private:
    Mode mode_ = Mode::ScaleWithScreenSize;
    float scaleFactor_ = 1.0f;
    Vector2 referenceResolution_{800.0f, 600.0f};
    float match_ = 0.0f;
};

}  // namespace engine::ui
