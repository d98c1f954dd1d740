#pragma once

#include "engine/base/Event.h"
#include "player/countdown/CDSystem.h"
#include "player/countdown/CDSystemOwners.h"

// The current product of a production building; the owner adds its own finish listener.
class CDSystem_BuildingMake : public CDSystem {
public:
    using CDSystem::Init;
    IMapObject_BuildingRecord* MapObject_Building_Make = nullptr;

    // Stores the owner and starts toward the end time.
    void Init(IMapObject_BuildingRecord& owner);
};
