#include "tools/artgen/ArtList.h"

#include <cstdio>

namespace artgen {
namespace {

std::string Padded(int value, int digits) {
    char text[32];
    std::snprintf(text, sizeof text, "%0*d", digits, value);
    return text;
}

}  // namespace

std::vector<PictureSpec> ArtList::Pictures() {
    // Every picture of the asset groups is drawn by a painter of its own: the songs' covers and their
    // default (AlbumCoverPainter), the singers, characters, heads and avatars (PortraitPainter,
    // FigurePainter), the lobby's backgrounds and the songs' pictures (SceneryPainter), the island
    // backgrounds (IslandArtPainter), the festivals (FestivalPainter), the search points
    // (SearchPointPainter), the building, exploration and hunting pictures (BuildingScenePainter,
    // CharacterArtPainter, HuntIconPainter, MissionArtPainter), the dialogues' pictures (StoryArtPainter) and
    // the tutorials' pages (IslandTutorialPainter, TutorialPainter).
    return {};
}

std::vector<AtlasSpec> ArtList::Atlases() {
    AtlasSpec items{"ItemAtlas", 96, {}};
    for (int id = 100000; id <= 100009; ++id)
        items.sprites.push_back("Item_" + Padded(id, 6));
    // Item 1 stands for the island's experience in reward lists.
    items.sprites.push_back("Item_" + Padded(1, 6));
    for (int id = 200001; id <= 200018; ++id)
        items.sprites.push_back("Item_" + Padded(id, 6));
    for (int id = 400001; id <= 400004; ++id)
        items.sprites.push_back("Item_" + Padded(id, 6));
    // The things the shop's gift packs hold besides currencies.
    for (int id : {200011, 300001, 400001})
        items.sprites.push_back("Item_" + Padded(id, 6));
    for (int id = 300001; id <= 300003; ++id)
        items.sprites.push_back("Item_" + Padded(id, 6));
    for (int id = 400001; id <= 400004; ++id)
        items.sprites.push_back("Item_" + Padded(id, 6));
    return {
        items,
        {"SpriteAtlas", 96, {"Item_Def", "Frame_Common", "Icon_Lock", "Icon_New"}},
        {"SkillAtlas",
         96,
         {"Skill_1", "Skill_2", "Skill_3", "Skill_4", "Skill_5", "Skill_6", "Skill_7", "Skill_8"}},
        {"ResearchAtlas", 96, {"Research_1", "Research_2", "Research_3"}},
        {"StoryOptionAtlas", 256, {"Option_1", "Option_2", "StoryOption1", "StoryOption2", "StoryOption3"}},
        {"ScreenAtlas", 128, {"Rating_0",      "Rating_1",       "Rating_2",        "Rating_3",
                              "Icon_Island",   "Icon_Shop",      "Icon_Music",      "Icon_Settings",
                              "Icon_Lock",     "Icon_Announce",  "Note_Correction", "Hit_Ring",
                              "Icon_CoinTip",  "Icon_StoryBook", "Icon_StoryLock",  "Icon_Unknown",
                              "Icon_Storage",  "Icon_Level",     "Icon_Characters", "Icon_Work",
                              "Icon_Missions", "Icon_Treasure",  "Icon_Home",       "Icon_Add",
                              "Icon_Reset",    "Claim_Progress", "Claim_Ready",     "Claim_Done",
                              "Icon_Clock",    "Tag_Cleared",    "Tag_Failed"}},
        {"IconAtlas",
         96,
         {"TypeGround", "TypeWater", "TypeSky", "TypeLegend", "TypeMachine", "TypePlant", "TypeOre",
          "TypeTreasure"}},
        {"AccountAtlas",
         128,
         {"ShowPW_Masked", "ShowPW_Visible", "Bind_Off", "Bind_On", "Icon_Email", "Icon_Apple", "Icon_Guest",
          "Icon_Account"}},
    };
}

std::vector<std::string> ArtList::EmptyFolders() {
    return {"Table",
            "TextAsset",
            "Music/Song",
            "Music/SongPreview",
            "Music/BGM",
            "Music/Sound",
            "Art/DialogueGlobalEffect"};
}

}  // namespace artgen
