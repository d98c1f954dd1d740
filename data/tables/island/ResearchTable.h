/*
 * Loads the research rows, finds those of one island and names the numbers used for power-up types
 * and subtypes.
 */
#pragma once

#include <vector>

#include "data/tables/base/StandardTable.h"
#include "data/tables/island/ResearchData.h"

// The institute's research lines.
class ResearchTable : public StandardTable<ResearchData, int> {
public:
    // These values start at 0, so a zero-initialised type already means collecting.
    static constexpr int PowerUpType_Collect = 0;
    static constexpr int PowerUpType_Hunt = 1;
    static constexpr int PowerUpType_Festival = 2;
    static constexpr int PowerUpType_Props = 3;
    static constexpr int PowerUpType_CollectAppear = 4;
    static constexpr int PowerUpType_HuntAppear = 5;

    // Subtypes are numbered per type and start at 1 again: 1 is a plant under Collect but ground
    // under Hunt, so a subtype means nothing without its type.
    static constexpr int PowerUpSubType_Collect_Plant = 1;
    static constexpr int PowerUpSubType_Collect_Ore = 2;
    static constexpr int PowerUpSubType_Collect_Water = 3;
    static constexpr int PowerUpSubType_Collect_Machine = 4;

    // These five values match WorkType_Ground to WorkType_Artificial in ItemTable; renumbering one
    // side breaks that match.
    static constexpr int PowerUpSubType_Hunt_Ground = 1;
    static constexpr int PowerUpSubType_Hunt_Water = 2;
    static constexpr int PowerUpSubType_Hunt_Sky = 3;
    static constexpr int PowerUpSubType_Hunt_Legend = 4;
    static constexpr int PowerUpSubType_Hunt_Artificial = 5;

    ResearchTable() : StandardTable("ResearchTable", "GData/ResearchDataGroup", &ResearchData::Id) {}

    // Keys of the research lines of one island, in load order.
    std::vector<int> GetListID_MapID(int mapID) const {
        return KeysWhere([&](const ResearchData& row) { return row.Mapid == mapID; });
    }
};
