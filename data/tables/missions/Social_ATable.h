#pragma once

#include <string>

#include "data/tables/base/StandardTable.h"
#include "data/tables/missions/Social_AData.h"

// The achievements reported to the platforms' game services.
class Social_ATable : public StandardTable<Social_AData, std::string> {
public:
    Social_ATable() : StandardTable("Social_ATable", "GData/Social_ADataGroup", &Social_AData::Id) {}
};
