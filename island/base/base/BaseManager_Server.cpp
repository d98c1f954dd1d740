/*
 * Sends the base operations to the base service and merges the replies into the local save. Each
 * call builds a request token from the path and arguments, then passes ServerOperation::Run one
 * function that sends and one that merges; the merge function returns false when the reply can't
 * be used. Refreshes are first tested against the local stamp, so one that isn't due costs no
 * request. The whole-save fetch goes through a separate client.
 */
#include "island/base/base/BaseManager_Server.h"

#include "engine/base/Log.h"
#include "island/base/base/BaseManagerBase.h"
#include "island/base/base/BaseRefreshRules.h"
#include "island/base/campfire/CampfireQuestCreatorBase.h"
#include "island/base/make/BuildingMakeManagerBase.h"
#include "island/base/make/EventBatchPayload.h"
#include "net/wire/merge/ApiResponseDataHelper.h"
#include "net/wire/merge/ApiSaveTranformer.h"
#include "player/api/ServerOperation.h"
#include "player/map/MapManager.h"
#include "ui/analytics/AnalyticsManager.h"

namespace {

using Client = Service::BaseServiceClient;

// Returns true whatever the two transforms do, so it can end a merge chain without turning a
// usable reply into a failure.
bool PlayerMissions(const wire::ResponseResult& reply) {
    ApiSaveTranformer::Transform_PlayerMissionProgress(reply.ResultData);
    ApiSaveTranformer::Transform_PlayerMissionReward(reply.ResultData);
    return true;
}

// Merges into the shared profile object the save already holds; a false result stops the merge
// chains that call it.
bool Profile(const wire::ResponseResult& reply) {
    return ApiSaveTranformer::Transform_PlayerInfo(reply.ResultData,
                                                   SaveDataSystem::Instance().Get_PlayerInfoDataShared());
}

// Whether the reply's state carries the stamp a refresh stores; a reply without it (which would
// read as year 1 and find every refresh due) merges nothing.
template <auto Member>
bool Carries(const wire::ResponseResult& reply, const char* name) {
    // The null test must come first, because Sent dereferences the result data.
    if (reply.ResultData && wire::Sent<Member>(*reply.ResultData))
        return true;
    engine::Log::Warning(std::string("BaseManager_Server: the refresh's reply carries no ") + name +
                         "; nothing merged");
    return false;
}

// The exchange's analytics event, by the currency and what was sent.
void Report(const std::vector<ItemValueStateData>& needItems, int costGem, bool whiteStone) {
    // Guards the front() call below, which is undefined on an empty list.
    if (needItems.empty())
        return;
    if (whiteStone) {
        // A white-stone exchange of a single item sends no event.
        if (needItems.size() > 1)
            AnalyticsManager::AnalyticsIAP_exchange_GemWhite(costGem);
        return;
    }
    // Several items give one general event whatever their IDs; only a single item is told apart by
    // ID below, and an ID not listed there reports nothing.
    if (needItems.size() > 1) {
        AnalyticsManager::AnalyticsIAP_exchange(costGem);
        return;
    }
    switch (needItems.front().ID) {
        case 100000:
            AnalyticsManager::AnalyticsIAP_exchange_money(costGem);
            break;
        case 100004:
            AnalyticsManager::AnalyticsIAP_exchange_musicCoin(costGem);
            break;
        case 100009:
            AnalyticsManager::AnalyticsIAP_exchange_moonstone(costGem);
            break;
        default:
            break;
    }
}

}  // namespace

// Both clients are built for the same server address; the other constructor accepts ready-made
// ones.
BaseManager_Server::BaseManager_Server(std::shared_ptr<BaseManager_Getter_Server> getter,
                                       const std::string& serverUrl, int port)
    : BaseManager_Server(std::move(getter), std::make_unique<SaveFetchManager_Server>(serverUrl, port),
                         std::make_unique<Client>(serverUrl, port)) {}

BaseManager_Server::BaseManager_Server(std::shared_ptr<BaseManager_Getter_Server> getter,
                                       std::unique_ptr<SaveFetchManager_Server> fetch,
                                       std::unique_ptr<Client> client)
    : mGeneralClient(std::move(fetch)), mServiceClient(std::move(client)), getter_(std::move(getter)) {}

engine::Task<ServerAPIResult> BaseManager_Server::FetchAllData(std::string userID, bool showLoading,
                                                               bool isRepeatApi) {
    engine::Task<ServerAPIResult> fetch =
        mGeneralClient->FetchAllData(std::move(userID), showLoading, isRepeatApi);
    const ServerAPIResult result = co_await std::move(fetch);
    // After a failed fetch the batches stay.
    if (result.IsSuccess) {
        BuildingMakeManagerBase::ClearEventList();
        CampfireQuestCreatorBase::ClearEventList();
    }
    co_return result;
}

engine::Task<ServerAPIResult> BaseManager_Server::DailyRefresh(bool isTest, bool isRepeatApi) {
    const engine::DateTime now = engine::DateTime::UtcNow();
    // The forced path stamps the device's time, while the normal path below stores the time from
    // the reply.
    if (isTest) {
        BaseRefreshRules::DailyCounters();
        getter_->SetLoginTime(now);
        co_return ServerAPIResult::Success();
    }
    // Success here means there was nothing to do; the stamp is left as it was, unlike in the
    // device manager.
    if (!BaseManagerBase::IsDailyRefreshDue(getter_->GetLoginTime(), now))
        co_return ServerAPIResult::Success();
    // The key holds the same path and test flag (false) that the request sends; keep the two in
    // step.
    std::string token = APIManager::RequestTokenFor(
        isRepeatApi, APIManager::RequestKeyOf("IBaseServiceApi/DailyRefresh", false));
    co_return co_await ServerOperation::Run(
        *mServiceClient, std::move(token),
        [](Client& c, const std::string& user, const std::string& id, const std::string& request) {
            return c.DailyRefresh(user, id, false, request);
        },
        [this](const wire::ResponseResult& reply) {
            // The stamp is checked before the profile is merged, so a reply without it changes
            // nothing. If either step fails, the old login time remains and the refresh is still
            // due on the next call.
            if (!Carries<&wire::ApiSaveData::LoginTime>(reply, "LoginTime") || !Profile(reply))
                return false;
            getter_->SetLoginTime(ApiResponseDataHelper::TransformTime(reply.ResultData->LoginTime));
            return PlayerMissions(reply);
        });
}

engine::Task<ServerAPIResult> BaseManager_Server::PointRefresh(bool isTest, bool isRepeatApi) {
    const engine::DateTime now = engine::DateTime::UtcNow();
    if (isTest) {
        BaseRefreshRules::PointWork();
        getter_->SetRefreshPointTime(now);
        co_return ServerAPIResult::Success();
    }
    // Same test as the daily refresh, against the point stamp: last stamped at 09:30, it sends
    // nothing until 10:00 UTC.
    if (!BaseManagerBase::IsPointRefreshDue(getter_->GetRefreshPointTime(), now))
        co_return ServerAPIResult::Success();
    std::string token = APIManager::RequestTokenFor(
        isRepeatApi, APIManager::RequestKeyOf("IBaseServiceApi/PointRefresh", false));
    co_return co_await ServerOperation::Run(
        *mServiceClient, std::move(token),
        [](Client& c, const std::string& user, const std::string& id, const std::string& request) {
            return c.PointRefresh(user, id, false, request);
        },
        [this](const wire::ResponseResult& reply) {
            // One merge takes every island of the reply.
            if (!Carries<&wire::ApiSaveData::RefreshPointTime>(reply, "RefreshPointTime") ||
                !ApiSaveTranformer::Transform_Map(reply.ResultData, 0))
                return false;
            // Written only after the islands have merged; stamping earlier would mark the refresh
            // done even if the merge failed.
            getter_->SetRefreshPointTime(
                ApiResponseDataHelper::TransformTime(reply.ResultData->RefreshPointTime));
            return true;
        });
}

// Shared by both currencies. needItems is taken by value because the coroutine still reads it
// after the reply, when a caller's reference might be gone.
engine::Task<ServerAPIResult> BaseManager_Server::Exchange(int mapID,
                                                           std::vector<ItemValueStateData> needItems,
                                                           int costGem, bool whiteStone, bool isRepeatApi) {
    // Encoded once and used for both the token key and the request body, so the two describe the
    // same items.
    wire::Bytes payload = EventBatchPayload::Items(needItems);
    const char* path = whiteStone ? "IBaseServiceApi/ExchangeNotEnoughItemWhiteGem"
                                  : "IBaseServiceApi/ExchangeNotEnoughItem";
    std::string token =
        APIManager::RequestTokenFor(isRepeatApi, APIManager::RequestKeyOf(path, int32_t{mapID}, payload));
    const ServerAPIResult result = co_await ServerOperation::Run(
        *mServiceClient, std::move(token),
        [=](Client& c, const std::string& user, const std::string& id, const std::string& request) {
            return whiteStone ? c.ExchangeNotEnoughItemWhiteGem(user, id, mapID, payload, request)
                              : c.ExchangeNotEnoughItem(user, id, mapID, payload, request);
        },
        [mapID](const wire::ResponseResult& reply) {
            // Items, profile and missions merge in this order, and the first failure skips the
            // rest; what merged before it isn't rolled back here.
            return ServerOperation::MergeItems(reply, mapID) && Profile(reply) && PlayerMissions(reply);
        });
    // Reported only for an exchange that succeeded. costGem serves the event alone: it is neither
    // sent to the service nor part of the key.
    if (result.IsSuccess)
        Report(needItems, costGem, whiteStone);
    co_return result;
}

engine::Task<ServerAPIResult> BaseManager_Server::ExchangeNotEnoughItem(
    int mapID, const std::vector<ItemValueStateData>& needItems, int costGem, bool isRepeatApi) {
    return Exchange(mapID, needItems, costGem, false, isRepeatApi);
}

engine::Task<ServerAPIResult> BaseManager_Server::ExchangeNotEnoughItemWhiteGem(
    int mapID, const std::vector<ItemValueStateData>& needItems, int costGem, bool isRepeatApi) {
    return Exchange(mapID, needItems, costGem, true, isRepeatApi);
}

engine::Task<ServerAPIResult> BaseManager_Server::DailyMusicCoinLevelUp(bool isRepeatApi) {
    // The request has no arguments of its own, so the key is the path alone.
    std::string token = APIManager::RequestTokenFor(
        isRepeatApi, APIManager::RequestKeyOf("IBaseServiceApi/DailyMusicCoinLevelUp"));
    co_return co_await ServerOperation::Run(
        *mServiceClient, std::move(token),
        [](Client& c, const std::string& user, const std::string& id, const std::string& request) {
            return c.DailyMusicCoinLevelUp(user, id, request);
        },
        [](const wire::ResponseResult& reply) {
            // The request names no map, so the items go to the map that is current when the reply
            // is merged, not when it was sent.
            return Profile(reply) && ServerOperation::MergeItems(reply, MapManager::NowMapID());
        });
}
