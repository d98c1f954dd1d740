#pragma once

#include "engine/base/Event.h"
#include "player/countdown/CDSystem.h"
#include "player/countdown/CDSystemOwners.h"

// The exploration of an area map object: its record's end time.
class CDSystem_AreaExplore : public CDSystem {
public:
    using CDSystem::Init;
    IMapObject_Area* MapObject_Area = nullptr;

    // Stores the owner, wires its three handlers and starts toward the end time.
    void Init(IMapObject_Area& owner);

private:
    engine::ScopedConnection stateChange_;
    engine::ScopedConnection timeChange_;
    engine::ScopedConnection finish_;
};
