#pragma once

#include "data/tables/base/StandardTable.h"
#include "data/tables/characters/CharacterUpgradeData.h"

// The experience curve of character levels, by level.
class CharacterUpgradeTable : public StandardTable<CharacterUpgradeData, int> {
public:
    // Highest character level and the label shown there instead of the number.
    static constexpr int MaxLevel = 50;
    static constexpr const char* MaxLevelText = "Lv.Max";

    CharacterUpgradeTable()
        : StandardTable("CharacterUpgradeTable", "GData/CharacterUpgradeDataGroup",
                        &CharacterUpgradeData::Lv) {}
};
