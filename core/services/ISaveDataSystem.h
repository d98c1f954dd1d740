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
};
