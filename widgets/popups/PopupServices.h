#pragma once

#include <functional>
#include <memory>
#include <optional>

#include "widgets/popups/IPopupRules.h"

// Where the popups of the common widgets find the rules of the subsystems above them. The slot holds
// DefaultPopupRules until the game registers its own at start-up; null puts the default back, and so
// does an engine reset.
class PopupServices {
public:
    static std::shared_ptr<IPopupRules> Rules();
    static void SetRules(std::shared_ptr<IPopupRules> service);

    // The song catalogue's answer for the unlock popups, whoever holds the rules (the default rules
    // ask it); empty until the catalogue registers.
    using SongLookup = std::function<std::optional<RewardSongData>(int songID)>;
    static const SongLookup& Songs();
    static void SetSongs(SongLookup lookup);
};
