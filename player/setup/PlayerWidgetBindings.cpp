/*
 * Connects the widget interfaces for inventory and equipment to the player managers. Calls go
 * straight through: counts, names and checks are read from ItemManager, ItemManager_Fake,
 * MapManager and EquipageManager at the moment of the call, and nothing is cached here. Change
 * listeners are moved into the matching manager's signal, and the resulting connection goes back
 * to the caller.
 */
#include "player/setup/PlayerWidgetBindings.h"

#include <utility>

#include "player/equipment/EquipageManager.h"
#include "player/items/ItemManager.h"
#include "player/items/ItemManager_Fake.h"
#include "player/map/MapManager.h"

int PlayerWidgetInventory::NowMapID() {
    return MapManager::NowMapID();
}

// The sale check in BuildingStorageManager_Client reads ItemManager::HeldCount instead, so a
// change to this count does not by itself change what may be sold.
int PlayerWidgetInventory::GetItemCount(int mapID, int itemID) {
    return ItemManager::GetItemCount(mapID, itemID);
}

int PlayerWidgetInventory::MoneyCount() {
    return ItemManager::MoneyCount();
}

int PlayerWidgetInventory::GetFakeItemCount(int itemID) {
    return ItemManager_Fake::GetFakeItemCount(itemID);
}

// The Connection is returned and not stored, so ending the subscription is up to the caller. The
// same holds for the three listener methods below.
engine::Connection PlayerWidgetInventory::OnItemCountChange(std::function<void(int, int, int)> listener) {
    return ItemManager::OnItemCountChange().Connect(std::move(listener));
}

engine::Connection PlayerWidgetInventory::OnMoneyCountChange(std::function<void(int)> listener) {
    return ItemManager::OnMoneyCountChange().Connect(std::move(listener));
}

engine::Connection PlayerWidgetInventory::OnItemCountChange_Fake(std::function<void(int, int)> listener) {
    return ItemManager_Fake::OnItemCountChange_Fake().Connect(std::move(listener));
}

engine::Connection PlayerWidgetInventory::OnMoneyCountChange_Fake(std::function<void(int)> listener) {
    return ItemManager_Fake::OnMoneyCountChange_Fake().Connect(std::move(listener));
}

EquipageValueStateData PlayerWidgetEquipment::GetEquipageValueStateData(int mapID,
                                                                        const std::string& equipageID) {
    return EquipageManager::GetEquipageValueStateData(mapID, equipageID);
}

std::string PlayerWidgetEquipment::GetEquipageLocalName(int mapID, const std::string& equipageID, int level) {
    return EquipageManager::GetEquipageLocalName(mapID, equipageID, level);
}

std::string PlayerWidgetEquipment::GetAttributeEffectLocalString(int itemID, int quality, int level) {
    return EquipageManager::GetAttributeEffectLocalString(itemID, quality, level);
}

bool PlayerWidgetEquipment::CheckHasCharacterEquipage(const std::string& equipageID, int charID) {
    return EquipageManager::CheckHasCharacterEquipage(equipageID, charID);
}

int PlayerWidgetEquipment::CharacterOnEquip(const std::string& equipageID) {
    return EquipageManager::CharacterOnEquip(equipageID);
}
