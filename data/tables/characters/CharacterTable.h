#pragma once

#include "data/tables/base/StandardTable.h"
#include "data/tables/characters/CharacterData.h"

// The playable characters by character id.
class CharacterTable : public StandardTable<CharacterData, int> {
public:
    // A `map` that means every island.
    static constexpr int Map_Common = -1;

    CharacterTable() : StandardTable("CharacterTable", "GData/CharacterDataGroup", &CharacterData::Id) {}
};
