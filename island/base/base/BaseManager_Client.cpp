/*
 * Runs the base operations directly on the device's save, with no network call. Refreshes ask
 * BaseManagerBase whether the stored stamp is due, let BaseRefreshRules do the work, then write
 * the stamp. Purchases follow a check-then-apply pattern through ItemPurchaseRules, and the result
 * of the check is what the caller receives.
 */
#include "island/base/base/BaseManager_Client.h"

#include "engine/tasks/TaskCombinators.h"
#include "island/base/base/BaseManagerBase.h"
#include "island/base/base/BaseRefreshRules.h"
#include "island/base/base/ItemPurchaseRules.h"
#include "island/base/campfire/CampfireQuestCreatorBase.h"
#include "island/base/make/BuildingMakeManagerBase.h"

BaseManager_Client::BaseManager_Client(std::shared_ptr<BaseManager_Getter_Client> getter)
    : getter_(std::move(getter)) {}

int BaseManager_Client::MathNotEnoughItemCostGem(const std::vector<ItemValueStateData>& needItemsNotEnough) {
    return ItemPurchaseRules::Price(needItemsNotEnough, false);
}

int BaseManager_Client::MathNotEnoughItemCostWhiteGem(
    const std::vector<ItemValueStateData>& needItemsNotEnough) {
    return ItemPurchaseRules::Price(needItemsNotEnough, true);
}

engine::Task<ServerAPIResult> BaseManager_Client::FetchAllData(std::string userID, bool /*showLoading*/,
                                                               bool /*isRepeatApi*/) {
    co_await getter_->LoadData(std::move(userID));
    // Cleared only after the load has completed, since queued batches belong to the state being
    // replaced.
    BuildingMakeManagerBase::ClearEventList();
    CampfireQuestCreatorBase::ClearEventList();
    co_return ServerAPIResult::Success();
}

engine::Task<ServerAPIResult> BaseManager_Client::DailyRefresh(bool isTest, bool /*isRepeatApi*/) {
    const engine::DateTime now = engine::DateTime::UtcNow();
    // The old stamp must be read before it is overwritten below, or the refresh would never appear
    // due.
    if (isTest || BaseManagerBase::IsDailyRefreshDue(getter_->GetLoginTime(), now))
        BaseRefreshRules::DailyWork();
    // Stamped even when nothing was due. With time moving forward this doesn't shift the schedule:
    // a stamp of 20:00 moved to 10:00 next morning still leads to 19:00 that day.
    getter_->SetLoginTime(now);
    co_return ServerAPIResult::Success();
}

engine::Task<ServerAPIResult> BaseManager_Client::PointRefresh(bool isTest, bool /*isRepeatApi*/) {
    const engine::DateTime now = engine::DateTime::UtcNow();
    if (isTest || BaseManagerBase::IsPointRefreshDue(getter_->GetRefreshPointTime(), now))
        BaseRefreshRules::PointWork();
    getter_->SetRefreshPointTime(now);
    co_return ServerAPIResult::Success();
}

engine::Task<ServerAPIResult> BaseManager_Client::ExchangeNotEnoughItem(
    int mapID, const std::vector<ItemValueStateData>& needItems, int /*costGem*/, bool /*isRepeatApi*/) {
    // The costGem argument is ignored; check and exchange both work from needItems. Everything
    // finishes before the task is returned, so the needItems reference isn't needed afterwards.
    const ServerAPIResult check = ItemPurchaseRules::CheckExchange(mapID, needItems, false);
    if (check.IsSuccess)
        ItemPurchaseRules::Exchange(mapID, needItems, false);
    return engine::FromResult(check);
}

engine::Task<ServerAPIResult> BaseManager_Client::ExchangeNotEnoughItemWhiteGem(
    int mapID, const std::vector<ItemValueStateData>& needItems, int /*costGem*/, bool /*isRepeatApi*/) {
    // The flag must be the same in the check and the exchange, as it selects the currency; true is
    // white stone.
    const ServerAPIResult check = ItemPurchaseRules::CheckExchange(mapID, needItems, true);
    if (check.IsSuccess)
        ItemPurchaseRules::Exchange(mapID, needItems, true);
    return engine::FromResult(check);
}

engine::Task<ServerAPIResult> BaseManager_Client::DailyMusicCoinLevelUp(bool /*isRepeatApi*/) {
    const ServerAPIResult check = ItemPurchaseRules::CheckDailyMusicCoinLevelUp();
    if (check.IsSuccess)
        ItemPurchaseRules::DailyMusicCoinLevelUp();
    return engine::FromResult(check);
}
