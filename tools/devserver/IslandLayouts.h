#pragma once

#include <filesystem>

// Loads the island layouts of a content folder (TextAsset/MapData_0.json, MapData_1.json, ... up to
// the first one missing) into MapDataSystem, for the island rules of the development server. False
// (with the reason on standard error) when one does not read; the ones before it stay.
class IslandLayouts {
public:
    static constexpr int MaxIslands = 64;
    static bool Load(const std::filesystem::path& contentFolder);
};
