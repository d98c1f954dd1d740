#pragma once

#include "engine/base/Event.h"
#include "player/countdown/CDSystem.h"
#include "player/countdown/CDSystemOwners.h"

// The job of a kitchen, read through the workplace rules on the island shown.
class CDSystem_KitchenPlus_Make : public CDSystem {
public:
    using CDSystem::Init;
    IMapObject_WorkPlace* MapObject_Building_KitchenPlus = nullptr;

    // Stores the owner and starts toward the end time.
    void Init(IMapObject_WorkPlace& owner);
};
