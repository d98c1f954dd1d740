#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "data/map/AreaPointSetting.h"
#include "data/map/AreaSetting.h"
#include "data/map/BuildingSetting.h"
#include "data/map/DramaPointSetting.h"
#include "data/map/GameTaskPointSetting.h"
#include "data/map/HuntAreaSetting.h"
#include "engine/text/JsonField.h"
#include "engine/text/OrderedDictionary.h"

// The layout document of one island: its fixed geography, keyed by element id in layout order.
struct MapData {
    int ID = 0;
    // Version of the editor that last saved the document.
    std::string Version;
    // Background sprite "BG_" + id + ".jpg" of group MapBg.
    int MapBackgroundID = 0;
    engine::OrderedDictionary<int, AreaSetting> AreaSettings;
    engine::OrderedDictionary<int, BuildingSetting> BuildingSettings;
    engine::OrderedDictionary<int, ::HuntAreaSetting> HuntAreaSetting;
    engine::OrderedDictionary<int, DramaPointSetting> DramaPointSettings;
    engine::OrderedDictionary<int, AreaPointSetting> AreaPointSettings;
    engine::OrderedDictionary<int, GameTaskPointSetting> GameTaskPointSettings;

    BRIM_JSON_FIELDS(MapData, ID, Version, MapBackgroundID, AreaSettings, BuildingSettings, HuntAreaSetting,
                     DramaPointSettings, AreaPointSettings, GameTaskPointSettings)

    // Reads a document with member names matched without regard to case; members it leaves out
    // keep their defaults (the island id, the given version). Nothing for text that is not a
    // JSON object. A member of the wrong kind keeps its default and is named in the problems.
    static struct MapDataParseResult Parse(std::string_view text, int islandID, std::string version);
};

struct MapDataParseResult {
    std::optional<MapData> map;
    std::string error;
    // The members that did not read, each with its path ("$.BuildingSettings.3.Pos: expected an
    // object, found string"); the map holds the rest.
    std::vector<std::string> problems;

    // The whole document read.
    bool Whole() const { return map.has_value() && problems.empty(); }
};
