#pragma once

#include "core/services/IMapDataSystem.h"

// The start-up's way into MapDataSystem::InitMapData.
class MapDataService : public IMapDataSystem {
public:
    engine::Task<void> InitMapData() override;

    // Puts this service into CoreServices' layout slot.
    static void Register();
};
