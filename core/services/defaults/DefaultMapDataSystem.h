#pragma once

#include "core/services/IMapDataSystem.h"

// Until the island layouts exist: there is nothing to load.
class DefaultMapDataSystem : public IMapDataSystem {
public:
    engine::Task<void> InitMapData() override;
};
