#pragma once

#include <string>
#include <vector>

#include "data/map/AreaSearchPointData.h"
#include "data/map/eCharacterAttributeType.h"
#include "engine/base/Vector2.h"
#include "engine/text/JsonField.h"
#include "engine/text/OrderedDictionary.h"

// A hunting area: available once its area is unlocked.
struct HuntAreaSetting {
    // Shown duration of one mission of a hunt.
    static constexpr int SecondsPerMission = 900;

    int ID = 0;
    int AreaID = 0;
    // Index of the marker picture in the island scene.
    int IconID = 0;
    engine::Vector2 Pos{0.0f, 0.0f};
    eCharacterAttributeType AdvantageAttribute = eCharacterAttributeType::Strength;
    int DefaultMissionCount = 0;
    int CostStamina = 0;
    // Key: search-point id.
    engine::OrderedDictionary<int, AreaSearchPointData> AreaSearchPointDatas;
    std::vector<std::string> ChooseEventIDList;
    // Not placed on the island map.
    bool Hide = false;

    BRIM_JSON_FIELDS(HuntAreaSetting, ID, AreaID, IconID, Pos, AdvantageAttribute, DefaultMissionCount,
                     CostStamina, AreaSearchPointDatas, ChooseEventIDList, Hide)
};
