#pragma once

#include "engine/core/Engine.h"

namespace engine {

// What a run asks of its backend.
struct BackendOptions {
    bool headless = false;
    // Headless frames: how long each lasts and how much it varies either way, in milliseconds (0: the
    // headless backend's 1/60 s, no variation).
    double frameMilliseconds = 0.0;
    double frameJitterMilliseconds = 0.0;
    // Headless: the screen's size in pixels (0: the headless backend's 1920 x 1080).
    int screenWidth = 0;
    int screenHeight = 0;
};

// Starts the engine on the window backend unless headless was asked for; on the headless backend when
// no window backend is built in or it cannot start.
class BackendChoice {
public:
    static bool StartEngine(Engine& engine, const BackendOptions& options);
};

}  // namespace engine
