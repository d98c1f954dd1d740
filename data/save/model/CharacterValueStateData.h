#pragma once

#include <string>

#include "data/save/model/CharacterEquValueData.h"
#include "data/save/model/SaveTime.h"
#include "engine/text/JsonField.h"
#include "engine/text/OrderedDictionary.h"

// One character of the player: ownership, stamina, level and equipment.
struct CharacterValueStateData {
    int ID = 0;
    bool IsHave = false;
    int Stamina = 0;
    // The running stamina-recovery window; the earliest time when none runs.
    engine::DateTime RecoverTimeS = SaveTime::Min();
    engine::DateTime RecoverTimeE = SaveTime::Min();
    int Level = 1;
    int Exp = 0;
    // Key: map id as decimal text.
    engine::OrderedDictionary<std::string, CharacterEquValueData> CharacterEquValueDatas;
    // A single equipment slot, only stored and carried through merges.
    int EquMapID = 0;
    engine::DateTime EquTimeE = SaveTime::Min();
    std::string EquID;

    CharacterValueStateData() = default;
    explicit CharacterValueStateData(int id) : ID(id) {}

    // Gives the character to the player: owned, with full stamina at its level.
    void Init();
    // The record worn on the map, stored empty first when there is none.
    CharacterEquValueData& GetCharacterEquValueData(int mapID);
    void SetCharacterEquValueData(int mapID, std::string equID, engine::DateTime equTimeE);

    bool operator==(const CharacterValueStateData&) const = default;

    BRIM_JSON_FIELDS(CharacterValueStateData, ID, IsHave, Stamina, RecoverTimeS, RecoverTimeE, Level, Exp,
                     CharacterEquValueDatas, EquMapID, EquTimeE, EquID)
};
