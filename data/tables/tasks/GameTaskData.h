/*
 * Holds one game-task row as a plain struct; GameTaskTable keys these rows by Id. DATA_COLUMNS
 * pairs each field with its column name, the field's name in lower case.
 */
#pragma once

#include <string>
#include <vector>

#include "data/tables/base/DataGroup.h"
#include "data/tables/base/DataRowColumns.h"

// A game task of an island: a chain of points, position i of each list describing point i.
struct GameTaskData {
    std::string Id;
    int Mapid = 0;
    int Coststamina = 0;
    int Storyprogress = 0;
    // Nothing here makes the lists equally long, so code that takes a position from one list and
    // reads another with it has to check the second list's size first.
    std::vector<int> Pointidlist;
    std::vector<int> Songlist;
    std::vector<int> Condmodelist;
    std::vector<int> Rarelist;
    std::vector<int> Conddifflist;
    std::vector<int> Itemidlist;
    std::vector<int> Itemcountlist;
    int Attributevalue = 0;

    DATA_COLUMNS(GameTaskData, ("id", Id), ("mapid", Mapid), ("coststamina", Coststamina),
                 ("storyprogress", Storyprogress), ("pointidlist", Pointidlist), ("songlist", Songlist),
                 ("condmodelist", Condmodelist), ("rarelist", Rarelist), ("conddifflist", Conddifflist),
                 ("itemidlist", Itemidlist), ("itemcountlist", Itemcountlist),
                 ("attributevalue", Attributevalue))
};

using GameTaskDataGroup = DataGroup<GameTaskData>;
