/*
 * Serves character profiles by id from their row-group asset, with loading inherited from
 * StandardTable and lookup from TableClass.
 */
#pragma once

#include "data/tables/base/StandardTable.h"
#include "data/tables/characters/CharacterInfoData.h"

// The characters' profiles by character id.
class CharacterInfoTable : public StandardTable<CharacterInfoData, int> {
public:
    static constexpr int Map_Common = -1;

    CharacterInfoTable()
        : StandardTable("CharacterInfoTable", "GData/CharacterInfoDataGroup", &CharacterInfoData::Id) {}
};
