#pragma once

#include "engine/base/Event.h"
#include "player/countdown/CDSystem.h"
#include "player/countdown/CDSystemOwners.h"

// The work of a mission-point marker (which makes one and does not start it).
class CDSystem_MissionPointWork : public CDSystem {
public:
    using CDSystem::Init;
    IMapObject_Mission* MapObject_MissionPoint = nullptr;

    // Stores the owner, wires its three handlers and starts toward the end time.
    void Init(IMapObject_Mission& owner);

private:
    engine::ScopedConnection stateChange_;
    engine::ScopedConnection timeChange_;
    engine::ScopedConnection finish_;
};
