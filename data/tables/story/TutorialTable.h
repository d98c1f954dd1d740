#pragma once

#include "data/tables/base/StandardTable.h"
#include "data/tables/story/TutorialData.h"

// The page counts of the picture tutorials.
class TutorialTable : public StandardTable<TutorialData, int> {
public:
    TutorialTable() : StandardTable("TutorialTable", "GData/TutorialDataGroup", &TutorialData::Id) {}

    bool Contain(int id) const { return ContainsKey(id); }
};
