#pragma once

#include <string>

#include "engine/tasks/Task.h"

// The live player save.
// Implemented by data/ (SaveDataSystem), registered in CoreServices at start-up.
class ISaveDataSystem {
public:
    virtual ~ISaveDataSystem() = default;
    // Loads the locally stored save of the user (a fresh one when none is stored) and makes it live.
    virtual engine::Task<void> Load(std::string userID) = 0;
    // Once the island layouts are loaded: the islands of the live save that were seeded before them get
    // their layout's first records. Nothing to do until a save exists.
    virtual void SeedIslandsFromLayouts() {}
};
