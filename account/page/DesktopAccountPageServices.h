#pragma once

#include <string>

#include "account/page/IAccountPageServices.h"

// The account page's services on the desktop: the avatar picker registered with AccountPageServices,
// the avatar changed through the player-profile manager, and the copied text put on the device's
// clipboard through the engine. The platform's leaderboard and achievement screens are the missions'
// (MissionAccountPageServices, registered over these): reached here, they stop the program.
class DesktopAccountPageServices final : public IAccountPageServices {
public:
    engine::Task<int> ChoosePlayerHead(int currentHeadId) override;
    engine::Task<ServerAPIResult> SetPlayerHead(int headId, bool isRepeatApi) override;
    void ShowLeaderboardUI() override;
    void ShowAchievementsUI() override;
    bool SetClipboardText(const std::string& text) override;
};
