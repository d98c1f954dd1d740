/*
 * Turns a screen size into a scale factor; matching to the reference resolution falls back to 1
 * when a size is not positive.
 */
#include "engine/ui/CanvasScaler.h"

#include <cmath>

#include "engine/base/Mathf.h"

namespace engine::ui {

using namespace Mathf;

void CanvasScaler::SetMatchWidthOrHeight(float match) {
    match_ = Clamp01(match);
}

float CanvasScaler::ScaleFactorFor(Vector2 screenSize) const {
    if (mode_ == Mode::ConstantPixelSize)
        return scaleFactor_;
    if (referenceResolution_.x <= 0.0f || referenceResolution_.y <= 0.0f)
        return 1.0f;
    if (screenSize.x <= 0.0f || screenSize.y <= 0.0f)
        return 1.0f;
    float widthScale = std::log2(screenSize.x / referenceResolution_.x);
    float heightScale = std::log2(screenSize.y / referenceResolution_.y);
    // A 1600 x 600 screen over 800 x 600 gives logs 1 and 0; match 0.5 yields 2^0.5, about 1.41.
    return std::exp2(LerpUnclamped(widthScale, heightScale, match_));
}

}  // namespace engine::ui
