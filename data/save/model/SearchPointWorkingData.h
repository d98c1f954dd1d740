/*
 * Holds one search point of a mission with its own reward stacks and, where set, a song challenge.
 */
#pragma once

#include <optional>
#include <vector>

#include "data/save/model/ItemValueStateData.h"
#include "data/save/model/MusicChallengeData.h"
#include "engine/text/JsonField.h"

// One search point of a mission.
struct SearchPointWorkingData {
    int ID = 0;
    std::vector<ItemValueStateData> RewardItems;
    // The leading :: is needed because the member has the same name as its type.
    std::optional<::MusicChallengeData> MusicChallengeData;

    SearchPointWorkingData() = default;
    explicit SearchPointWorkingData(int id) : ID(id) {}

    bool operator==(const SearchPointWorkingData&) const = default;

    BRIM_JSON_FIELDS(SearchPointWorkingData, ID, RewardItems, MusicChallengeData)
};
