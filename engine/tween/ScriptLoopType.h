#pragma once

#include <cstdint>

namespace engine {

// The "looptype" values of the tween script.
enum class ScriptLoopType : int32_t {
    None = 0,
    Loop = 1,
    PingPong = 2,
};

}  // namespace engine
