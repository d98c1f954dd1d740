#pragma once

#include <optional>
#include <string_view>

#include "engine/render/Image.h"

namespace artgen {

enum class HudIcon {
    StoryBook,
    StoryLock,
    Unknown,
    Storage,
    Level,
    Characters,
    Work,
    Missions,
    Treasure,
    Home,
    Add,
    Reset,
    TagCleared,
    TagFailed,
    ClaimProgress,
    ClaimReady,
    ClaimDone,
    TypeGround,
    TypeWater,
    TypeSky,
    TypeLegend,
    TypeMachine,
    TypePlant,
    TypeOre,
    TypeTreasure,
};

// The pictures of the island's heads-up screens, the player missions and the profile, drawn as what
// they stand for: an open story book and a padlocked one, a question-mark silhouette, a wooden crate,
// a level star, two crew heads, a hammer, a ticked scroll, a treasure chest, a house, a bold plus, circling
// arrows, the seals of a cleared (green, a tick) and a failed (red, a cross) search point, three claim plates
// (grey hourglass, glowing gift, green tick), and the eight terrain marks of the hunting points (a hill, a
// wave, a cloud, a crowned gem, a cog, a leaf, an ore lump, a chest).
class HudIconPainter {
public:
    // "Icon_StoryBook", "Icon_StoryLock", "Icon_Unknown", "Icon_Storage", "Icon_Level", "Icon_Characters",
    // "Icon_Work", "Icon_Missions", "Icon_Treasure", "Icon_Home", "Icon_Add", "Icon_Reset", "Tag_Cleared",
    // "Tag_Failed", "Claim_Progress", "Claim_Ready", "Claim_Done", "TypeGround" … "TypeTreasure"; nothing for
    // other sprites.
    static std::optional<HudIcon> ForSprite(std::string_view spriteName);
    static void PaintInto(engine::Image& image, int x, int y, int size, HudIcon icon);
};

}  // namespace artgen
