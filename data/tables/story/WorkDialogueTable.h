#pragma once

#include <vector>

#include "data/tables/base/StandardTable.h"
#include "data/tables/story/WorkDialogueData.h"
#include "data/tables/story/eWorkDialogueState.h"
#include "data/tables/story/eWorkDialogueType.h"

// The characters' lines about their places and works.
class WorkDialogueTable : public StandardTable<WorkDialogueData, int> {
public:
    // Text key of a line: character id and `localkey`, in the "CharacterDialogue" string table.
    static constexpr const char* Format_LocalKey = "Character{0}_{1}";

    WorkDialogueTable()
        : StandardTable("WorkDialogueTable", "GData/WorkDialogueDataGroup", &WorkDialogueData::Id) {}

    // Keys of the lines of that place kind and state, in load order.
    std::vector<int> GetListID_Type_State(eWorkDialogueType type, eWorkDialogueState state) const {
        return KeysWhere([&](const WorkDialogueData& row) {
            return row.Type == static_cast<int>(type) && row.State == static_cast<int>(state);
        });
    }
};
