#pragma once

#include <array>
#include <functional>
#include <memory>
#include <string>

#include "engine/base/Lifetime.h"

namespace engine {
class Sprite;
}

// The sprites of the screens' own atlas ("ScreenAtlas" of the sprite-atlas group).
class ScreenArt {
public:
    using SpritePtr = std::shared_ptr<const engine::Sprite>;

    static constexpr const char* Atlas = "ScreenAtlas";
    static constexpr const char* IconIsland = "Icon_Island";
    static constexpr const char* IconShop = "Icon_Shop";
    static constexpr const char* IconMusic = "Icon_Music";
    static constexpr const char* IconSettings = "Icon_Settings";
    static constexpr const char* IconLock = "Icon_Lock";
    static constexpr const char* IconAnnounce = "Icon_Announce";
    static constexpr const char* CorrectionNote = "Note_Correction";
    static constexpr const char* HitRing = "Hit_Ring";
    static constexpr const char* IconCoinTip = "Icon_CoinTip";

    // "Rating_0" … "Rating_3", the badges of the four rating bands.
    static std::string RatingBadge(int index);
    // Loads the four badges into `badges` while the owner lives, then runs `done`.
    static void LoadRatingBadges(engine::LifetimeRef owner, std::array<SpritePtr, 4>& badges,
                                 std::function<void()> done);
};
