#pragma once

#include "data/save/getters/HuntAreaManager_Getter_Client.h"

// The hunting-area family's accessor in server mode: the same live save, into which the replies'
// records are merged.
class HuntAreaManager_Getter_Server : public HuntAreaManager_Getter_Client {
public:
    void SetCharacterValueStateData(CharacterValueStateData record) {
        SaveDataSystem::Instance().Set_CharacterValueStateData(std::move(record));
    }
};
