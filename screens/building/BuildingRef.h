#pragma once

#include <optional>

#include "data/save/model/BuildingValueStateData.h"

// The building a popup shows: its island, its id on the island's layout and its kind. The popups read
// the building's saved record through it; they keep no record of their own.
struct BuildingRef {
    int MapID = 0;
    int BuildingID = 0;
    int BuildingType = 0;

    // The building of the island's layout; nothing when the island or the building is not laid out.
    static std::optional<BuildingRef> Of(int mapID, int buildingID);

    // The live saved record (created when the save lacks it).
    BuildingValueStateData& Record() const;
    int Level() const { return Record().Level; }
    // The id of the building table's row of this kind at the saved level; -1 without one.
    int SheetID() const;
    // The row's name in the "Building" table; empty without a row.
    std::string Name() const;
    // The building kind + 1, as the work dialogues name it.
    int GetWorkDialogueType() const { return BuildingType + 1; }

    bool operator==(const BuildingRef&) const = default;
};
