/*
 * Fills the MapDataSystem singleton from numbered JSON files, one island per index from 0 up, and
 * sets IsInit only when each file it found was read whole.
 */
#include "tools/devserver/IslandLayouts.h"

#include <iostream>
#include <string>

#include "data/map/MapDataSystem.h"
#include "engine/storage/TextFile.h"

bool IslandLayouts::Load(const std::filesystem::path& contentFolder) {
    MapDataSystem& layouts = MapDataSystem::Instance();
    for (int island = 0; island < MaxIslands; ++island) {
        const std::filesystem::path file =
            contentFolder / "TextAsset" /
            (std::string(MapDataSystem::FilePrefix) + std::to_string(island) + ".json");
        // The first missing number ends the scan without failing: with files 0, 1 and 3, islands 0
        // and 1 load and 3 is not looked at.
        if (!engine::TextFile::Exists(file))
            break;
        const std::optional<std::string> text = engine::TextFile::ReadText(file);
        MapDataParseResult parsed = text ? MapData::Parse(*text, island, std::string())
                                         : MapDataParseResult{std::nullopt, "it cannot be read", {}};
        // A parse can yield a map and still have problems, so having a map is not enough to store
        // it.
        if (!parsed.Whole()) {
            std::cerr << "devserver: the island layout " << file.string()
                      << " does not read: " << (parsed.map ? parsed.problems.front() : parsed.error) << "\n";
            return false;
        }
        layouts.MapDatas.Set(island, std::move(*parsed.map));
    }
    layouts.IsInit = true;
    return true;
}
