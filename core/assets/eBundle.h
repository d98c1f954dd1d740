#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>

// The asset groups. A member's name is the label every asset of the group carries in the catalogue
// and the first half of every cache key of the group.
enum class eBundle {
    MapObject = 0,
    Particle = 1,
    MainUI = 2,
    PopupUI = 3,
    PageUI = 4,
    ElementUI = 5,
    Table = 6,
    TextAsset = 7,
    SpriteAtlas = 8,
    AlbumAtlas = 9,
    ArtistAtlas = 10,
    BgAtlas = 11,
    MapBg = 12,
    Character = 13,
    CharacterHead = 14,
    Festival = 15,
    SearchPointUI = 16,
    BuildingUIAtlas = 17,
    PlayerHead = 18,
    HuntAreaBg = 19,
    DialogueGlobalEffect = 20,
    DialogueShowImage = 21,
    GameShowImage = 22,
    EventPicture = 23,
    Tutorial = 24,
    IAPAtlas = 25,
    Song = 26,
    SongPreview = 27,
    BGM = 28,
    Sound = 29,
    Material = 30,
};

inline constexpr int eBundleCount = 31;

// Every group in declaration order.
const std::array<eBundle, eBundleCount>& AllBundles();
// The member's name ("MapObject"); "" for a value outside the enumeration.
std::string_view BundleName(eBundle bundle);
std::optional<eBundle> BundleFromName(std::string_view name);
// The group's folder below the catalogue root ("Art/BgAtlas/"); "" for a value outside the enumeration.
std::string_view BundleFolder(eBundle bundle);
// The groups whose assets are object templates (cloned, not loaded as files).
bool IsTemplateBundle(eBundle bundle);
