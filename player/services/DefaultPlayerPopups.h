#pragma once

#include "player/services/IPlayerPopups.h"

// A failure goes to the server layer's failure handler. Until their owners register them, the
// level-up popup counts as closed at once and the lobby is loaded as the island would leave for it,
// each logging "[default] ...".
class DefaultPlayerPopups final : public IPlayerPopups {
public:
    engine::Task<void> ShowMapLevelUp(int newLevel, Action hideCallBack) override;
    void DoError(int failCode, const std::string& failMessage, Action repeat, Action continuation) override;
    void ForceBackToLobby() override;
};
