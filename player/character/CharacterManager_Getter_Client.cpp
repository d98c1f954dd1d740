/*
 * Passes the reads and writes of a character's record straight to the save singleton; the read
 * returns a reference, not a copy.
 */
#include "player/character/CharacterManager_Getter_Client.h"

#include "data/save/SaveDataSystem.h"

CharacterValueStateData& CharacterManager_Getter_Client::GetCharacterValueStateData(int CharID) {
    return SaveDataSystem::Instance().Get_CharacterValueStateData(CharID);
}

void CharacterManager_Getter_Client::SetCharacterValueStateData(CharacterValueStateData record) {
    SaveDataSystem::Instance().Set_CharacterValueStateData(std::move(record));
}
