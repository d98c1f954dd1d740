#pragma once

namespace engine {

// How a looping tween starts its next cycle.
enum class LoopType {
    Restart,      // jump back to the start value
    Yoyo,         // play the next cycle backwards
    Incremental,  // continue from where the cycle ended, adding the change again
};

}  // namespace engine
