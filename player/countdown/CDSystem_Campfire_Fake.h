#pragma once

#include "data/save/model/BuildingValueStateData.h"
#include "player/countdown/CDSystem.h"

// The refresh of one order slot in the campfire popup's copy of the building.
class CDSystem_Campfire_Fake : public CDSystem {
public:
    using CDSystem::Init;
    BuildingValueStateData* BuildingValueStateData_ = nullptr;
    int Index = 0;

    // A slot the copy lacks leaves the countdown as it was.
    void Init(BuildingValueStateData& building, int index);
};
