/*
 * Carries out purchases through the server. Buy tests the payment, stores a local record and
 * passes it to Confirm, which signs in, sends it, merges the reply into the live save and presents
 * the reward. When the sending fails, the record stays stored and unconfirmed_ maps product and
 * island to its transaction id, so that Repeat can send the same record again. CheckLocalIAPData
 * sends all stored records in one batch, whether or not unconfirmed_ knows them. All three entries
 * share one lock, and a confirmed reply that cannot be merged counts as success but asks for a new
 * fetch of the save.
 */
#include "shop/api/IAPManager_Server.h"

#include <cstring>
#include <exception>
#include <nlohmann/json.hpp>
#include <utility>
#include <vector>

#include "data/profile/LocalSaveDataSystem.h"
#include "data/save/SaveDataSystem.h"
#include "data/tables/manager/TableManager.h"
#include "engine/base/Log.h"
#include "engine/base/Platform.h"
#include "engine/tasks/TaskCancelled.h"
#include "engine/text/DateTime.h"
#include "engine/text/Gzip.h"
#include "net/api/APIManager.h"
#include "net/api/RequestToken.h"
#include "net/errors/IAPIErrorStrategy_IAP.h"
#include "net/wire/ReplyValidation.h"
#include "net/wire/merge/ApiSaveTranformer.h"
#include "net/wire/merge/MergeOrNothing.h"
#include "player/api/ServerOperation.h"
#include "player/items/EtcItemManager.h"
#include "player/items/ItemManager.h"
#include "player/profile/PlayerInfoManager.h"
#include "shop/api/PurchaseSteps.h"
#include "shop/api/ShopRewardPresenter.h"
#include "shop/rules/ShopGrants.h"
#include "ui/analytics/AnalyticsManager.h"
#include "widgets/MessageManager.h"

namespace {

using IAPType = AnalyticsManager::IAPType;
using CurrencyType = AnalyticsManager::CurrencyType;

// Number of characters taken from a fresh request token to tell apart transaction ids made for one
// product within the same second.
constexpr size_t TransactionRandomLength = 8;

// Sorts a purchase for the analytics. The result is empty for a gem product whose row is missing
// or grants neither of the two known items, and SendAnalytics then reports nothing.
std::optional<IAPType> PurchaseKindOf(ShopProductKind kind, const std::string& productID) {
    switch (kind) {
        case ShopProductKind::SongPack: {
            const IAP_SongPackData* row = TableManager::IAP_SongPackTable.GetData(productID);
            // A row whose Song2 is -1 holds a single song. A missing row falls to songPack,
            // because the null test and the comparison together form the condition.
            return row != nullptr && row->Song2 == -1 ? IAPType::song : IAPType::songPack;
        }
        case ShopProductKind::GiftPack:
            return IAPType::giftPack;
        case ShopProductKind::Gem: {
            const IAP_GemData* row = TableManager::IAP_GemTable.GetData(productID);
            if (row != nullptr && row->Itemid == ItemManager::MoneyID)
                return IAPType::money;
            if (row != nullptr && row->Itemid == ItemManager::CostGem)
                return IAPType::gem;
            return std::nullopt;
        }
        case ShopProductKind::Treasure:
            return IAPType::treasure;
        case ShopProductKind::PlayerHead:
            return IAPType::head;
        case ShopProductKind::Character:
            return IAPType::character;
        case ShopProductKind::Chart:
            return IAPType::songChart;
        case ShopProductKind::Map:
            return IAPType::map;
    }
    return std::nullopt;
}

// Any pay kind outside 1 to 4 is reported as us. That includes the 0 which Confirm uses when the
// product no longer has an offer.
CurrencyType CurrencyOf(int pay) {
    switch (pay) {
        case 1:
            return CurrencyType::gem;
        case 2:
            return CurrencyType::musicCoin;
        case 3:
            return CurrencyType::money;
        case 4:
            return CurrencyType::moonstone;
        default:
            return CurrencyType::us;
    }
}

// The reply keys its islands by decimal text, so island 3 is looked up as "3". An entry that is
// present but null counts as not held.
bool HoldsIsland(const wire::ResponseResult& reply, int mapID) {
    if (!reply.ResultData || !reply.ResultData->MapValueStateDatas)
        return false;
    const auto* island = reply.ResultData->MapValueStateDatas->Find(std::to_string(mapID));
    return island != nullptr && island->has_value();
}

// Merges into the shared live profile itself, so a failure in a later step has to be undone by the
// caller's MergeOrNothing.
bool MergeProfile(const wire::ResponseResult& reply) {
    return ApiSaveTranformer::Transform_PlayerInfo(reply.ResultData,
                                                   SaveDataSystem::Instance().Get_PlayerInfoDataShared());
}

// The island's equipment records, when the reply holds the island.
bool MergeEquipage(const wire::ResponseResult& reply, int mapID) {
    // A reply without the island counts as merged, so its absence does not undo the other records.
    // Only an island that is present and fails to merge gives false.
    return !HoldsIsland(reply, mapID) || ApiSaveTranformer::Transform_Equipage(reply.ResultData, mapID);
}

// The rewards are not tried when the progress fails to merge; the false result makes the caller
// put everything back.
bool MergeMissions(const wire::ResponseResult& reply) {
    return ApiSaveTranformer::Transform_PlayerMissionProgress(reply.ResultData) &&
           ApiSaveTranformer::Transform_PlayerMissionReward(reply.ResultData);
}

// Same lookup as HoldsIsland, but with a stricter use: a character purchase whose reply lacks the
// character fails to merge.
bool HoldsCharacter(const wire::ResponseResult& reply, int charID) {
    if (!reply.ResultData || !reply.ResultData->CharacterValueStateDatas)
        return false;
    const auto* character = reply.ResultData->CharacterValueStateDatas->Find(std::to_string(charID));
    return character != nullptr && character->has_value();
}

// The signed-in user, or why there is none.
struct SignIn {
    std::optional<ServerOperation::Identity> identity;
    std::string error;
};

// Turns a failed sign-in into a value, so that callers can keep their pending record and return a
// failure instead of unwinding. Exactly one outcome is meaningful: with an identity the error
// stays empty.
engine::Task<SignIn> SignInOrReason() {
    SignIn signIn;
    try {
        engine::Task<ServerOperation::Identity> signedIn = ServerOperation::SignedIn();
        signIn.identity = co_await std::move(signedIn);
    } catch (const engine::TaskCancelled&) {
        // Cancellation passes through, so a cancelled purchase unwinds and is not taken for a
        // failed sign-in.
        throw;
    } catch (const std::exception& error) {
        signIn.error = error.what();
    }
    co_return signIn;
}

wire::Bytes Zipped(const std::string& text) {
    const std::vector<uint8_t> zipped = engine::Gzip::CompressText(text);
    wire::Bytes bytes(zipped.size());
    // The data pointer of an empty vector may be null, and memcpy must not be given a null pointer
    // even for zero bytes.
    if (!zipped.empty())
        std::memcpy(bytes.data(), zipped.data(), zipped.size());
    return bytes;
}

}  // namespace

// Builds the service client from the address and leaves the rest to the constructor below.
IAPManager_Server::IAPManager_Server(std::shared_ptr<::IAPManager_Getter_Client> getter,
                                     const std::string& serverUrl, int port)
    : IAPManager_Server(std::move(getter),
                        std::make_unique<Service::IAPServiceClient_v2_0>(serverUrl, port)) {}

// Takes sole ownership of a ready-made client, while the getter may be shared with others.
IAPManager_Server::IAPManager_Server(std::shared_ptr<::IAPManager_Getter_Client> getter,
                                     std::unique_ptr<Service::IAPServiceClient_v2_0> client)
    : mServiceClient(std::move(client)), getter_(std::move(getter)) {}

// The line break keeps the two parts apart: product "a1" on island 2 and product "a" on island 12
// would both read "a12" without it. The same product bought on two islands has two separate
// entries.
std::string IAPManager_Server::Key(const std::string& productID, int mapID) {
    return productID + "\n" + std::to_string(mapID);
}

// Joins product, UTC seconds and random characters. For product "pack1" at 1700000000123 ms, the
// division drops the 123 and the id starts with "pack1_1700000000_", followed by 8 characters of a
// new request token.
std::string IAPManager_Server::NewTransactionID(const std::string& productID) {
    const int64_t seconds = engine::DateTime::UtcNow().ToUnixMilliseconds() / 1000;
    return productID + "_" + std::to_string(seconds) + "_" +
           RequestToken::New().substr(0, TransactionRandomLength);
}

// A desktop build leaves the switch and reports the editor's platform value, as does any kind not
// listed.
int32_t IAPManager_Server::PlatformOfBuild() {
    switch (engine::Platform::Kind()) {
        case engine::PlatformKind::Android:
            return wire::IAP_TraData::Platform_Android;
        case engine::PlatformKind::IPhone:
            return wire::IAP_TraData::Platform_IOS;
        case engine::PlatformKind::Desktop:
            break;
    }
    return wire::IAP_TraData::Platform_Editor;
}

// Only the transaction id is read from the record; product and island come from the arguments.
// Platform is that of the running build, because the record's own fields are not consulted for it.
wire::IAP_TraData IAPManager_Server::Setup_IAP_TraData(const std::string& productID, int mapID,
                                                       const IAP_Result& record) {
    wire::IAP_TraData data;
    data.ProductID = productID;
    data.TransactionID = record.TransactionID;
    data.MapID = mapID;
    data.Platform = PlatformOfBuild();
    return data;
}

// Does nothing when the product has no analytics type, so callers need not check first.
void IAPManager_Server::SendAnalytics(ShopProductKind kind, const std::string& productID, int pay, int cost) {
    if (const std::optional<IAPType> type = PurchaseKindOf(kind, productID))
        AnalyticsManager::AnalyticsIAP(productID, *type, CurrencyOf(pay), cost);
}

// Only tests the payment and prepares the record; nothing here spends from the local save, since
// the new balance comes with the server's reply. A refused record carries the FailCode and gets no
// transaction id, and Buy stores only a successful one.
engine::Task<IAP_Result> IAPManager_Server::CheckPay(ShopProductKind kind, int pay, int price,
                                                     std::string productID, int mapID) {
    IAP_Result record;
    record.ProductID = productID;
    record.MapID = mapID;
    if (pay == 1)
        engine::Log::Message("Pay_Gem");
    engine::Task<int> tested = PurchaseSteps::TestPayment(kind, productID, pay, price);
    record.FailCode = co_await std::move(tested);
    if (record.FailCode != 0)
        co_return record;
    record.IsSuccess = true;
    record.TransactionID = NewTransactionID(productID);
    co_return record;
}

// Returns the handler's task without awaiting it. The lambda therefore captures the ids and the
// record by value, as the parameters of this function end when it returns.
engine::Task<wire::ResponseResult> IAPManager_Server::Send(ShopProductKind kind, std::string userId,
                                                           std::string idToken, wire::IAP_TraData record) {
    // Purchases send an empty request token: the transaction id ties a repeat to its attempt.
    return APIManager::UncheckedApiHandler(*mServiceClient, [=](Service::IAPServiceClient_v2_0& client) {
        switch (kind) {
            case ShopProductKind::SongPack:
                return client.BuySongPack(userId, idToken, record, "");
            case ShopProductKind::GiftPack:
                return client.BuyGiftPack(userId, idToken, record, "");
            case ShopProductKind::Gem:
                return client.BuyGemMoney(userId, idToken, record, "");
            case ShopProductKind::Treasure:
                return client.BuyTreasure(userId, idToken, record, "");
            case ShopProductKind::PlayerHead:
                return client.BuyPlayerHead(userId, idToken, record, "");
            case ShopProductKind::Character:
                return client.BuyCharacter(userId, idToken, record, "");
            case ShopProductKind::Chart:
                return client.BuySongChart(userId, idToken, record, "");
            case ShopProductKind::Map:
                // The island purchase is sent by the call after the switch, which also gives the
                // lambda a return value on every path.
                break;
        }
        return client.BuyMap(userId, idToken, record, "");
    });
}

// Returns true only when every record this kind needs went into the live save. On false the save
// is as it was before and no listener has been told.
bool IAPManager_Server::Merge(ShopProductKind kind, const std::string& productID,
                              const wire::ResponseResult& reply, int mapID) {
    // A reply without data, or with a null member the merge would need, is turned away before
    // anything is touched.
    if (!reply.ResultData || wire::FindNilMemberForMerge(reply))
        return false;
    // All or nothing: a record missing after others merged puts them back.
    MergeOrNothing guard;
    bool merged = true;
    switch (kind) {
        case ShopProductKind::GiftPack:
            // The chain stops at the first step that fails, and the steps already done are undone
            // when the guard ends without Keep.
            merged = ServerOperation::MergeItems(reply, mapID) && MergeEquipage(reply, mapID) &&
                     MergeProfile(reply) && MergeMissions(reply);
            break;
        case ShopProductKind::Treasure:
            merged = MergeProfile(reply) && ServerOperation::MergeItems(reply, mapID) &&
                     MergeEquipage(reply, mapID) && MergeMissions(reply);
            break;
        case ShopProductKind::Character: {
            const IAP_CharData* row = TableManager::IAP_CharDataTable.GetData(productID);
            // The row and the character are checked first, so the character merge is reached only
            // with an id that the reply really holds.
            merged = row != nullptr && HoldsCharacter(reply, row->Charid) &&
                     ApiSaveTranformer::Transform_Character(reply.ResultData, row->Charid) &&
                     MergeProfile(reply) && ServerOperation::MergeItems(reply, mapID);
            break;
        }
        case ShopProductKind::SongPack:
        case ShopProductKind::Gem:
        case ShopProductKind::PlayerHead:
        case ShopProductKind::Chart:
        case ShopProductKind::Map:
            merged = MergeProfile(reply) && ServerOperation::MergeItems(reply, mapID);
            break;
    }
    if (!merged)
        return false;
    // Keep comes before the event, so listeners read a profile that will no longer be put back.
    guard.Keep();
    PlayerInfoManager::OnPlayerInfoChange().Invoke(getter_->GetPlayerInfoData());
    return true;
}

// The last part shared by Buy and Repeat. Both call it with the lock held and with the record
// already in the local list. The repeat flag changes nothing but the moment at which an island
// purchase is reported to the analytics.
engine::Task<ServerAPIResult> IAPManager_Server::Confirm(ShopProductKind kind, std::string productID,
                                                         int mapID, int unlockMapID, IAP_Result record,
                                                         bool repeat) {
    // Held in an optional so that it can be closed before the reward is shown; on the early
    // returns it ends with the coroutine.
    std::optional<ServerOperation::WaitPopup> popup;
    popup.emplace();
    // Read again here because Repeat does not look the offer up. It may be empty, in which case
    // the purchase is still sent and only the gem count and the analytics figures fall back to 0.
    const std::optional<ShopOffer> offer = ShopGrants::Offer(kind, productID);
    int gemCount = 0;
    if (kind == ShopProductKind::Gem && offer) {
        // Worked out before the reply is merged: the merged profile may already list this product
        // as purchased, and the count would then be that of a later purchase.
        gemCount = ShopGrants::GemCount(*TableManager::IAP_GemTable.GetData(productID),
                                        !PlayerInfoManager::Have_PurchasedID(productID));
    }
    engine::Task<SignIn> signingIn = SignInOrReason();
    const SignIn signIn = co_await std::move(signingIn);
    const std::string key = Key(productID, mapID);
    if (!signIn.identity) {
        // Nothing has been sent, but the record is already stored. Noting its transaction id lets
        // Repeat find it.
        unconfirmed_[key] = record.TransactionID;
        engine::Log::Warning("IAPManager_Server: " + productID + " is not sent: " + signIn.error);
        co_return ServerAPIResult::Fail(0, signIn.error);
    }
    // The record's own transaction id is sent on the first attempt and on each repeat.
    engine::Task<wire::ResponseResult> sent = Send(kind, signIn.identity->userId, signIn.identity->idToken,
                                                   Setup_IAP_TraData(productID, mapID, record));
    const wire::ResponseResult reply = co_await std::move(sent);
    if (!reply.IsSuccess) {
        // The record stays pending: the repeat or the next re-send sends it again.
        unconfirmed_[key] = record.TransactionID;
        co_return ServerAPIResult::Fail(reply.FailCode, reply.FailMessage.value_or(std::string()));
    }
    // Cleared before the merge, so that a confirmed purchase cannot be repeated even when its
    // reply fails to merge. On a first attempt there is usually no entry, and erasing a missing
    // key does nothing.
    unconfirmed_.erase(key);
    if (!Merge(kind, productID, reply, mapID)) {
        // The server charged and granted: nothing is re-sent, and the next fetch brings its state.
        engine::Log::Error("IAPManager_Server: " + productID + " (" + record.TransactionID +
                           ") is confirmed, but the reply lacks its records; the save is fetched again");
        LocalSaveDataSystem::Remove_LocalIapData(record.TransactionID);
        LocalSaveDataSystem::IsNeedReFetchData = true;
        co_return ServerAPIResult::Success();
    }
    // The wait popup has to go before the presenter runs, or it would still be up while the reward
    // is shown.
    popup.reset();
    const int pay = offer ? offer->pay : 0;
    const int price = offer ? offer->price : 0;
    // A repeated island purchase is reported before its reward, everything else after it. The two
    // conditions are exact opposites, so one call reports a purchase at most once.
    if (kind == ShopProductKind::Map && repeat)
        SendAnalytics(kind, productID, pay, price);
    engine::Task<void> presented = ShopRewardPresenter::Present(kind, productID, gemCount, unlockMapID);
    co_await std::move(presented);
    if (kind != ShopProductKind::Map || !repeat)
        SendAnalytics(kind, productID, pay, price);
    // The record is dropped only after the presentation. If the task is cancelled while the reward
    // is shown, the record is still listed and CheckLocalIAPData sends it again under the same
    // transaction id.
    LocalSaveDataSystem::Remove_LocalIapData(record.TransactionID);
    // These events come after the merge, so listeners find the new goods in the save. Heads and
    // characters are announced by the id in their table row, and without a row no event is sent.
    switch (kind) {
        case ShopProductKind::SongPack:
            PlayerInfoManager::OnSongPackAdd().Invoke(productID);
            break;
        case ShopProductKind::PlayerHead:
            if (const IAP_PlayerHeadData* row = TableManager::IAP_PlayerHeadTable.GetData(productID))
                PlayerInfoManager::OnPlayerHeadAdd().Invoke(row->Headid);
            break;
        case ShopProductKind::Character:
            if (const IAP_CharData* row = TableManager::IAP_CharDataTable.GetData(productID))
                EtcItemManager::OnCharacterAdd().Invoke(row->Charid);
            break;
        default:
            break;
    }
    co_return ServerAPIResult::Success();
}

engine::Task<ServerAPIResult> IAPManager_Server::Buy(ShopProductKind kind, std::string productID, int mapID,
                                                     int unlockMapID) {
    // Held until the coroutine ends, so through the payment test, the sending and the reward.
    // Repeat and CheckLocalIAPData take the same flag and are refused meanwhile.
    PurchaseSteps::Lock lock(buying_);
    if (!lock.Taken())
        co_return PurchaseSteps::Busy(productID);
    if (kind == ShopProductKind::Gem)
        engine::Log::Message("BuyGemMoney");
    // A new request as every one, though the purchase call itself sends no token.
    APIManager::Generate_ServiceRequestToken();
    ShopRefusal refusal;
    const std::optional<ShopOffer> offer = ShopGrants::Offer(kind, productID, &refusal);
    if (!offer)
        co_return PurchaseSteps::NotSold(productID, refusal.reason);
    engine::Task<IAP_Result> tested = CheckPay(kind, offer->pay, offer->price, productID, mapID);
    const IAP_Result record = co_await std::move(tested);
    if (!record.IsSuccess) {
        if (kind == ShopProductKind::Gem)
            engine::Log::Message("購買失敗:" + productID);
        co_return IAPIErrorStrategy_IAP::ServerApiResult_IAPFail(record.FailCode);
    }
    // Stored before the first sending: if the reply never comes, the transaction id is already on
    // the device and the purchase can be sent again. From here on, each failure must leave the
    // record in place.
    LocalSaveDataSystem::Add_LocalIapData(record);
    engine::Task<ServerAPIResult> confirmed = Confirm(kind, productID, mapID, unlockMapID, record, false);
    co_return co_await std::move(confirmed);
}

// Sends an earlier attempt again, with no new payment test and no new transaction id. Product and
// island lead to the transaction id in unconfirmed_, and that leads to the stored record; if
// either is missing, nothing is sent.
engine::Task<ServerAPIResult> IAPManager_Server::Repeat(ShopProductKind kind, std::string productID,
                                                        int mapID, int unlockMapID) {
    PurchaseSteps::Lock lock(buying_);
    if (!lock.Taken())
        co_return PurchaseSteps::Busy(productID);
    const auto found = unconfirmed_.find(Key(productID, mapID));
    const IAP_Result* pending =
        found != unconfirmed_.end() ? LocalSaveDataSystem::Find_LocalIapData(found->second) : nullptr;
    if (pending == nullptr) {
        // Confirmed meanwhile (or never paid): nothing is sent.
        engine::Log::Warning("IAPManager_Server: no pending purchase of " + productID + " to repeat");
        co_return ServerAPIResult::Fail(ShopGrants::RefusedCode, "no pending purchase to repeat");
    }
    // Copied because Confirm removes the record from the local list, which would leave a pointer
    // into that list dangling.
    const IAP_Result record = *pending;
    engine::Task<ServerAPIResult> confirmed = Confirm(kind, productID, mapID, unlockMapID, record, true);
    co_return co_await std::move(confirmed);
}

// Sends every stored record in one request. A failed sign-in or a refused reply returns early and
// leaves both the records and unconfirmed_ untouched, so a later call can try again.
engine::Task<ServerAPIResult> IAPManager_Server::CheckLocalIAPData() {
    const std::vector<IAP_Result> records = LocalSaveDataSystem::GetList_LocalIAPData();
    // With nothing stored, the call succeeds at once, even while a purchase holds the lock.
    if (records.empty())
        co_return ServerAPIResult::Success();
    PurchaseSteps::Lock lock(buying_);
    if (!lock.Taken())
        co_return PurchaseSteps::Busy("the pending purchases");
    std::optional<ServerOperation::WaitPopup> popup;
    popup.emplace();
    // The ordered form of the JSON type keeps the members in the order they are written below,
    // instead of sorting them by name.
    nlohmann::ordered_json list = nlohmann::ordered_json::array();
    for (const IAP_Result& record : records) {
        const wire::IAP_TraData data = Setup_IAP_TraData(record.ProductID, record.MapID, record);
        list.push_back({{"ProductID", data.ProductID.value_or(std::string())},
                        {"TransactionID", data.TransactionID.value_or(std::string())},
                        {"MapID", data.MapID},
                        {"Platform", data.Platform}});
    }
    engine::Task<SignIn> signingIn = SignInOrReason();
    const SignIn signIn = co_await std::move(signingIn);
    if (!signIn.identity)
        co_return ServerAPIResult::Fail(0, signIn.error);
    // Capturing by reference works here because this coroutine awaits the task itself, so the list
    // and the identity outlive the request.
    engine::Task<wire::ResponseResult> sent =
        APIManager::UncheckedApiHandler(*mServiceClient, [&](Service::IAPServiceClient_v2_0& client) {
            return client.CheckLocalIAPData(signIn.identity->userId, signIn.identity->idToken,
                                            Zipped(list.dump()), "");
        });
    const wire::ResponseResult reply = co_await std::move(sent);
    if (!reply.IsSuccess)
        co_return ServerAPIResult::Fail(reply.FailCode, reply.FailMessage.value_or(std::string()));
    // Declared outside the block because the result is needed after the guard has ended. By then
    // the save is either fully merged or put back.
    bool merged = false;
    {
        MergeOrNothing guard;
        merged = reply.ResultData && !wire::FindNilMemberForMerge(reply) && MergeProfile(reply);
        for (const IAP_Result& record : records) {
            // Once one record fails, the rest are skipped. With records for islands 1 and 2, a
            // failure on island 2 also undoes the profile and island 1.
            if (merged)
                merged =
                    ServerOperation::MergeItems(reply, record.MapID) && MergeEquipage(reply, record.MapID);
        }
        if (merged)
            guard.Keep();
    }
    // Every pending record was sent (no purchase can add one while the lock is held): one save.
    LocalSaveDataSystem::Clear_LocalIapData();
    // Its entries point at records that are now gone, so a Repeat after this finds nothing
    // pending.
    unconfirmed_.clear();
    if (!merged) {
        engine::Log::Error(
            "IAPManager_Server: the re-sent purchases are confirmed, but the reply lacks their "
            "records; the save is fetched again");
        LocalSaveDataSystem::IsNeedReFetchData = true;
        co_return ServerAPIResult::Success();
    }
    PlayerInfoManager::OnPlayerInfoChange().Invoke(getter_->GetPlayerInfoData());
    // Closes the wait popup before the closing message, which is awaited and would otherwise
    // appear while the popup is still up.
    popup.reset();
    engine::Task<void> shown = MessageManager::Error_IAP_ResendEnd();
    co_await std::move(shown);
    co_return ServerAPIResult::Success();
}

// Writes a purchase and its repeat as a pair: BuySongPack yields BuySongPack, which calls Buy, and
// BuySongPack_Repeat, which calls Repeat, both with 0 as the island to unlock. BuyMap is written
// out below because it takes a third parameter.
#define BRIM_SERVER_PURCHASE(operation, kind)                                                               \
    engine::Task<ServerAPIResult> IAPManager_Server::operation(std::string productID, int mapID) {          \
        return Buy(kind, std::move(productID), mapID, 0);                                                   \
    }                                                                                                       \
    engine::Task<ServerAPIResult> IAPManager_Server::operation##_Repeat(std::string productID, int mapID) { \
        return Repeat(kind, std::move(productID), mapID, 0);                                                \
    }
BRIM_SERVER_PURCHASE(BuySongPack, ShopProductKind::SongPack)
BRIM_SERVER_PURCHASE(BuyGiftPack, ShopProductKind::GiftPack)
BRIM_SERVER_PURCHASE(BuyGemMoney, ShopProductKind::Gem)
BRIM_SERVER_PURCHASE(BuyTreasure, ShopProductKind::Treasure)
BRIM_SERVER_PURCHASE(BuyPlayerHead, ShopProductKind::PlayerHead)
BRIM_SERVER_PURCHASE(BuyCharacter, ShopProductKind::Character)
BRIM_SERVER_PURCHASE(BuySongChart, ShopProductKind::Chart)
#undef BRIM_SERVER_PURCHASE

engine::Task<ServerAPIResult> IAPManager_Server::BuyMap(std::string productID, int mapID, int unlockMapID) {
    return Buy(ShopProductKind::Map, std::move(productID), mapID, unlockMapID);
}

engine::Task<ServerAPIResult> IAPManager_Server::BuyMap_Repeat(std::string productID, int mapID,
                                                               int unlockMapID) {
    // The caller has to pass unlockMapID again, since the stored record and unconfirmed_ are not
    // asked for it.
    return Repeat(ShopProductKind::Map, std::move(productID), mapID, unlockMapID);
}
