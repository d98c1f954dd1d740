#pragma once

#include <cstdint>

// What a track of the tween component does with its settings record. `Form` is the start value of
// a tween, `To` its target.
enum class TweenStyle : int32_t {
    Addition = 0,
    To = 1,
    Form = 2,
    FormTo = 3,
    Shake = 4,
    By = 5,
    SlowShake = 6,
};
