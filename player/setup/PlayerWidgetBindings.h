/*
 * Declares the two adapters through which widgets reach player data without including the player
 * managers themselves. Neither class has fields, so instances are interchangeable and the state
 * behind the answers lives in the managers that the method bodies call.
 */
#pragma once

#include "widgets/services/IWidgetEquipment.h"
#include "widgets/services/IWidgetInventory.h"

// The player rules behind what the item frames and list cells read.

class PlayerWidgetInventory final : public IWidgetInventory {
public:
    int NowMapID() override;
    int GetItemCount(int mapID, int itemID) override;
    int MoneyCount() override;
    int GetFakeItemCount(int itemID) override;
    engine::Connection OnItemCountChange(std::function<void(int, int, int)> listener) override;
    engine::Connection OnMoneyCountChange(std::function<void(int)> listener) override;
    // The fake listener takes two ints where OnItemCountChange takes three, so one callback cannot
    // serve both signals.
    engine::Connection OnItemCountChange_Fake(std::function<void(int, int)> listener) override;
    engine::Connection OnMoneyCountChange_Fake(std::function<void(int)> listener) override;
};

class PlayerWidgetEquipment final : public IWidgetEquipment {
public:
    EquipageValueStateData GetEquipageValueStateData(int mapID, const std::string& equipageID) override;
    std::string GetEquipageLocalName(int mapID, const std::string& equipageID, int level) override;
    std::string GetAttributeEffectLocalString(int itemID, int quality, int level) override;
    bool CheckHasCharacterEquipage(const std::string& equipageID, int charID) override;
    int CharacterOnEquip(const std::string& equipageID) override;
};
