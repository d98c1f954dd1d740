/*
 * Holds one activity task row, filled either from the resource or from decoded JSON.
 */
#pragma once

#include <string>
#include <vector>

#include "data/tables/base/DataGroup.h"
#include "data/tables/base/DataRowColumns.h"

// A time-limited task; the game-task columns plus its window and its ownership limit.
struct ActivityTaskData {
    std::string Id;
    float Ver = 0.0f;
    std::string Date;
    // Length in days counted from Date; -1 means no time limit, and lower values make the task
    // unusable.
    int Day = 0;
    int Mapid = 0;
    int Areaid = 0;
    int Coststamina = 0;
    int Limit = 0;
    int Limitid = 0;
    std::vector<int> Pointidlist;
    // This and the next three lists run parallel to Pointidlist, so 3 points need 3 entries in
    // each.
    std::vector<int> Songlist;
    std::vector<int> Condmodelist;
    std::vector<int> Rarelist;
    std::vector<int> Conddifflist;
    // Paired by position with Itemcountlist, so both need the same length.
    std::vector<int> Itemidlist;
    std::vector<int> Itemcountlist;
    int Attributevalue = 0;

    DATA_COLUMNS(ActivityTaskData, ("id", Id), ("ver", Ver), ("date", Date), ("day", Day), ("mapid", Mapid),
                 ("areaid", Areaid), ("coststamina", Coststamina), ("limit", Limit), ("limitid", Limitid),
                 ("pointidlist", Pointidlist), ("songlist", Songlist), ("condmodelist", Condmodelist),
                 ("rarelist", Rarelist), ("conddifflist", Conddifflist), ("itemidlist", Itemidlist),
                 ("itemcountlist", Itemcountlist), ("attributevalue", Attributevalue))
};

using ActivityTaskDataGroup = DataGroup<ActivityTaskData>;
