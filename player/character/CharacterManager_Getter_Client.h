#pragma once

#include "player/character/ICharacterManager.h"

// The character family's reads and setter over the live save. Holds no state.
class CharacterManager_Getter_Client : public ICharacterManager_Getter {
public:
    CharacterValueStateData& GetCharacterValueStateData(int CharID) override;
    void SetCharacterValueStateData(CharacterValueStateData record);
};
