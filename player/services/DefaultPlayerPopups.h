#pragma once

#include "player/services/IPlayerPopups.h"

// Until the popups exist: the level-up popup counts as closed at once, a failure runs its
// continuation, the lobby is loaded as the island would leave for it. Each logs "[default] ...".
class DefaultPlayerPopups final : public IPlayerPopups {
public:
    engine::Task<void> ShowMapLevelUp(int newLevel, Action hideCallBack) override;
    void DoError(int failCode, const std::string& failMessage, Action repeat, Action continuation) override;
    void ForceBackToLobby() override;
};
