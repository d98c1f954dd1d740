#pragma once

#include "engine/tween/Ease.h"

namespace engine {

// Pure easing functions over progress t in [0, 1].
class Easing {
public:
    static float Evaluate(Ease ease, float t);

    static float InPower(float t, int power);
    static float OutPower(float t, int power);
    static float InOutPower(float t, int power);
    static float OutBounce(float t);
};

}  // namespace engine
