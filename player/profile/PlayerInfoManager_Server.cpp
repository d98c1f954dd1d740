/*
 * Sends each profile operation to the server and folds the reply into the live save. An operation
 * builds its request token from the method path and arguments, then gives ServerOperation::Run two
 * callbacks: one makes the service call, the other passes the reply to Merge. Merge checks the
 * reply, writes the profile, then the items where the call needs them, and raises the change event
 * last. The callbacks hold this object's address, so it must outlive every operation in flight.
 */
#include "player/profile/PlayerInfoManager_Server.h"

#include "data/save/SaveDataSystem.h"
#include "engine/base/Log.h"
#include "net/wire/merge/ApiSaveTranformer.h"
#include "player/api/ServerOperation.h"
#include "player/profile/PlayerInfoManager.h"

namespace {

using Client = Service::PlayerInfoServiceClient;
// Prefix of the request keys built below; the service calls themselves do not use it.
constexpr const char* Api = "IPlayerInfoServiceApi/";

// The prefix becomes a std::string first, because two C strings cannot be joined with +.
std::string Path(const char* method) {
    return std::string(Api) + method;
}

}  // namespace

// Builds the service client from the address and hands over to the other constructor, so the
// members are set in one place.
PlayerInfoManager_Server::PlayerInfoManager_Server(std::shared_ptr<::PlayerInfoManager_Getter_Client> getter,
                                                   const std::string& serverUrl, int port)
    : PlayerInfoManager_Server(std::move(getter), std::make_unique<Client>(serverUrl, port)) {}

// Takes a ready client and owns it alone, while the getter may be shared with other holders.
// Neither may be null, as both are dereferenced without a test.
PlayerInfoManager_Server::PlayerInfoManager_Server(std::shared_ptr<::PlayerInfoManager_Getter_Client> getter,
                                                   std::unique_ptr<Client> client)
    : mServiceClient(std::move(client)), getter_(std::move(getter)) {}

// Returns false as soon as a step fails, and the later steps, the event included, are then
// skipped.
bool PlayerInfoManager_Server::Merge(const wire::ResponseResult& reply, bool withItems) {
    // The profile and, for the calls that spend or grant, the items: a reply without them merges nothing.
    using State = wire::ApiSaveData;
    // ResultData is tested first because the other tests dereference it. With withItems, either
    // item record is enough: a profile with only MapValueStateDatas passes, a profile alone does
    // not.
    const bool carries = reply.ResultData && wire::Sent<&State::PlayerInfoData>(*reply.ResultData) &&
                         (!withItems || wire::Sent<&State::ItemValueStateDatas>(*reply.ResultData) ||
                          wire::Sent<&State::MapValueStateDatas>(*reply.ResultData));
    if (!carries) {
        engine::Log::Warning("PlayerInfoManager_Server: the reply lacks the records its call carries");
        return false;
    }
    // Writes into the shared record of the live save, the one the getter is expected to read for
    // the event below.
    if (!ApiSaveTranformer::Transform_PlayerInfo(reply.ResultData,
                                                 SaveDataSystem::Instance().Get_PlayerInfoDataShared()))
        return false;
    if (withItems && !ServerOperation::MergeItems(reply, 0))
        return false;
    // Raised after both merges, so a listener that also looks at the items finds the new amounts
    // beside the new profile.
    PlayerInfoManager::OnPlayerInfoChange().Invoke(getter_->GetPlayerInfoData());
    return true;
}

// The name is taken by value so that the coroutine keeps its own copy while it is suspended; a
// reference could dangle by then.
engine::Task<ServerAPIResult> PlayerInfoManager_Server::SetNickName(std::string nickName, bool isRepeatApi) {
    std::string token =
        APIManager::RequestTokenFor(isRepeatApi, APIManager::RequestKeyOf(Path("SetNickName"), nickName));
    // The first callback copies the name rather than moving it, so it can be called more than once
    // with the same text. Merge is asked for the profile only, since a rename touches no items.
    engine::Task<ServerAPIResult> run = ServerOperation::Run(
        *mServiceClient, std::move(token),
        [nickName](Client& c, const std::string& user, const std::string& id, const std::string& request) {
            return c.SetNickName(user, id, nickName, request);
        },
        [this](const wire::ResponseResult& reply) { return Merge(reply, false); });
    co_return co_await std::move(run);
}

engine::Task<ServerAPIResult> PlayerInfoManager_Server::SetPlayerHead(int headID, bool isRepeatApi) {
    // The head id is part of the key, so choosing another head is a different request from
    // repeating this one.
    std::string token = APIManager::RequestTokenFor(
        isRepeatApi, APIManager::RequestKeyOf(Path("SetPlayerHead"), static_cast<int32_t>(headID)));
    engine::Task<ServerAPIResult> run = ServerOperation::Run(
        *mServiceClient, std::move(token),
        [headID](Client& c, const std::string& user, const std::string& id, const std::string& request) {
            return c.SetPlayerHead(user, id, headID, request);
        },
        [this](const wire::ResponseResult& reply) { return Merge(reply, false); });
    co_return co_await std::move(run);
}

// All three arguments go into the key as 32-bit values, in the order in which the service call
// takes them.
engine::Task<ServerAPIResultOf<bool>> PlayerInfoManager_Server::BuyChartUnlock(int SID, int Diff, int CoinLv,
                                                                               bool isRepeatApi) {
    std::string token = APIManager::RequestTokenFor(
        isRepeatApi, APIManager::RequestKeyOf(Path("BuyChartUnlock"), static_cast<int32_t>(SID),
                                              static_cast<int32_t>(Diff), static_cast<int32_t>(CoinLv)));
    // The purchase spends coins, so Merge insists on item records: a reply with the profile alone
    // changes nothing in the save.
    engine::Task<ServerAPIResult> run = ServerOperation::Run(
        *mServiceClient, std::move(token),
        [SID, Diff, CoinLv](Client& c, const std::string& user, const std::string& id,
                            const std::string& request) {
            return c.BuyChartUnlock(user, id, SID, Diff, CoinLv, request);
        },
        [this](const wire::ResponseResult& reply) { return Merge(reply, true); });
    const ServerAPIResult result = co_await std::move(run);
    // The run's result has no value and is another type, so the failure code and message are
    // copied over for the caller.
    if (!result.IsSuccess)
        co_return ServerAPIResultOf<bool>::Fail(result.FailCode, result.FailMessage);
    // The value is not read from the reply. A caller sees a failure or true, never the successful
    // false that local mode gives for a refused purchase.
    co_return ServerAPIResultOf<bool>::Success(true);
}

engine::Task<ServerAPIResultOf<int>> PlayerInfoManager_Server::AddDailyMusicCoin(int add, bool isRepeatApi) {
    std::string token = APIManager::RequestTokenFor(
        isRepeatApi, APIManager::RequestKeyOf(Path("AddDailyMusicCoin"), static_cast<int32_t>(add)));
    // Coins are granted as items, hence the merge with items.
    engine::Task<ServerAPIResult> run = ServerOperation::Run(
        *mServiceClient, std::move(token),
        [add](Client& c, const std::string& user, const std::string& id, const std::string& request) {
            return c.AddDailyMusicCoin(user, id, add, request);
        },
        [this](const wire::ResponseResult& reply) { return Merge(reply, true); });
    const ServerAPIResult result = co_await std::move(run);
    if (!result.IsSuccess)
        co_return ServerAPIResultOf<int>::Fail(result.FailCode, result.FailMessage);
    // Echoes the request: asking for 50 returns 50. The balance itself has to be read from the
    // merged save.
    co_return ServerAPIResultOf<int>::Success(add);
}

engine::Task<ServerAPIResult> PlayerInfoManager_Server::ResetDailyMusicCoin_Ads(bool isRepeatApi) {
    // There are no arguments, so the path alone makes the key.
    std::string token =
        APIManager::RequestTokenFor(isRepeatApi, APIManager::RequestKeyOf(Path("ResetDailyMusicCoin_Ads")));
    // A reset by ad costs no items, so the profile is all the reply must carry.
    engine::Task<ServerAPIResult> run = ServerOperation::Run(
        *mServiceClient, std::move(token),
        [](Client& c, const std::string& user, const std::string& id, const std::string& request) {
            return c.ResetDailyMusicCoin_Ads(user, id, request);
        },
        [this](const wire::ResponseResult& reply) { return Merge(reply, false); });
    co_return co_await std::move(run);
}

engine::Task<ServerAPIResult> PlayerInfoManager_Server::ResetDailyMusicCoin_Money(bool isRepeatApi) {
    std::string token =
        APIManager::RequestTokenFor(isRepeatApi, APIManager::RequestKeyOf(Path("ResetDailyMusicCoin_Money")));
    // Unlike the reset by ad, this one is paid for, so the reply must bring the items as well as
    // the profile.
    engine::Task<ServerAPIResult> run = ServerOperation::Run(
        *mServiceClient, std::move(token),
        [](Client& c, const std::string& user, const std::string& id, const std::string& request) {
            return c.ResetDailyMusicCoin_Money(user, id, request);
        },
        [this](const wire::ResponseResult& reply) { return Merge(reply, true); });
    co_return co_await std::move(run);
}
