#pragma once

#include <vector>

#include "data/tables/base/StandardTable.h"
#include "data/tables/tasks/StoryRewardData.h"

// The reward items of main-story steps.
class StoryRewardTable : public StandardTable<StoryRewardData, int> {
public:
    StoryRewardTable()
        : StandardTable("StoryRewardTable", "GData/StoryRewardDataGroup", &StoryRewardData::Id) {}

    // Keys of the rewards of one island's story step, in load order.
    std::vector<int> GetListID_Map_StoryProgress(int mapID, int storyProgress) const {
        return KeysWhere([&](const StoryRewardData& row) {
            return row.Mapid == mapID && row.Storyprogress == storyProgress;
        });
    }
};
