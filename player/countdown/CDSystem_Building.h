#pragma once

#include "engine/base/Event.h"
#include "player/countdown/CDSystem.h"
#include "player/countdown/CDSystemOwners.h"

// The upgrade of a building map object: the end time of the building's record on the island shown.
class CDSystem_Building : public CDSystem {
public:
    using CDSystem::Init;
    IMapObject_Building* MapObject_Building = nullptr;

    // Stores the owner, wires its three handlers and starts toward the end time.
    void Init(IMapObject_Building& owner);

private:
    engine::ScopedConnection stateChange_;
    engine::ScopedConnection timeChange_;
    engine::ScopedConnection finish_;
};
