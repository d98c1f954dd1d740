/*
 * Connects interfaces of lower layers to the player's static managers, so those layers need not
 * include player code. The adapters hold no state and pass arguments on unchanged, which makes
 * instances interchangeable; any checking of IDs or counts is left to the managers.
 */
#include "player/setup/PlayerBindings.h"

#include "core/services/ServiceSlot.h"
#include "player/character/CharacterStaminaSystem.h"
#include "player/character/IAttributeGrowStrategy.h"
#include "player/equipment/EquipageManager.h"
#include "player/items/ItemManager.h"

void PlayerSaveItemManager::AddItem(int mapID, int itemID, int addCount) {
    ItemManager::AddItem(mapID, itemID, addCount);
}

void PlayerSaveItemManager::ReduceItem(int mapID, int itemID, int reduceCount) {
    ItemManager::ReduceItem(mapID, itemID, reduceCount);
}

int PlayerSaveItemManager::MusicCoinCount() {
    // Asks for the coin's held count under map ID 0, whereas PlayerItemCounts::MusicCoinCount goes
    // through ItemManager's own function.
    return ItemManager::HeldCount(0, ItemManager::MusicCoin);
}

int PlayerStaminaRule::MathAttributeValue(int charID, int level) {
    // A temporary strategy object is enough, as the result depends on nothing kept between calls
    // here.
    return AttributeGrowStrategy_Stamina().MathAttributeValue(charID, level);
}

void PlayerItemCountEvents::OnItemCountChange_Invoke(int mapID, int itemID) {
    ItemManager::OnItemCountChange_Invoke(mapID, itemID);
}

std::string PlayerEquipageAttributeText::AttributeValueText(int itemId, int quality, int level) const {
    return EquipageManager::AttributeValueText(itemId, quality, level);
}

int PlayerItemCounts::MoneyCount() {
    return ItemManager::MoneyCount();
}

int PlayerItemCounts::MusicCoinCount() {
    return ItemManager::MusicCoinCount();
}

int PlayerItemCounts::TotalGemCount() {
    return ItemManager::TotalGemCount();
}

void PlayerLobbyServices::CharacterStaminaInit() {
    CharacterStaminaSystem::Init();
}

void PlayerLobbyServices::PlayerMissionInit() {
    // The method name in brackets tells which of the two mission calls arrived before the missions
    // registered their own service.
    ServiceSlotBase::FailUnfilled("UiServices.LobbyServices (PlayerMissionInit)");
}

void PlayerLobbyServices::ReportProgress_StoryClear() {
    ServiceSlotBase::FailUnfilled("UiServices.LobbyServices (ReportProgress_StoryClear)");
}
