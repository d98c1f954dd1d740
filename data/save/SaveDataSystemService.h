#pragma once

#include <string>

#include "core/services/ISaveDataSystem.h"

// The start-up's way to the live player save: forwards to SaveDataSystem.
class SaveDataSystemService : public ISaveDataSystem {
public:
    engine::Task<void> Load(std::string userID) override;
    void SeedIslandsFromLayouts() override;

    // Puts this service into the core services' save slot (SaveSetup::Register does it at start-up).
    static void Register();
};
