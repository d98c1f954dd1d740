#include "tools/artgen/ArtList.h"

#include <cstdio>

namespace artgen {
namespace {

// Default sprites are grey, so a fallback is easy to tell on screen.
constexpr engine::Color32 kDefaultGrey{112, 112, 120, 255};

struct Kind {
    std::string folder;
    int width;
    int height;
    Shape shape;
};

void Add(std::vector<PictureSpec>& list, const Kind& kind, const std::string& name, const char* extension,
         bool isDefault = false) {
    Placeholder placeholder;
    placeholder.label = name;
    placeholder.width = kind.width;
    placeholder.height = kind.height;
    placeholder.shape = kind.shape;
    placeholder.color = isDefault ? kDefaultGrey : PlaceholderPainter::ColorFor(name);
    list.push_back({kind.folder + name + extension, placeholder});
}

std::string Padded(int value, int digits) {
    char text[32];
    std::snprintf(text, sizeof text, "%0*d", digits, value);
    return text;
}

}  // namespace

std::vector<PictureSpec> ArtList::Pictures() {
    std::vector<PictureSpec> list;
    const Kind album{"Art/AlbumAtlas/", 256, 256, Shape::Circle};
    // The songs' own covers come from AlbumCoverPainter.
    Add(list, album, "AlbumAtlasDef", ".jpg", true);

    const Kind artist{"Art/ArtistAtlas/", 256, 256, Shape::Ring};
    Add(list, artist, "ArtistAtlasDef", ".png", true);
    for (int id = 1; id <= 3; ++id)
        Add(list, artist, "ArtistAtlas" + Padded(id, 2), ".png");

    // The lobby's backgrounds come from SceneryPainter.

    // The island backgrounds come from IslandArtPainter.

    // The characters, their heads and the player's avatars come from PortraitPainter; the shop's
    // characters and avatars from FigurePainter.

    // The festivals' pictures and icon come from FestivalPainter.

    // The search points' kind pictures come from SearchPointPainter.

    const Kind building{"Art/BuildingUIAtlas/", 256, 160, Shape::Square};
    // The exploration picture comes from CharacterArtPainter.
    // The buildings' pictures come from BuildingPainter.
    // The hunting grounds' pictures come from HuntIconPainter.
    for (int id = 0; id <= 1; ++id)
        Add(list, building, "Collect_" + std::to_string(id), ".png");

    // The hunting grounds' wide pictures come from MissionArtPainter.

    Add(list, {"Art/DialogueGlobalEffect/", 128, 128, Shape::Ring}, "Fog", ".png");
    Add(list, {"Art/DialogueShowImage/", 320, 240, Shape::Circle}, "ShowImage_0", ".png");
    // The songs' pictures (showObj01) come from SceneryPainter.
    Add(list, {"Art/EventPicture/", 480, 270, Shape::Square}, "Event_0", ".jpg");

    // Island tutorials come per language ("", "_en", "_cn", "_jp"); the game tutorial's pages, without a
    // suffix, come from TutorialPainter.
    const Kind tutorial{"Art/Tutorial/", 480, 270, Shape::Square};
    for (int id : {1, 2, 3, 4, 7}) {
        for (int page = 1; page <= 2; ++page) {
            for (const char* suffix : {"", "_en", "_cn", "_jp"})
                Add(list, tutorial, "T" + std::to_string(id) + "_" + std::to_string(page) + suffix, ".png");
        }
    }
    return list;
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
        {"ScreenAtlas",
         128,
         {"Rating_0",        "Rating_1",      "Rating_2",      "Rating_3",        "Icon_Island",
          "Icon_Shop",       "Icon_Music",    "Icon_Settings", "Icon_Lock",       "Icon_Announce",
          "Note_Correction", "Hit_Ring",      "Icon_CoinTip",  "Icon_StoryBook",  "Icon_StoryLock",
          "Icon_Unknown",    "Icon_Storage",  "Icon_Level",    "Icon_Characters", "Icon_Work",
          "Icon_Missions",   "Icon_Treasure", "Icon_Home",     "Icon_Add",        "Icon_Reset",
          "Claim_Progress",  "Claim_Ready",   "Claim_Done",    "Icon_Clock"}},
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
    return {"Table", "TextAsset", "Music/Song", "Music/SongPreview", "Music/BGM", "Music/Sound"};
}

}  // namespace artgen
