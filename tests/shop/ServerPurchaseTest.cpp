// The shop's purchases in server mode against the development server's handler: the pending record
// from the payment test to the server's confirmation, the repeat of a timed-out purchase, one
// purchase at a time, a confirmation without its records, and the re-send after a crash, which the
// server applies once.
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <thread>

#include "core/settings/PreferenceKeys.h"
#include "core/settings/PreferenceSystem.h"
#include "engine/tasks/TaskCompletionSource.h"
#include "net/wire/merge/ApiResponseDataHelper.h"
#include "tests/net/wire/merge/ReplyWithout.h"
#include "tests/shop/ShopFixture.h"
#include "tests/tools/support/DevServerChannel.h"
#include "tools/devserver/PlayerFamilyRules.h"
#include "ui/popups/PopupUI_Message.h"
#include "widgets/popups/PopupUI_ItemNotEnough.h"

namespace shop_test {
namespace {

// Plain membership test for the save's number lists.
bool ListHas(const std::vector<int>& list, int value) {
    return std::find(list.begin(), list.end(), value) != list.end();
}

// Starts the device and the server from equal saves, then lets each test bend the connection
// through answer. That hook gets every call after it was added to calls, and may serve, delay,
// refuse or trim it. With no hook set, the handler replies normally. Count, Purchased and Pending
// show the device's side, ServerCount and ServerOwns the server's.
class ServerPurchaseTest : public ShopFixture {
protected:
    void SetUp() override {
        ShopFixture::SetUp();
        // Short, because a lost reply costs the test this much real time.
        BaseSetting::Instance().serverTimerOutSec = 0.3f;
        // The device and the server hold the same account.
        wire::ApiSaveData start;
        start.SID = User;
        // The 500 gems are the base of the sums below: a song pack at 120 leaves 380, the starter
        // gift pack at 50 leaves 450.
        start.ItemValueStateDatas->Set("100001", wire::ItemValueStateData{100001, 500});
        start.ItemValueStateDatas->Set("100004", wire::ItemValueStateData{100004, 20});
        wire::MapValueStateData island;
        island.ID = Map;
        start.MapValueStateDatas->Set("0", island);
        ServerSave() = start;
        // The device's save is made by merging the same wire record, so both sides begin with
        // equal counts and a later difference comes from the purchase.
        Save().Replace(ApiResponseDataHelper::MergeApiSaveData(std::optional<wire::ApiSaveData>(start)));
    }

    // The handler's answer to a call, as the channel hands it on.
    std::vector<std::byte> Serve(const net::RpcCall& call) { return devserver_test::Served(*handler, call); }
    // The server applies every call, but the first `lost` replies never reach the device.
    void LoseReplies(int lost) {
        // The current call is already counted in calls. With lost at 1, the first call sees 1 <= 1
        // and is held, the second sees 2 <= 1 and gets its reply. The count covers the whole test,
        // so earlier calls use up the allowance.
        answer = [this, lost](const net::RpcCall& call) -> engine::Task<std::vector<std::byte>> {
            // Served before the check, so the server charges and grants even when the reply is
            // then lost.
            std::vector<std::byte> reply = Serve(call);
            if (static_cast<int>(calls.size()) <= lost) {
                engine::TaskCompletionSource<std::vector<std::byte>> never;
                // Nobody completes this source, so the device's wait ends only by its time-out.
                // The copy kept in held_ outlives this call.
                held_.push_back(never);
                co_return co_await never.Task();
            }
            co_return reply;
        };
    }
    // A body that cannot be decoded gives a default result instead of failing here.
    static wire::ResponseResult Reply(const std::vector<std::byte>& body) {
        return wire::Decode<wire::ResponseResult>(body).value.value_or(wire::ResponseResult{});
    }
    int ServerCount(int itemID) { return PlayerFamilyRules::ItemCount(ServerSave(), 0, itemID); }
    // Exactly one entry is asked for: a product listed twice counts as not owned, which exposes a
    // double grant.
    bool ServerOwns(const std::string& product) {
        const auto& list = ServerSave().PlayerInfoData->PurchasedIDList;
        return std::count(list->begin(), list->end(), wire::NullableString(product)) == 1;
    }
    // The profile as text in the preference store. Searching it for a transaction id tells whether
    // the record was really written, not just held in memory.
    std::string StoredProfile() { return PreferenceSystem::Store().GetString(PreferenceKeys::LocalSaveFile); }

    // Runs frames a millisecond apart until the purchase ends: a time-out is counted in real time.
    ServerAPIResult Wait(engine::Task<ServerAPIResult> task) {
        // An upper limit in real time, far above the 0.3 second time-out, so a purchase that never
        // ends fails the test instead of hanging it.
        const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(10);
        while (!task.IsCompleted() && std::chrono::steady_clock::now() < end) {
            StepFrame();
            // Frames alone pass too quickly for a time-out measured by the real clock, so each one
            // is followed by a short sleep.
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        EXPECT_TRUE(task.IsCompleted());
        return std::move(task).Result();
    }
    // For purchases whose reply is lost; they need real time to pass before they end.
    ServerAPIResult BuySlowly(ShopProductKind kind, const std::string& id) {
        return Wait(Buy(*Server(), kind, id));
    }

    std::vector<engine::TaskCompletionSource<std::vector<std::byte>>> held_;
};

TEST_F(ServerPurchaseTest, APurchaseIsPendingOnTheDeviceUntilTheServerConfirmsIt) {
    // Holds the reply back so the test can look at the device between the request and the
    // confirmation. The lambda's copy and this one share a single completion, so SetResult below
    // releases the reply.
    engine::TaskCompletionSource<void> gate;
    answer = [this, gate](const net::RpcCall& call) -> engine::Task<std::vector<std::byte>> {
        // The server has already applied the purchase when the gate stops the reply, yet the
        // device must still show its old balance.
        std::vector<std::byte> reply = Serve(call);
        co_await gate.Task();
        co_return reply;
    };
    engine::Task<ServerAPIResult> bought = Server()->BuySongPack("SongPack1", Map);
    ASSERT_TRUE(StepUntil([&] { return calls.size() == 1; }));
    ASSERT_EQ(Pending().size(), 1u);
    // A copy, because the confirmation removes the entry and the transaction id is needed
    // afterwards.
    const IAP_Result record = Pending()[0];
    EXPECT_EQ(record.ProductID, "SongPack1");
    EXPECT_TRUE(record.IsSuccess);
    EXPECT_EQ(record.MapID, Map);
    // The id starts with the product and the time in whole seconds: at 1700000000123 ms it would
    // begin SongPack1_1700000000_. What follows the last underscore is left open.
    EXPECT_TRUE(record.TransactionID.starts_with("SongPack1_" +
                                                 std::to_string(Now().ToUnixMilliseconds() / 1000) + "_"));
    EXPECT_NE(StoredProfile().find(record.TransactionID), std::string::npos)
        << "the profile is written at once";
    EXPECT_TRUE(Waiting());
    EXPECT_EQ(RequestToken(calls[0]), "") << "a purchase sends an empty request token";
    EXPECT_EQ(calls[0].method, "/IIAPServiceApi_v2_0/BuySongPack");
    const wire::IAP_TraData sent = Record(calls[0]);
    EXPECT_EQ(sent.ProductID, "SongPack1");
    // The id sent must be the one stored, since a later repeat is recognised by it.
    EXPECT_EQ(sent.TransactionID, record.TransactionID);
    EXPECT_EQ(sent.MapID, Map);
    EXPECT_EQ(sent.Platform, wire::IAP_TraData::Platform_Editor);
    EXPECT_EQ(Count(ItemManager::FreeGem), 500) << "the device pays nothing itself";
    gate.SetResult();
    const ServerAPIResult result = Finish(std::move(bought));
    ASSERT_TRUE(result.IsSuccess) << result.FailMessage;
    EXPECT_TRUE(Pending().empty());
    // The stored text is checked as well as the list: a record left there would come back at the
    // next load and be sent again.
    EXPECT_EQ(StoredProfile().find(record.TransactionID), std::string::npos);
    EXPECT_EQ(Count(ItemManager::FreeGem), 380) << "the server's count replaces the device's";
    EXPECT_TRUE(ListHas(Save().Get_PlayerInfoData().SongUnlockList, 4));
    EXPECT_TRUE(Purchased("SongPack1"));
    EXPECT_FALSE(Waiting());
}

TEST_F(ServerPurchaseTest, ATimedOutPurchaseIsRepeatedWithItsTransactionIdAndTheServerGrantsItOnce) {
    // Only the first reply is lost, so the repeat gets through.
    LoseReplies(1);
    const ServerAPIResult first = BuySlowly(ShopProductKind::SongPack, "SongPack1");
    EXPECT_EQ(first.FailCode, 408);
    ASSERT_EQ(Pending().size(), 1u) << "the record stays";
    EXPECT_EQ(ServerCount(ItemManager::FreeGem), 380) << "the server charged already";
    // Device and server now disagree, 500 against 380. The repeat has to close this gap without a
    // second charge.
    EXPECT_EQ(Count(ItemManager::FreeGem), 500);
    EXPECT_FALSE(Waiting());
    // The last argument asks for a repeat: the pending record is sent again instead of a new
    // payment being started.
    const ServerAPIResult repeated = BuyNow(*Server(), ShopProductKind::SongPack, "SongPack1", true);
    ASSERT_TRUE(repeated.IsSuccess) << repeated.FailMessage;
    ASSERT_EQ(calls.size(), 2u);
    // The same id is what lets the server recognise the purchase and answer without charging
    // again.
    EXPECT_EQ(Record(calls[1]).TransactionID, Record(calls[0]).TransactionID);
    EXPECT_EQ(store->Requests().size(), 1u) << "a repeat asks the store no more";
    EXPECT_EQ(ServerCount(ItemManager::FreeGem), 380) << "charged once";
    EXPECT_TRUE(ServerOwns("SongPack1"));
    EXPECT_EQ(Count(ItemManager::FreeGem), 380);
    EXPECT_TRUE(Purchased("SongPack1"));
    EXPECT_TRUE(Pending().empty());
}

// Mend: the repeat re-sent whatever record was newest, even none.
TEST_F(ServerPurchaseTest, ARepeatWithoutAPendingRecordSendsNothing) {
    const ServerAPIResult result = BuyNow(*Server(), ShopProductKind::SongPack, "SongPack1", true);
    // The same code is given to a purchase that is refused because another one is running.
    EXPECT_EQ(result.FailCode, 100);
    EXPECT_TRUE(calls.empty());
    // Nor after the record was confirmed by a re-send.
    LoseReplies(1);
    EXPECT_EQ(BuySlowly(ShopProductKind::SongPack, "SongPack1").FailCode, 408);
    // The first reply was lost, so this re-send is the second call and gets its answer, which
    // clears the record.
    ASSERT_TRUE(Finish(Server()->CheckLocalIAPData()).IsSuccess);
    const size_t sent = calls.size();
    EXPECT_EQ(BuyNow(*Server(), ShopProductKind::SongPack, "SongPack1", true).FailCode, 100);
    EXPECT_EQ(calls.size(), sent);
}

// Mend: the pending records were removed and repeated newest first, whoever's they were.
TEST_F(ServerPurchaseTest, EachPurchaseRemovesOnlyItsOwnRecord) {
    // The first call is refused without reaching the handler, so the server never applies the
    // chart and its record stays on the device. Later calls are served normally.
    answer = [this](const net::RpcCall& call) -> engine::Task<std::vector<std::byte>> {
        if (calls.size() == 1) {
            wire::ResponseResult refused;
            refused.FailCode = 500;
            refused.FailMessage = "busy";
            co_return wire::Encode(refused);
        }
        co_return Serve(call);
    };
    EXPECT_EQ(BuyNow(*Server(), ShopProductKind::Chart, "chart_1_4").FailCode, 500);
    ASSERT_EQ(Pending().size(), 1u);
    // Copied out, because the list changes with the next purchase.
    const std::string older = Pending()[0].TransactionID;
    ASSERT_TRUE(BuyNow(*Server(), ShopProductKind::PlayerHead, "head_3").IsSuccess);
    ASSERT_EQ(Pending().size(), 1u) << "the newer purchase removed only its own record";
    EXPECT_EQ(Pending()[0].TransactionID, older);
    // The repeat must find the chart's record by its product, although another purchase was made
    // in between.
    ASSERT_TRUE(BuyNow(*Server(), ShopProductKind::Chart, "chart_1_4", true).IsSuccess);
    EXPECT_TRUE(Pending().empty());
    EXPECT_EQ(Record(calls.back()).TransactionID, older);
}

TEST_F(ServerPurchaseTest, APurchaseAskedForWhileAnotherRunsIsRefusedAndSendsNothing) {
    // Holds the first purchase at the payment step, before a record is written or a call is sent.
    // That is why the re-send below finds nothing to do and ends with code 0.
    store->SetMode(DesktopPaymentStore::Mode::Hold);
    engine::Task<ServerAPIResult> first = Server()->BuySongPack("SongPack1", Map);
    StepFrames(2);
    EXPECT_EQ(BuyNow(*Server(), ShopProductKind::Gem, "gem_50").FailCode, 100);
    EXPECT_EQ(Finish(Server()->CheckLocalIAPData()).FailCode, 0) << "nothing pending yet";
    EXPECT_TRUE(calls.empty());
    store->Release(PaymentOutcome::Confirmed);
    EXPECT_TRUE(Finish(std::move(first)).IsSuccess);
    // One call in total: the refused purchase was dropped, not queued until the first one ended.
    EXPECT_EQ(calls.size(), 1u);
}

// Mend: a confirmed reply without the purchase's records left the popup up and the record pending, and
// the next re-send could grant twice.
TEST_F(ServerPurchaseTest, AConfirmationWithoutItsRecordsHidesThePopupAndDropsTheRecord) {
    struct Case {
        const char* what;
        ShopProductKind kind;
        const char* product;
        // True keeps the result and takes out only the character's record; false drops the whole
        // result.
        bool keepState;
    };
    const Case cases[] = {{"no state", ShopProductKind::SongPack, "SongPack1", false},
                          {"no character record", ShopProductKind::Character, "char_3", true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The flag is static and the previous case leaves it set, so it is cleared to make the
        // check below mean something.
        LocalSaveDataSystem::IsNeedReFetchData = false;
        answer = [this, c](const net::RpcCall& call) -> engine::Task<std::vector<std::byte>> {
            // The handler runs first and only its reply is trimmed, so the server really owns the
            // purchase while the device cannot see what it got.
            wire::ResponseResult reply = Reply(Serve(call));
            if (c.keepState)
                reply.ResultData->CharacterValueStateDatas->Remove("3");
            else
                reply.ResultData.reset();
            co_return wire::Encode(reply);
        };
        const ServerAPIResult result = BuyNow(*Server(), c.kind, c.product);
        EXPECT_TRUE(result.IsSuccess) << result.FailMessage;
        EXPECT_FALSE(Waiting());
        EXPECT_TRUE(Pending().empty()) << "the server has it: nothing is re-sent";
        EXPECT_TRUE(LocalSaveDataSystem::IsNeedReFetchData) << "the next fetch brings the server's state";
        const size_t sent = calls.size();
        // With the record gone this succeeds without a call, so the count of calls stays the same.
        EXPECT_TRUE(Finish(Server()->CheckLocalIAPData()).IsSuccess);
        EXPECT_EQ(calls.size(), sent);
    }
}

// A confirmation whose profile is missing merges none of its records, not the character that came
// before the profile in the merge; the next fetch brings the server's state.
TEST_F(ServerPurchaseTest, AConfirmationLackingTheProfileMergesNoneOfItsRecords) {
    LocalSaveDataSystem::IsNeedReFetchData = false;
    // The character must be absent to begin with, or its absence after the purchase would prove
    // nothing.
    ASSERT_EQ(Save().SaveData.CharacterValueStateDatas.Find(3), nullptr);
    answer = [this](const net::RpcCall& call) -> engine::Task<std::vector<std::byte>> {
        // The field is cut from the encoded bytes at ResultData, then PlayerInfoData, so the
        // character's record is still in the reply and only the profile is gone.
        co_return reply_without::BytesWithout(Serve(call), {"ResultData", "PlayerInfoData"});
    };
    const ServerAPIResult result = BuyNow(*Server(), ShopProductKind::Character, "char_3");
    EXPECT_TRUE(result.IsSuccess) << result.FailMessage;
    EXPECT_EQ(calls.size(), 1u);
    EXPECT_EQ(Save().SaveData.CharacterValueStateDatas.Find(3), nullptr) << "the character is not merged";
    EXPECT_TRUE(LocalSaveDataSystem::IsNeedReFetchData);
}

TEST_F(ServerPurchaseTest, AShortBalanceOpensTheShortagePopupForMusicCoinsAndMoneyOnly) {
    // The chart costs 50 music coins, more than the device holds, so it is refused before the
    // store or the server is asked.
    EXPECT_EQ(BuyNow(*Server(), ShopProductKind::Chart, "chart_4_3").FailCode, 102);
    StepSeconds(0.3);
    auto* shortage = station->FindPopup<PopupUI_ItemNotEnough>();
    ASSERT_NE(shortage, nullptr);
    EXPECT_TRUE(shortage->IsShowOrWait());
    ASSERT_EQ(shortage->NeedItems.size(), 1u);
    EXPECT_EQ(shortage->NeedItems[0].ID, ItemManager::MusicCoin);
    EXPECT_EQ(shortage->NeedItems[0].Cnt, 50) << "the whole price; the popup works out the shortfall";
    // Closed first, so that the check after the gem purchase cannot see this popup still standing.
    station->HideAllPopup_NoCallBack();
    StepSeconds(0.3);
    // Only the device's count is lowered; the server still has 500. The refusal therefore comes
    // from the device's own check.
    Save().Get_ItemValueStateData(ItemManager::FreeGem).Cnt = 10;
    EXPECT_EQ(BuyNow(*Server(), ShopProductKind::Chart, "chart_1_4").FailCode, 101);
    StepSeconds(0.3);
    EXPECT_FALSE(shortage->IsShowOrWait()) << "gems: the failure handler's message, no popup";
    EXPECT_TRUE(calls.empty());
    EXPECT_TRUE(Pending().empty());
}

// The game killed between the payment and the reply: the next start's lobby re-sends the pending
// record, and the server, which may or may not have applied it, grants it once.
class CrashTest : public ServerPurchaseTest, public ::testing::WithParamInterface<bool> {};

// Runs once with the purchase applied by the server before the crash and once without. Both runs
// must end with the same numbers: 500 less 50 is 450 gems, and 5 of item 100003.
TEST_P(CrashTest, TheResendAfterACrashIsGrantedOnce) {
    const bool serverHadIt = GetParam();
    const SaveData before = Save().SaveData;
    answer = [this, serverHadIt](const net::RpcCall& call) -> engine::Task<std::vector<std::byte>> {
        // The only difference between the two runs. Either way the reply never arrives.
        if (serverHadIt)
            Serve(call);
        engine::TaskCompletionSource<std::vector<std::byte>> never;
        held_.push_back(never);
        co_return co_await never.Task();
    };
    engine::Task<ServerAPIResult> bought = Server()->BuyGiftPack("gift_starter", Map);
    ASSERT_TRUE(StepUntil([&] { return calls.size() == 1; }));
    ASSERT_EQ(Pending().size(), 1u);
    // The crash: the run ends here. The next start reads the profile from its store and the save from
    // before the purchase, and chooses its managers afresh.
    bought = engine::Task<ServerAPIResult>();
    // Clears the memory first, so a record found after Load can only have come from the stored
    // profile.
    LocalSaveDataSystem::Reset();
    LocalSaveDataSystem::Load();
    ASSERT_EQ(Pending().size(), 1u) << "the record survived";
    // Puts the device back to its state before the purchase, so the gems and items checked below
    // must come from the re-send's reply.
    Save().Replace(before);
    APIManager::ChooseAPI(true);
    // Without the hook the handler answers the re-send itself.
    answer = nullptr;
    const ServerAPIResult resent = Finish(Server()->CheckLocalIAPData());
    ASSERT_TRUE(resent.IsSuccess) << resent.FailMessage;
    EXPECT_EQ(calls.back().method, "/IIAPServiceApi_v2_0/CheckLocalIAPData");
    EXPECT_TRUE(Pending().empty());
    EXPECT_EQ(ServerCount(ItemManager::FreeGem), 450) << "charged once";
    EXPECT_EQ(ServerCount(100003), 5) << "granted once";
    EXPECT_TRUE(ServerOwns("gift_starter"));
    // The device's counts are checked beside the server's: the reply has to be merged here as well
    // as applied there.
    EXPECT_EQ(Count(100003), 5);
    EXPECT_EQ(Count(ItemManager::FreeGem), 450);
    EXPECT_TRUE(Purchased("gift_starter"));
    StepSeconds(0.3);
    auto* message = station->FindPopup<PopupUI_Message>();
    ASSERT_NE(message, nullptr);
    EXPECT_EQ(message->TextContent->GetText(), "Your earlier purchase has been delivered.");
    // A second re-send has nothing to send.
    const size_t sent = calls.size();
    EXPECT_TRUE(Finish(Server()->CheckLocalIAPData()).IsSuccess);
    EXPECT_EQ(calls.size(), sent);
}

// True: the server had applied the purchase before the crash. False: it had not.
INSTANTIATE_TEST_SUITE_P(ServerHadIt, CrashTest, ::testing::Values(true, false));

TEST_F(ServerPurchaseTest, ARefusedResendKeepsEveryRecord) {
    // Both purchases lose their replies, which leaves two records of different products waiting.
    LoseReplies(2);
    EXPECT_EQ(BuySlowly(ShopProductKind::SongPack, "SongPack1").FailCode, 408);
    EXPECT_EQ(BuySlowly(ShopProductKind::PlayerHead, "head_3").FailCode, 408);
    ASSERT_EQ(Pending().size(), 2u);
    // Refuses the re-send without passing it to the handler.
    answer = [](const net::RpcCall&) -> engine::Task<std::vector<std::byte>> {
        wire::ResponseResult refused;
        refused.FailCode = 503;
        co_return wire::Encode(refused);
    };
    EXPECT_EQ(Finish(Server()->CheckLocalIAPData()).FailCode, 503);
    // Nothing was confirmed, so no record may go; a later re-send still needs them both.
    EXPECT_EQ(Pending().size(), 2u);
}

}  // namespace
}  // namespace shop_test
