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
    static constexpr const char* IconStoryBook = "Icon_StoryBook";
    static constexpr const char* IconStoryLock = "Icon_StoryLock";
    static constexpr const char* IconUnknown = "Icon_Unknown";
    // The island's heads-up screens.
    static constexpr const char* IconStorage = "Icon_Storage";
    static constexpr const char* IconLevel = "Icon_Level";
    static constexpr const char* IconCharacters = "Icon_Characters";
    static constexpr const char* IconWork = "Icon_Work";
    static constexpr const char* IconMissions = "Icon_Missions";
    static constexpr const char* IconTreasure = "Icon_Treasure";
    static constexpr const char* IconHome = "Icon_Home";
    static constexpr const char* IconAdd = "Icon_Add";
    static constexpr const char* IconReset = "Icon_Reset";
    // The claim button of a player mission: in progress, claimable, claimed.
    static constexpr const char* ClaimProgress = "Claim_Progress";
    static constexpr const char* ClaimReady = "Claim_Ready";
    static constexpr const char* ClaimDone = "Claim_Done";
    // The seals of a search point cleared and failed.
    static constexpr const char* TagCleared = "Tag_Cleared";
    static constexpr const char* TagFailed = "Tag_Failed";

    // "Rating_0" … "Rating_3", the badges of the four rating bands.
    static std::string RatingBadge(int index);
    // Loads the four badges into `badges` while the owner lives, then runs `done`.
    static void LoadRatingBadges(engine::LifetimeRef owner, std::array<SpritePtr, 4>& badges,
                                 std::function<void()> done);
    // Loads one sprite of the atlas while the owner lives and hands it over (null when missing).
    static void Load(engine::LifetimeRef owner, std::string sprite, std::function<void(SpritePtr)> done);
};
