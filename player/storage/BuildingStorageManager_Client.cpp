/*
 * Carries out storage sales directly on the local save. Each sale first runs its check, and only a
 * success goes on to change items, money or equipment. The checks gather the current state from
 * the managers and pass it to a rule function that works on plain values. Prices come from the
 * item's sell price or from a piece's points.
 */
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
    return CheckSellItemRule(itemID, ItemManager::HeldCount(mapID, itemID), sellCount);
}

ServerAPIResult BuildingStorageManager_Client::CheckSellItemRule(int itemID, int held, int sellCount) {
    const ItemData* row = TableManager::ItemTable.GetData(itemID);
    // The null test comes first, so Typeid is read only from an existing row.
    if (row == nullptr || (row->Typeid != ItemTable::Type_Material && row->Typeid != ItemTable::Type_Props))
        return ServerAPIResult::Fail(PlayerFailCodes::NotAllowed,
                                     "item " + std::to_string(itemID) + " is not sold");
    // This has to stand beside the held test: with 0 held, a count of -2 would pass that one, as 0
    // is not less than -2.
    if (sellCount < 1)
        return ServerAPIResult::Fail(PlayerFailCodes::NotAllowed, "a sale of " + std::to_string(sellCount));
    if (held < sellCount)
        return ServerAPIResult::Fail(PlayerFailCodes::NotEnough,
                                     "fewer held than " + std::to_string(sellCount));
    return ServerAPIResult::Success();
}

ServerAPIResult BuildingStorageManager_Client::CheckSellEquipage(int mapID, const std::string& equipageID) {
    return CheckSellEquipageRule(equipageID, EquipageManager::FindEquipage(mapID, equipageID) != nullptr,
                                 EquipageManager::CheckHasCharacterEquipage(equipageID, -1));
}

ServerAPIResult BuildingStorageManager_Client::CheckSellEquipageRule(const std::string& equipageID, bool held,
                                                                     bool worn) {
    if (!held)
        return ServerAPIResult::Fail(PlayerFailCodes::NotFound, "no piece " + equipageID);
    if (worn)
        return ServerAPIResult::Fail(PlayerFailCodes::EquipageWorn, "piece " + equipageID + " is worn");
    return ServerAPIResult::Success();
}

// The product is formed in 64 bits before the cast to int. A price of 30 and a count of 4 give
// 120.
int BuildingStorageManager_Client::SellItemMoney(int itemID, int sellCount) {
    return static_cast<int>(static_cast<long long>(ItemManager::GetItemSellPrice(itemID)) * sellCount);
}

float BuildingStorageManager_Client::GetEquipagePoint(int mapID, const std::string& equipageID) const {
    return EquipageManager::EquipagePoint(getter_->GetEquipageValueStateData(mapID, equipageID));
}

// A fifth of the piece's points, rounded up: 51 points give 10.2 and so 11, while 0 points give 0.
int BuildingStorageManager_Client::GetEquipageSellPrice(int mapID, const std::string& equipageID) const {
    const float price = GetEquipagePoint(mapID, equipageID) * 0.2f;
    return static_cast<int>(std::ceil(price));
}

engine::Task<ServerAPIResult> BuildingStorageManager_Client::SellItem(int mapID, int itemID, int sellCount,
                                                                      bool /*isRepeatApi*/) {
    const ServerAPIResult check = CheckSellItem(mapID, itemID, sellCount);
    if (!check.IsSuccess)
        co_return check;
    // No co_await stands between taking the items and paying for them, so the coroutine cannot be
    // suspended with half a sale done.
    ItemManager::ReduceItem(mapID, itemID, sellCount);
    ItemManager::AddItem(mapID, ItemManager::MoneyID, SellItemMoney(itemID, sellCount));
    co_return ServerAPIResult::Success();
}

engine::Task<ServerAPIResult> BuildingStorageManager_Client::SellEquipage(int mapID, std::string equipageID,
                                                                          bool /*isRepeatApi*/) {
    const ServerAPIResult check = CheckSellEquipage(mapID, equipageID);
    if (!check.IsSuccess)
        co_return check;
    // The price is worked out from the piece's saved state, so this must run before
    // RemoveEquipage.
    ItemManager::AddItem(mapID, ItemManager::MoneyID, GetEquipageSellPrice(mapID, equipageID));
    getter_->RemoveEquipage(mapID, equipageID);
    // Raised last, so listeners find the money added and the piece gone.
    EquipageManager::OnSellEquipage().Invoke();
    co_return ServerAPIResult::Success();
}
