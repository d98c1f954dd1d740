#pragma once

#include "app/AppOptions.h"
#include "engine/core/Engine.h"

namespace brim {

// Starts the engine on the window backend unless --headless was given; on the headless backend when
// no window backend is built in or it cannot start.
class BackendChoice {
public:
    static bool StartEngine(engine::Engine& engine, const AppOptions& options);
};

}  // namespace brim
