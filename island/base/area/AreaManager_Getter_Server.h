#pragma once

#include "island/base/area/AreaManager_Getter_Client.h"

// The area family's accessor in server mode: the same live save, and the character records the
// replies bring.
class AreaManager_Getter_Server : public AreaManager_Getter_Client {
public:
    void SetCharacterValueStateData(CharacterValueStateData record) {
        SaveDataSystem::Instance().Set_CharacterValueStateData(std::move(record));
    }
};
