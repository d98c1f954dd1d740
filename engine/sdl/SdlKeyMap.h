#pragma once

#include "engine/core/KeyCode.h"

namespace engine {

// SDL scancodes (physical key positions) to the keys the game reads. Android's back button and
// the browser-back key arrive as Escape, the back key.
class SdlKeyMap {
public:
    // KeyCode::None for keys the game does not read.
    static KeyCode FromScancode(int scancode);
    // The first scancode read as `key`; 0 (SDL_SCANCODE_UNKNOWN) for none.
    static int ToScancode(KeyCode key);
};

}  // namespace engine
