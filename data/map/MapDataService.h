#pragma once

#include "core/services/IMapDataSystem.h"

// The start-up's way into MapDataSystem::InitMapData.
class MapDataService : public IMapDataSystem {
public:
    // Never fails: a broken layout document is logged by the loader, and the islands from it on
    // have no layout (a later call tries again).
    engine::Task<void> InitMapData() override;

    // Puts this service into CoreServices' layout slot.
    static void Register();
};
