/*
 * Runs an island purchase as a chain of early exits: server mode, unknown product, already owned,
 * missing price, then payment. Only after the payment succeeds is the product recorded and the
 * save written, and the sound and message come last. The item manager changes the balances but
 * writes no file, so the one Save call covers both the spend and the ownership.
 */
#include "player/items/IslandPurchase.h"

#include <utility>

#include "core/settings/BaseSetting.h"
#include "core/sound/SoundManager.h"
#include "data/save/SaveDataSystem.h"
#include "data/tables/manager/TableManager.h"
#include "engine/base/Log.h"
#include "net/errors/IAPIErrorStrategy_IAP.h"
#include "player/items/ItemManager.h"
#include "player/profile/PlayerInfoManager.h"
#include "widgets/MessageManager.h"

namespace {

ServerAPIResult ServerModeRefusal() {
    const std::string text = "The island purchase needs the shop's server purchase in server mode";
    engine::Log::Warning("IslandPurchase: " + text);
    return ServerAPIResult::Fail(IslandPurchase::RefusedCode, text);
}

// The pay kinds of the product rows: 1 gems, 2 music coins, 3 money, 4 moonstones; the code of a short
// balance; 0 when paid. The balance test and the spend run in one step. A pay kind outside them costs
// nothing.
int PayOrFailCode(int pay, int price, int mapID) {
    // Gems are held under two item ids, free and paid, so they cannot be one row of the table
    // below.
    if (pay == 1)
        return ItemManager::ReduceGem(price) ? 0 : 101;
    struct Currency {
        int pay;
        int itemID;
        int (*held)();
        int failCode;
    };
    static constexpr Currency currencies[] = {
        {2, ItemManager::MusicCoin, &ItemManager::MusicCoinCount, 102},
        {3, ItemManager::MoneyID, &ItemManager::MoneyCount, 103},
        {4, ItemManager::MoonStone, &ItemManager::MoonStoneCount, 104},
    };
    for (const Currency& currency : currencies) {
        if (currency.pay != pay)
            continue;
        // A price equal to the balance passes: with 300 music coins held, a price of 300 is paid
        // and 301 returns 102.
        if (price > currency.held())
            return currency.failCode;
        return ItemManager::ReduceItem(mapID, currency.itemID, price) ? 0 : currency.failCode;
    }
    return 0;
}

}  // namespace

// The product id is taken by value because a coroutine keeps its own copy of it across the wait; a
// reference could outlive the caller's string.
engine::Task<ServerAPIResult> IslandPurchase::BuyMap(std::string productID, int mapID, int announceMapID) {
    if (BaseSetting::Instance().UseServerAPI())
        co_return ServerModeRefusal();
    const IAP_MapData* row = TableManager::IAP_MapTable.GetData(productID);
    if (row == nullptr) {
        engine::Log::Warning("IslandPurchase: no island product " + productID);
        co_return ServerAPIResult::Fail(RefusedCode, "no island product " + productID);
    }
    // Tested before the price and the payment, so buying an owned island again costs nothing.
    if (PlayerInfoManager::Have_PurchasedID(productID))
        co_return ServerAPIResult::Success();
    // Without this test a negative price would come back from the payment as a short balance.
    if (row->Price < 0)
        co_return ServerAPIResult::Fail(RefusedCode, "no price for " + productID);
    if (const int failCode = PayOrFailCode(row->Pay, row->Price, mapID); failCode != 0)
        co_return IAPIErrorStrategy_IAP::ServerApiResult_IAPFail(failCode);
    PlayerInfoManager::Add_PurchasedIDList(productID);
    // Written before the message is awaited, so the purchase is stored even if the player leaves
    // while it is showing.
    SaveDataSystem::Instance().Save();
    SoundManager::Instance().PlaySound(eSound::RewardGem);
    engine::Task<void> shown = MessageManager::IslandUnlocked(announceMapID);
    co_await std::move(shown);
    co_return ServerAPIResult::Success();
}

ServerAPIResult IslandPurchase::BuyMap_Repeat() {
    if (BaseSetting::Instance().UseServerAPI())
        return ServerModeRefusal();
    return ServerAPIResult::Success();
}
