#pragma once

#include <string>

#include "data/tables/base/StandardTable.h"
#include "data/tables/missions/Social_LData.h"

// The leaderboards reported to the platforms' game services.
class Social_LTable : public StandardTable<Social_LData, std::string> {
public:
    Social_LTable() : StandardTable("Social_LTable", "GData/Social_LDataGroup", &Social_LData::Id) {}
};
