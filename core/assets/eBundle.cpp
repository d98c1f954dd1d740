/*
 * Keeps one table that ties each asset group to its name and folder, and answers the lookups in
 * both directions from it. Lookups by group go through RowOf, which uses the enum value as an
 * index, while the lookup by name scans the rows. The table is constant and its views point at
 * string literals, so returned names and folders stay valid for the whole run.
 */
#include "core/assets/eBundle.h"

namespace {

struct BundleRow {
    eBundle bundle;
    std::string_view name;
    std::string_view folder;
};

// The templates folder holds groups 0 to 5.
#define TEMPLATES_FOLDER "Templates/"

// Row order must match the enum values, because RowOf indexes by value and never compares the
// bundle field: Table = 6 has to be the seventh row. A row too few still compiles and leaves an
// empty last entry.
constexpr std::array<BundleRow, eBundleCount> kRows{{
    {eBundle::MapObject, "MapObject", TEMPLATES_FOLDER "Game/MapObject/"},
    {eBundle::Particle, "Particle", TEMPLATES_FOLDER "Particle/"},
    {eBundle::MainUI, "MainUI", TEMPLATES_FOLDER "UI/MainUI/"},
    {eBundle::PopupUI, "PopupUI", TEMPLATES_FOLDER "UI/PopupUI/"},
    {eBundle::PageUI, "PageUI", TEMPLATES_FOLDER "UI/PageUI/"},
    {eBundle::ElementUI, "ElementUI", TEMPLATES_FOLDER "UI/ElementUI/"},
    {eBundle::Table, "Table", "Table/"},
    {eBundle::TextAsset, "TextAsset", "TextAsset/"},
    {eBundle::SpriteAtlas, "SpriteAtlas", "Art/SpriteAtlas/"},
    {eBundle::AlbumAtlas, "AlbumAtlas", "Art/AlbumAtlas/"},
    {eBundle::ArtistAtlas, "ArtistAtlas", "Art/ArtistAtlas/"},
    {eBundle::BgAtlas, "BgAtlas", "Art/BgAtlas/"},
    {eBundle::MapBg, "MapBg", "Art/MapBg/"},
    {eBundle::Character, "Character", "Art/Character/"},
    {eBundle::CharacterHead, "CharacterHead", "Art/CharacterHead/"},
    {eBundle::Festival, "Festival", "Art/Festival/"},
    {eBundle::SearchPointUI, "SearchPointUI", "Art/SearchPointUI/"},
    {eBundle::BuildingUIAtlas, "BuildingUIAtlas", "Art/BuildingUIAtlas/"},
    {eBundle::PlayerHead, "PlayerHead", "Art/PlayerHead/"},
    {eBundle::HuntAreaBg, "HuntAreaBg", "Art/HuntAreaBg/"},
    {eBundle::DialogueGlobalEffect, "DialogueGlobalEffect", "Art/DialogueGlobalEffect/"},
    {eBundle::DialogueShowImage, "DialogueShowImage", "Art/DialogueShowImage/"},
    {eBundle::GameShowImage, "GameShowImage", "Art/GameShowImage/"},
    {eBundle::EventPicture, "EventPicture", "Art/EventPicture/"},
    {eBundle::Tutorial, "Tutorial", "Art/Tutorial/"},
    // No trailing separator: the group is never loaded from by name.
    {eBundle::IAPAtlas, "IAPAtlas", "Art/SpriteAtlas/IAPAtlas"},
    {eBundle::Song, "Song", "Music/Song/"},
    {eBundle::SongPreview, "SongPreview", "Music/SongPreview/"},
    {eBundle::BGM, "BGM", "Music/BGM/"},
    {eBundle::Sound, "Sound", "Music/Sound/"},
    {eBundle::Material, "Material", "Material/"},
}};

#undef TEMPLATES_FOLDER

const BundleRow* RowOf(eBundle bundle) {
    const int index = static_cast<int>(bundle);
    // A cast integer can lie outside the enumeration; null lets the callers answer with an empty
    // view instead of reading past the table.
    if (index < 0 || index >= eBundleCount)
        return nullptr;
    return &kRows[static_cast<size_t>(index)];
}

}  // namespace

const std::array<eBundle, eBundleCount>& AllBundles() {
    // Built from the table on the first call and shared afterwards, so the order is that of the
    // rows.
    static const std::array<eBundle, eBundleCount> bundles = [] {
        std::array<eBundle, eBundleCount> all{};
        for (size_t i = 0; i < kRows.size(); ++i)
            all[i] = kRows[i].bundle;
        return all;
    }();
    return bundles;
}

std::string_view BundleName(eBundle bundle) {
    const BundleRow* row = RowOf(bundle);
    return row != nullptr ? row->name : std::string_view{};
}

std::optional<eBundle> BundleFromName(std::string_view name) {
    // The match is exact and case-sensitive: "Table" gives eBundle::Table, "table" gives nothing.
    for (const BundleRow& row : kRows) {
        if (row.name == name)
            return row.bundle;
    }
    return std::nullopt;
}

std::string_view BundleFolder(eBundle bundle) {
    const BundleRow* row = RowOf(bundle);
    return row != nullptr ? row->folder : std::string_view{};
}

bool IsTemplateBundle(eBundle bundle) {
    // Relies on the template groups being contiguous, 0 to 5: ElementUI (5) passes, Table (6) does
    // not. A template group added outside that range would be missed here.
    const int index = static_cast<int>(bundle);
    return index >= static_cast<int>(eBundle::MapObject) && index <= static_cast<int>(eBundle::ElementUI);
}
