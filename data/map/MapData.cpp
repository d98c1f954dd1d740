/*
 * Turns layout text into a MapData. Text that is not a JSON object stops with an error, while
 * members that do not read are only collected as problems.
 */
#include "data/map/MapData.h"

#include "engine/text/JsonText.h"

namespace {

// An element whose document leaves out its id takes the key it is stored under.
template <typename Map>
void GiveKeysAsIds(Map& elements) {
    for (auto& [key, element] : elements) {
        // Under key 7, an element with ID 0 becomes 7 and one with ID 9 keeps 9.
        if (element.ID == 0)
            element.ID = key;
    }
}

}  // namespace

MapDataParseResult MapData::Parse(std::string_view text, int islandID, std::string version) {
    MapDataParseResult result;
    std::string error;
    auto json = engine::JsonText::Parse(text, &error);
    if (!json || !json->is_object()) {
        result.error = json ? "the layout is not a JSON object" : error;
        return result;
    }
    MapData map;
    // Set before the read, so an ID or Version in the document replaces them.
    map.ID = islandID;
    map.Version = std::move(version);
    engine::JsonReadOptions options;
    options.caseInsensitiveMembers = true;
    engine::JsonReadContext context(options);
    engine::JsonText::FromJson(*json, map, context);
    GiveKeysAsIds(map.AreaSettings);
    GiveKeysAsIds(map.BuildingSettings);
    GiveKeysAsIds(map.HuntAreaSetting);
    GiveKeysAsIds(map.DramaPointSettings);
    GiveKeysAsIds(map.AreaPointSettings);
    GiveKeysAsIds(map.GameTaskPointSettings);
    // Search points sit one level deeper, inside each hunt area, and need their own pass.
    for (auto& [key, hunt] : map.HuntAreaSetting)
        GiveKeysAsIds(hunt.AreaSearchPointDatas);
    result.map = std::move(map);
    result.problems = context.Problems();
    return result;
}
