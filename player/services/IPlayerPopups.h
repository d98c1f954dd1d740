#pragma once

#include <functional>
#include <string>

#include "engine/tasks/Task.h"

// The popups and scene changes the player rules open: the island level-up popup (widgets/), the
// failure handlers (net/) and the forced return to the lobby (island/map/). Registered in
// PlayerServices by the player's set-up (PlayerPopupsWithLevelUp).
class IPlayerPopups {
public:
    using Action = std::function<void()>;
    virtual ~IPlayerPopups() = default;

    // Shows the level-up popup with the new level; completes once it is shown. The popup calls
    // hideCallBack (when given) when the player closes it.
    virtual engine::Task<void> ShowMapLevelUp(int newLevel, Action hideCallBack) = 0;
    // The failure handler of the code: 408 offers the repeat, other codes show their notice; the
    // continuation runs when the player gives up.
    virtual void DoError(int failCode, const std::string& failMessage, Action repeat,
                         Action continuation) = 0;
    // Leaves the island for the lobby at once.
    virtual void ForceBackToLobby() = 0;
};
