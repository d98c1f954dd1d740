#pragma once

#include "player/services/IPlayerPopups.h"

// A failure goes to the server layer's failure handler and the forced return takes the island's way
// back (UiServices::IslandExit). Until its owner registers it, the level-up popup counts as closed at
// once, logging "[default] ...".
class DefaultPlayerPopups final : public IPlayerPopups {
public:
    engine::Task<void> ShowMapLevelUp(int newLevel, Action hideCallBack) override;
    void DoError(int failCode, const std::string& failMessage, Action repeat, Action continuation) override;
    void ForceBackToLobby() override;
};
