#pragma once

#include <memory>

#include "missions/achievements/SocialManager.h"
#include "ui/services/ILobbyServices.h"

// The lobby's start with the missions subsystem's own: the player missions start (every entry) and the
// story chapters are reported to the platform; the rest goes to what served it before.
class MissionLobbyServices final : public ILobbyServices {
public:
    MissionLobbyServices(std::shared_ptr<ILobbyServices> others, std::shared_ptr<SocialManager> social)
        : others_(std::move(others)), social_(std::move(social)) {}

    void CharacterStaminaInit() override { others_->CharacterStaminaInit(); }
    void PlayerMissionInit() override;
    void ReportProgress_StoryClear() override { social_->ReportProgress_StoryClear(); }

private:
    std::shared_ptr<ILobbyServices> others_;
    std::shared_ptr<SocialManager> social_;
};
