#pragma once

#include "engine/tasks/Task.h"

// The island layout documents.
// Implemented by data/ (MapDataSystem), registered in CoreServices at start-up.
class IMapDataSystem {
public:
    virtual ~IMapDataSystem() = default;
    // Loads the layouts once per process; a call during a running load completes with that load.
    virtual engine::Task<void> InitMapData() = 0;
};
