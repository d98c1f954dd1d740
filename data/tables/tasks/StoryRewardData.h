/*
 * Holds one reward item per row; a story step with several items has several rows sharing Mapid
 * and Storyprogress, which StoryRewardTable gathers by that pair.
 */
#pragma once

#include "data/tables/base/DataGroup.h"
#include "data/tables/base/DataRowColumns.h"

// One reward item of a main-story step.
struct StoryRewardData {
    int Id = 0;
    int Mapid = 0;
    int Storyprogress = 0;
    int Item = 0;
    int Itemvalue = 0;

    DATA_COLUMNS(StoryRewardData, ("id", Id), ("mapid", Mapid), ("storyprogress", Storyprogress),
                 ("item", Item), ("itemvalue", Itemvalue))
};

using StoryRewardDataGroup = DataGroup<StoryRewardData>;
