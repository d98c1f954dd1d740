#pragma once

#include "island/base/building/BuildingManager_Getter_Client.h"

// The building family's accessor in server mode: the same live save, and the work and character
// records the replies bring.
class BuildingManager_Getter_Server : public BuildingManager_Getter_Client {
public:
    void SetWorkValueStateData(int CharID, WorkValueStateData work) {
        SaveDataSystem::Instance().Set_WorkValueStateData(CharID, std::move(work));
    }
    void SetCharacterValueStateData(CharacterValueStateData record) {
        SaveDataSystem::Instance().Set_CharacterValueStateData(std::move(record));
    }
};
