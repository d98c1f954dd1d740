/*
 * Keys the GameTaskData rows by their string Id; the lookup itself is StandardTable's, and Contain
 * forwards to its ContainsKey.
 */
#pragma once

#include <string>

#include "data/tables/base/StandardTable.h"
#include "data/tables/tasks/GameTaskData.h"

// The islands' game tasks.
class GameTaskTable : public StandardTable<GameTaskData, std::string> {
public:
    GameTaskTable() : StandardTable("GameTaskTable", "GData/GameTaskDataGroup", &GameTaskData::Id) {}

    bool Contain(const std::string& id) const { return ContainsKey(id); }
};
