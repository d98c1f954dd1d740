#pragma once

#include <memory>

#include "screens/settings/services/IDeveloperToolPopup.h"
#include "screens/settings/services/IRewardCodes.h"
#include "screens/settings/services/IRhythmSettings.h"

// Where the settings screen finds the services of subsystems built later. The rhythm settings default
// to the preference store and the sound-effect player; the reward codes default to a logged refusal;
// the developer tool popup has no default (its row stays hidden). Null puts the default back; so does
// an engine reset.
class SettingsScreenServices {
public:
    static std::shared_ptr<IRhythmSettings> RhythmSettings();
    static void SetRhythmSettings(std::shared_ptr<IRhythmSettings> service);

    static std::shared_ptr<IRewardCodes> RewardCodes();
    static void SetRewardCodes(std::shared_ptr<IRewardCodes> service);

    // Null unless the development tools registered it.
    static std::shared_ptr<IDeveloperToolPopup> DeveloperTool();
    static void SetDeveloperTool(std::shared_ptr<IDeveloperToolPopup> popup);

    static void ResetToDefaults();
};
