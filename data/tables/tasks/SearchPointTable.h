#pragma once

#include <optional>

#include "data/tables/base/StandardTable.h"
#include "data/tables/tasks/SearchPointData.h"

// The places and targets that works search.
class SearchPointTable : public StandardTable<SearchPointData, int> {
public:
    static constexpr int TypeCollect = 0;
    static constexpr int TypeHunt = 1;
    static constexpr int TypeTreasure = 2;
    static constexpr int TypeUpgrade = 3;
    static constexpr int TypeExplore = 4;
    static constexpr int TypeFestival = 5;

    static constexpr int SubTypeGround = 1;
    static constexpr int SubTypeWater = 2;
    static constexpr int SubTypeSky = 3;
    static constexpr int SubTypeLegend = 4;
    static constexpr int SubTypeMachine = 5;
    static constexpr int SubTypePlant = 6;
    static constexpr int SubTypeOre = 7;
    static constexpr int SubTypeTreasure = 8;
    static constexpr int SubTypeOther = 9;

    static constexpr int Attribute_None = -1;
    static constexpr int Attribute_Stamina = 0;
    static constexpr int Attribute_Strength = 1;
    static constexpr int Attribute_Agile = 2;
    static constexpr int Attribute_Collect = 3;
    static constexpr int Attribute_Spirituality = 4;

    static constexpr int Rare_Common = 0;
    static constexpr int Rare_Rare = 1;
    static constexpr int Rare_Epic = 2;

    SearchPointTable()
        : StandardTable("SearchPointTable", "GData/SearchPointDataGroup", &SearchPointData::Id) {}

    // Whether the point tests two attributes; false (with a warning) for an absent key.
    bool Is2Attribute(int id) const;
    // The larger of the two attribute thresholds; nothing (with a warning) for an absent key.
    std::optional<int> GetMaxerAttribute(int id) const;
    // True for an absent key or a point kept out of the gallery.
    bool IsHide(int id) const;

private:
    const SearchPointData* RowOrWarn(int id) const;
};
