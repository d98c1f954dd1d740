#pragma once

#include "ui/services/IIslandExit.h"

// The island's forced way back as the scene controller takes it (MainGameSystem::ForceBackToLobby).
class MainGameIslandExit final : public IIslandExit {
public:
    void ForceBackToLobby() override;
};
