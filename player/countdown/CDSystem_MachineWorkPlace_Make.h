#pragma once

#include "engine/base/Event.h"
#include "player/countdown/CDSystem.h"
#include "player/countdown/CDSystemOwners.h"

// The job of a machine workplace, read through the workplace rules on the island shown.
class CDSystem_MachineWorkPlace_Make : public CDSystem {
public:
    using CDSystem::Init;
    IMapObject_WorkPlace* MapObject_Building_MachineWorkPlace = nullptr;

    // Stores the owner and starts toward the end time.
    void Init(IMapObject_WorkPlace& owner);
};
