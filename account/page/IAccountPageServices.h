#pragma once

#include <string>

#include "core/services/ServerAPIResult.h"
#include "engine/tasks/Task.h"

// What the account page needs of higher folders: the avatar picker and the avatar change (player
// profile), the platform's leaderboards and achievements, and the clipboard (DesktopAccountPageServices,
// with the missions' MissionAccountPageServices over it).
class IAccountPageServices {
public:
    virtual ~IAccountPageServices() = default;
    // The picker opened at the current head; completes with the head chosen (or the current one when the
    // player left it).
    virtual engine::Task<int> ChoosePlayerHead(int currentHeadId) = 0;
    virtual engine::Task<ServerAPIResult> SetPlayerHead(int headId, bool isRepeatApi) = 0;
    virtual void ShowLeaderboardUI() = 0;
    virtual void ShowAchievementsUI() = 0;
    // Puts the text on the device's clipboard; false when it did not take it.
    virtual bool SetClipboardText(const std::string& text) = 0;
};
