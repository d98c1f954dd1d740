#pragma once

#include "core/gameapi/ICharacterManager.h"
#include "data/save/SaveDataSystem.h"

// The character family's reads and setter over the live save. Holds no state.
class CharacterManager_Getter_Client : public ICharacterManager_Getter {
public:
    CharacterValueStateData& GetCharacterValueStateData(int CharID) override {
        return SaveDataSystem::Instance().Get_CharacterValueStateData(CharID);
    }
    void SetCharacterValueStateData(CharacterValueStateData record) {
        SaveDataSystem::Instance().Set_CharacterValueStateData(std::move(record));
    }
};
