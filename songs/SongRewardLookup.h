#pragma once

#include <optional>

#include "widgets/popups/IPopupRules.h"

// A catalogue song as the reward and unlock popups show it; nothing for an id the catalogue lacks.
class SongRewardLookup {
public:
    static std::optional<RewardSongData> Find(int songID);
};
