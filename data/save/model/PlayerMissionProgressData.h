/*
 * Counts progress towards one condition, identified by a number and a text sub-id; condition 3
 * with sub-id "12" is kept in SaveData under the key "3_12".
 */
#pragma once

#include <string>

#include "engine/text/JsonField.h"

// Progress of one achievement condition.
struct PlayerMissionProgressData {
    int ConditionID = 0;
    std::string ConditionSubID;
    int Progress = 0;

    PlayerMissionProgressData() = default;
    PlayerMissionProgressData(int conditionID, std::string conditionSubID)
        : ConditionID(conditionID), ConditionSubID(std::move(conditionSubID)) {}

    bool operator==(const PlayerMissionProgressData&) const = default;

    BRIM_JSON_FIELDS(PlayerMissionProgressData, ConditionID, ConditionSubID, Progress)
};
