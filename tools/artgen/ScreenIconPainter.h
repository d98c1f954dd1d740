#pragma once

#include <optional>
#include <string_view>

#include "engine/render/Image.h"

namespace artgen {

enum class ScreenIcon {
    RatingBronze,
    RatingSilver,
    RatingGold,
    RatingStar,
    Island,
    Shop,
    Music,
    Settings,
    Lock,
    Announce,
    CorrectionNote,
    HitRing,
    CoinTip,
    IslandPicture1,
    IslandPicture2,
    IslandPicture3,
    Clock,
};

// The pictures of the lobby and settings screens, drawn as what they stand for on a clear
// background: four rating medals (bronze, silver, gold, a violet star), an island with a palm, a shop
// stall, two beamed notes, a gear, a padlock, a bell, a clock, the calibration note and its hit ring, and three
// island views (a green isle, a desert isle, a volcano isle) between sky and sea, and the tip that
// coins were earned (a music coin with a sparkle).
class ScreenIconPainter {
public:
    // The picture a sprite shows ("Rating_0" … "Rating_3", "Icon_Island", "Icon_Shop", "Icon_Music",
    // "Icon_Settings", "Icon_Lock", "Icon_Announce", "Note_Correction", "Hit_Ring", "Icon_CoinTip",
    // "StoryOption1" … "StoryOption3"); nothing for other sprites.
    static std::optional<ScreenIcon> ForSprite(std::string_view spriteName);
    static void PaintInto(engine::Image& image, int x, int y, int size, ScreenIcon icon);
};

}  // namespace artgen
