#pragma once

#include <functional>
#include <memory>
#include <optional>

#include "widgets/popups/IPopupRules.h"

// Where the popups of the common widgets find the rules of the subsystems above them. The executable's
// composition fills the slot; reading it empty stops the program with its name. Null empties it; so
// does an engine reset.
class PopupServices {
public:
    static std::shared_ptr<IPopupRules> Rules();
    static void SetRules(std::shared_ptr<IPopupRules> service);

    // The song catalogue's answer for the unlock popups, whoever holds the rules (PopupRulesBase asks
    // it); a slot the catalogue fills, and reading it before stops the program with its name.
    using SongLookup = std::function<std::optional<RewardSongData>(int songID)>;
    static const SongLookup& Songs();
    // Whether the catalogue filled it (for rules that answer no song without one).
    static bool HasSongs();
    static void SetSongs(SongLookup lookup);
};
