#pragma once

#include "player/countdown/CDSystem.h"
#include "player/countdown/CDSystemOwners.h"

// The refresh of one order slot of a campfire: the slot's refresh end time.
class CDSystem_Campfire : public CDSystem {
public:
    using CDSystem::Init;
    IMapObject_BuildingRecord* MapObject_Building_Campfire = nullptr;
    int Index = 0;

    // Stores the owner and the slot and starts toward the slot's end; a slot the board lacks leaves the
    // countdown as it was.
    void Init(IMapObject_BuildingRecord& owner, int index);
};
