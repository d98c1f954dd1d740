#pragma once

#include "core/services/ISaveDataSystem.h"

#include <string>

// Until the player save exists: nothing is stored, so there is nothing to load.
class DefaultSaveDataSystem : public ISaveDataSystem {
public:
    engine::Task<void> Load(std::string userID) override;
};
