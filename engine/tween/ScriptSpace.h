#pragma once

#include <cstdint>

namespace engine {

// The "space" values of the tween script: offsets along the world axes or the object's own.
enum class ScriptSpace : int32_t {
    World = 0,
    Self = 1,
};

}  // namespace engine
