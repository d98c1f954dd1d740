#pragma once

#include <memory>

#include "core/localization/IGameTextTables.h"
#include "data/save/services/ICharacterStaminaRule.h"
#include "data/save/services/ISaveItemManager.h"
#include "net/wire/merge/services/IItemCountEvents.h"
#include "ui/services/IItemCounts.h"
#include "ui/services/ILobbyServices.h"

// The player rules behind the interfaces that the save, the merge, the game texts and the UI call.

class PlayerSaveItemManager final : public ISaveItemManager {
public:
    void AddItem(int mapID, int itemID, int addCount) override;
    void ReduceItem(int mapID, int itemID, int reduceCount) override;
    int MusicCoinCount() override;
};

class PlayerStaminaRule final : public ICharacterStaminaRule {
public:
    int MathAttributeValue(int charID, int level) override;
};

class PlayerItemCountEvents final : public IItemCountEvents {
public:
    void OnItemCountChange_Invoke(int mapID, int itemID) override;
};

class PlayerEquipageAttributeText final : public IEquipageAttributeText {
public:
    std::string AttributeValueText(int itemId, int quality, int level) const override;
};

class PlayerItemCounts final : public IItemCounts {
public:
    int MoneyCount() override;
    int MusicCoinCount() override;
    int TotalGemCount() override;
};

// The stamina start-up is the player rules'; the player missions and the story report are the
// missions' (MissionLobbyServices, registered over this one): reached here, they stop the program.
class PlayerLobbyServices final : public ILobbyServices {
public:
    void CharacterStaminaInit() override;
    void PlayerMissionInit() override;
    void ReportProgress_StoryClear() override;
};
