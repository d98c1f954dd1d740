/*
 * Fills in a newly owned character through the installed stamina rule and keeps worn equipment in
 * one record per map.
 */
#include "data/save/model/CharacterValueStateData.h"

#include "data/save/services/SaveDataServices.h"

void CharacterValueStateData::Init() {
    IsHave = true;
    // Computed from ID and Level, so both must be set before Init is called.
    Stamina = SaveDataServices::StaminaRule().MathAttributeValue(ID, Level);
}

CharacterEquValueData& CharacterValueStateData::GetCharacterEquValueData(int mapID) {
    const std::string key = std::to_string(mapID);
    if (CharacterEquValueData* found = CharacterEquValueDatas.Find(key))
        return *found;
    return CharacterEquValueDatas.Set(key, CharacterEquValueData{});
}

void CharacterValueStateData::SetCharacterEquValueData(int mapID, std::string equID,
                                                       engine::DateTime equTimeE) {
    // Built whole and then set, so no field of an earlier record for that map carries over.
    CharacterEquValueData record;
    record.MapID = mapID;
    record.EquID = std::move(equID);
    record.EquTimeE = equTimeE;
    CharacterEquValueDatas.Set(std::to_string(mapID), std::move(record));
}
