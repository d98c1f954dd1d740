#pragma once

#include <memory>

#include "screens/settings/services/IDeveloperToolPopup.h"
#include "screens/settings/services/IRewardCodes.h"
#include "screens/settings/services/IRhythmSettings.h"

// Where the settings screen finds the services of other subsystems: the rhythm settings, the reward
// codes and the developer tool popup. The executable's composition fills the first two; reading one
// nobody filled stops the program with its name. The developer tool popup stays empty without the
// development tools (its row stays hidden). Null empties a slot; so does an engine reset.
class SettingsScreenServices {
public:
    static std::shared_ptr<IRhythmSettings> RhythmSettings();
    static void SetRhythmSettings(std::shared_ptr<IRhythmSettings> service);

    static std::shared_ptr<IRewardCodes> RewardCodes();
    static void SetRewardCodes(std::shared_ptr<IRewardCodes> service);

    // Null unless the development tools registered it.
    static std::shared_ptr<IDeveloperToolPopup> DeveloperTool();
    static void SetDeveloperTool(std::shared_ptr<IDeveloperToolPopup> popup);

    static void EmptySlots();
};
