#include "ui/station/ShownLayoutExemptions.h"

#include <array>

namespace {

struct Meant {
    std::string_view screen;
    std::string_view path;
    // The other object's path, or the fault's words.
    std::string_view what;
};

// Each with the reason the screen draws it so.
constexpr std::array kMeant = {
    // An item's count sits on the corner of its frame.
    Meant{"*", "*/TextCount", "*ElementItemFrame*"},
    Meant{"*", "*/TextNeedCount", "*ElementItemFrame*"},
    // The song information's round back button sits on its panel's corner.
    Meant{"MainUI_ChooseMusic", "Content/GroupSongInfo/ButtonBack", "Content/GroupSongInfo/ImagePanel"},
    // A song's unlock shows the difficulty's name below its badge and its level beside it.
    Meant{"PopupUI_RewardSong", "PopupGroup/ImageDifficulty/*", "leaves its panel*"},
    // A production slot's skip button sits on the corner of the slot's item and time strip.
    Meant{"PopupUI_BuildingMake", "*/ButtonSkip", "*/ElementItemFrame1/*"},
    Meant{"PopupUI_BuildingMake", "*/ButtonSkip", "*/ObjectTimeBack/*"},
    // A gem product's bonus badge sits on its picture's corner.
    Meant{"MainUI_IAP", "*/ObjectBonusTips/*", "*/ImageIcon"},
    // A reward's rays glow behind what it shows.
    Meant{"*", "*", "*/ImageRays"},
};

// Faults seen on the game's screens that are not mended yet, each with what shows (none now).
constexpr std::array<Meant, 0> kKnown{};

struct Overlay {
    std::string_view screen;
    std::string_view name;
};

// Panels that open over their screen on request, with a background of their own.
constexpr std::array kOverlays = {
    // the song information over the carousel and the character
    Overlay{"MainUI_ChooseMusic", "GroupSongInfo"},
    // the challenge panel over the work's mini-map, and its outcome stamps over the point it decided
    Overlay{"PopupUI_MissionProgress", "GroupChallengeEvent"},
    Overlay{"PopupUI_MissionProgress", "ImageClear"},
    Overlay{"PopupUI_MissionProgress", "ImageFailed"},
    // the completed stamp over the work's mini-map
    Overlay{"PopupUI_MissionProgress", "GroupCompletedInfo"},
    // a building popup's row states: the level lock, the cover of a row while another product is
    // made, the making tip, the place that buys one more; the reinforcement page's notices
    Overlay{"*", "ObjectBlock"},
    Overlay{"*", "ObjectBlockMake"},
    Overlay{"*", "TipMaking"},
    Overlay{"*", "ButtonAddSpace"},
    Overlay{"*", "ObjectMaxLevel"},
    Overlay{"*", "ObjectHint"},
};

// Glob matching with "*" for any run of characters.
bool Matches(std::string_view pattern, std::string_view text) {
    const size_t star = pattern.find('*');
    if (star == std::string_view::npos)
        return pattern == text;
    if (!text.starts_with(pattern.substr(0, star)))
        return false;
    const std::string_view rest = pattern.substr(star + 1);
    for (size_t from = star; from <= text.size(); ++from) {
        if (Matches(rest, text.substr(from)))
            return true;
    }
    return false;
}

}  // namespace

bool ShownLayoutExemptions::Meant(std::string_view screen, std::string_view path, std::string_view what) {
    for (const ::Meant& meant : kMeant) {
        if (meant.screen != "*" && meant.screen != screen)
            continue;
        if ((Matches(meant.path, path) && Matches(meant.what, what)) ||
            (Matches(meant.path, what) && Matches(meant.what, path)))
            return true;
    }
    return false;
}

bool ShownLayoutExemptions::Known(std::string_view screen, std::string_view path, std::string_view what) {
    for (const ::Meant& known : kKnown) {
        if ((known.screen == "*" || known.screen == screen) && Matches(known.path, path) &&
            Matches(known.what, what))
            return true;
    }
    return false;
}

bool ShownLayoutExemptions::IsOverlay(std::string_view screen, std::string_view name) {
    for (const Overlay& overlay : kOverlays) {
        if ((overlay.screen == "*" || overlay.screen == screen) && overlay.name == name)
            return true;
    }
    return false;
}
