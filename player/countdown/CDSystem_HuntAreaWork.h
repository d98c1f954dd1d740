#pragma once

#include "engine/base/Event.h"
#include "player/countdown/CDSystem.h"
#include "player/countdown/CDSystemOwners.h"

// The hunt of a hunting-area marker: its mission's end time.
class CDSystem_HuntAreaWork : public CDSystem {
public:
    using CDSystem::Init;
    IMapObject_Mission* MapObject_HuntArea = nullptr;

    // Stores the owner, wires its three handlers and starts toward the end time.
    void Init(IMapObject_Mission& owner);

private:
    engine::ScopedConnection stateChange_;
    engine::ScopedConnection timeChange_;
    engine::ScopedConnection finish_;
};
