#pragma once

#include "engine/base/Event.h"
#include "player/countdown/CDSystem.h"
#include "player/countdown/CDSystemOwners.h"

// The current product in the production popup's copy of the building.
class CDSystem_BuildingMake_Fake : public CDSystem {
public:
    using CDSystem::Init;
    BuildingValueStateData* BuildingValueStateData_ = nullptr;

    // Stores the owner and starts toward the end time.
    void Init(BuildingValueStateData& building);
};
