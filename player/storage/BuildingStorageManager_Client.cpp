#include "player/storage/BuildingStorageManager_Client.h"

#include <cmath>
#include <string>

#include "data/tables/manager/TableManager.h"
#include "player/api/PlayerFailCodes.h"
#include "player/equipment/EquipageManager.h"
#include "player/items/ItemManager.h"

BuildingStorageManager_Client::BuildingStorageManager_Client(
    std::shared_ptr<IBuildingStorageManager_Getter_Client> getter)
    : getter_(std::move(getter)) {}

ServerAPIResult BuildingStorageManager_Client::CheckSellItem(int mapID, int itemID, int sellCount) {
    const ItemData* row = TableManager::ItemTable.GetData(itemID);
    if (row == nullptr || (row->Typeid != ItemTable::Type_Material && row->Typeid != ItemTable::Type_Props))
        return ServerAPIResult::Fail(PlayerFailCodes::NotAllowed,
                                     "item " + std::to_string(itemID) + " is not sold");
    if (sellCount < 1)
        return ServerAPIResult::Fail(PlayerFailCodes::NotAllowed, "a sale of " + std::to_string(sellCount));
    if (ItemManager::HeldCount(mapID, itemID) < sellCount)
        return ServerAPIResult::Fail(PlayerFailCodes::NotEnough,
                                     "fewer held than " + std::to_string(sellCount));
    return ServerAPIResult::Success();
}

ServerAPIResult BuildingStorageManager_Client::CheckSellEquipage(int mapID, const std::string& equipageID) {
    if (EquipageManager::FindEquipage(mapID, equipageID) == nullptr)
        return ServerAPIResult::Fail(PlayerFailCodes::NotFound, "no piece " + equipageID);
    if (EquipageManager::CheckHasCharacterEquipage(equipageID, -1))
        return ServerAPIResult::Fail(PlayerFailCodes::EquipageWorn, "piece " + equipageID + " is worn");
    return ServerAPIResult::Success();
}

int BuildingStorageManager_Client::GetItemSellPrice(int itemID) const {
    return ItemManager::GetItemSellPrice(itemID);
}

float BuildingStorageManager_Client::GetEquipagePoint(int mapID, const std::string& equipageID) const {
    return EquipageManager::EquipagePoint(getter_->GetEquipageValueStateData(mapID, equipageID));
}

int BuildingStorageManager_Client::GetEquipageSellPrice(int mapID, const std::string& equipageID) const {
    const float price = GetEquipagePoint(mapID, equipageID) * 0.2f;
    return static_cast<int>(std::ceil(price));
}

engine::Task<ServerAPIResult> BuildingStorageManager_Client::SellItem(int mapID, int itemID, int sellCount,
                                                                      bool /*isRepeatApi*/) {
    const ServerAPIResult check = CheckSellItem(mapID, itemID, sellCount);
    if (!check.IsSuccess)
        co_return check;
    ItemManager::ReduceItem(mapID, itemID, sellCount);
    const long long money = static_cast<long long>(GetItemSellPrice(itemID)) * sellCount;
    ItemManager::AddItem(mapID, ItemManager::MoneyID, static_cast<int>(money));
    co_return ServerAPIResult::Success();
}

engine::Task<ServerAPIResult> BuildingStorageManager_Client::SellEquipage(int mapID, std::string equipageID,
                                                                          bool /*isRepeatApi*/) {
    const ServerAPIResult check = CheckSellEquipage(mapID, equipageID);
    if (!check.IsSuccess)
        co_return check;
    ItemManager::AddItem(mapID, ItemManager::MoneyID, GetEquipageSellPrice(mapID, equipageID));
    getter_->RemoveEquipage(mapID, equipageID);
    EquipageManager::OnSellEquipage().Invoke();
    co_return ServerAPIResult::Success();
}
