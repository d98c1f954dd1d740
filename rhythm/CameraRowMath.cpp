/*
 * Integer folding of whole-degree angles, with no state kept.
 */
#include "rhythm/CameraRowMath.h"

#include <cstdlib>

float CameraRowMath::Height(int angle) {
    const int r = std::abs(angle % 180);
    const int h = r <= 90 ? r : 180 - r;
    return RestHeight + 0.5f * static_cast<float>(h);
}

// Roll 100 folds to 10 and gives -15; roll 200 leaves 20, lies past the half turn and gives +30.
float CameraRowMath::Shift(int angle) {
    const int q = angle % 180;
    const int qq = q < 91 ? q : q - 90;
    const int s0 = qq % 90;
    const int s = std::abs(angle % 360) <= 180 ? s0 : -s0;
    return -1.5f * static_cast<float>(s);
}

float CameraRowMath::FieldOfView(float ratio, float sceneFieldOfView) {
    if (ratio < WideRatio)
        return (WideRatio - ratio) * 15.0f / 0.44444442f + 60.0f;
    return sceneFieldOfView;
}
