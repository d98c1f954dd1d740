// The whole-save fetch of server mode against a loopback server.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "core/services/CoreServices.h"
#include "core/settings/BaseSetting.h"
#include "data/profile/LocalSaveDataSystem.h"
#include "engine/base/Time.h"
#include "net/managers/SaveFetchManager_Server.h"
#include "net/rpc/ChannelProvider.h"
#include "net/wire/WireCodec.h"
#include "tests/net/support/FakeAccounts.h"
#include "tests/net/support/LoopbackServer.h"
#include "tests/net/support/NetFixture.h"
#include "tests/net/wire/WireTestSupport.h"
#include "tests/net/wire/merge/MergeTestFixture.h"
#include "tests/net/wire/merge/ReplyWithout.h"
#include "tests/net/wire/merge/ServerStates.h"

namespace {

using net_test::ScriptedAnswer;
using server_states::EntryOf;

// Runs the whole-save fetch against a loopback server and checks what reaches the live save. SetUp
// loads a live save for "server-user" under a local nickname, so a merge shows as a changed name
// and a refused reply as an equal save. A test sets the scripted answer, calls Fetch, then reads
// the result, the live save, the re-fetch flag and the calls the server recorded. The signed-in
// user, the settings and the flag are global state, so SetUp installs them before the first fetch.
class SaveFetchTest : public net_test::NetWaiting<MergeTestFixture> {
protected:
    void SetUp() override {
        NetWaiting::SetUp();
        auto settings = std::make_unique<BaseSetting>();
        settings->serverTimerOutSec = 0.3f;
        BaseSetting::SetInstance(std::move(settings));
        chooser = std::make_shared<net_test::FakeChooser>();
        chooser->accounts.user = std::make_shared<net_test::FakeUser>("server-user", "dev-token");
        CoreServices::SetGameApiChooser(chooser);
        // Raised for each test because it is static and a successful fetch lowers it. The tests
        // read it afterwards: false means merged, true means the fetch is still owed.
        LocalSaveDataSystem::IsNeedReFetchData = true;
        // The script reads the member when a call arrives, so a test can change the reply between
        // two fetches without setting a new script.
        server.SetScript([this](const net_test::ReceivedCall&) { return answer; });
        fetch =
            std::make_unique<SaveFetchManager_Server>(std::make_unique<Service::TavrinGeneralServiceClient>(
                net::ChannelProvider::OpenGrpc(server.Address(), {})));
        // A live save of this user with a local name.
        engine::Task<void> load = Live().Load("server-user");
        // A fatal failure here leaves SetUp and keeps the test body from running, so no test works
        // on a save that was not loaded.
        ASSERT_TRUE(RunUntilDone(load));
        Live().Get_PlayerInfoData().NickName = "LocalName";
    }
    void TearDown() override {
        // The fetch manager goes first, while the chooser and the settings are still installed.
        // Clearing those two keeps this fixture's objects out of the next test.
        fetch.reset();
        CoreServices::SetGameApiChooser(nullptr);
        BaseSetting::SetInstance(nullptr);
        NetWaiting::TearDown();
    }

    // Waits for one fetch to end and returns its result. The default id is the user SetUp signs
    // in, so only tests about the id itself pass another.
    ServerAPIResult Fetch(const std::string& userId = "server-user") {
        engine::Task<ServerAPIResult> task = fetch->FetchAllData(userId, false, false);
        return Await(task);
    }

    // Declared ahead of the fetch manager: members are destroyed in reverse order, so the server
    // outlives the client that talks to it.
    net_test::LoopbackServer server;
    ScriptedAnswer answer;
    // Kept as a member so that a test can change the signed-in user after SetUp.
    std::shared_ptr<net_test::FakeChooser> chooser;
    std::unique_ptr<SaveFetchManager_Server> fetch;
};

TEST_F(SaveFetchTest, TheServersStateReplacesTheLiveSave) {
    // Encoded as an optional because the reply may also be nil, which stands for no state.
    answer =
        ScriptedAnswer::Reply(wire::Encode(std::optional<wire::ApiSaveData>(server_states::FullState())));
    const ServerAPIResult result = Fetch();
    EXPECT_TRUE(result.IsSuccess) << result.FailMessage;
    EXPECT_EQ(LiveSave().PlayerInfoData->NickName, "ServerName");
    EXPECT_EQ(Live().Get_CharacterValueStateData(2).Level, 7);
    EXPECT_FALSE(LocalSaveDataSystem::IsNeedReFetchData);

    const auto calls = server.Calls();
    // Has to be an ASSERT, since the lines below index the first call and would read past the end
    // of an empty list.
    ASSERT_EQ(calls.size(), 1u);
    EXPECT_EQ(calls[0].method, "/ITavrinGenealServiceApi/FetchAllSaveDataAsync");
    EXPECT_EQ(calls[0].Header("user-id"), "server-user");
    EXPECT_EQ(calls[0].Header("authorization"), "Bearer dev-token");
    EXPECT_FALSE(calls[0].Header("request-token").has_value());
    // The body is one bare MessagePack string, not an argument array: ab is the prefix a0 plus a
    // length of 11, and "server-user" has 11 characters.
    EXPECT_EQ(wire::test::HexOf(calls[0].body), wire::test::HexOf(wire::test::Wire("ab \"server-user\"")));
}

TEST_F(SaveFetchTest, AStateThatFailsValidationMergesNothing) {
    wire::ApiSaveData unsafe = server_states::FullState();
    // Puts one nil into the quest list of building 10 on map 0. The bytes stay well-formed
    // MessagePack, so the failure comes from checking the content, and the message names the
    // element by its index, 0.
    EntryOf(EntryOf(unsafe.MapValueStateDatas, "0")->BuildingStateDatas, "10")
        ->BuildingCampfireStateData->CampfireQuestDatas =
        std::vector<std::optional<wire::CampfireQuestData>>{std::nullopt};
    answer = ScriptedAnswer::Reply(wire::Encode(std::optional<wire::ApiSaveData>(unsafe)));
    const SaveData before = LiveSave();

    const ServerAPIResult result = Fetch();

    EXPECT_FALSE(result.IsSuccess);
    EXPECT_EQ(result.FailCode, ServerAPIResult::UnreadableReplyCode);
    EXPECT_NE(result.FailMessage.find("CampfireQuestDatas[0] is nil"), std::string::npos)
        << result.FailMessage;
    EXPECT_EQ(LiveSave(), before);
    EXPECT_TRUE(LocalSaveDataSystem::IsNeedReFetchData) << "still to be fetched";
}

// A save without its profile (the key missing, as a peer of our own sent it) is a failure like the
// others, with nothing merged: the device's owned avatars stay.
TEST_F(SaveFetchTest, AStateWithoutItsProfileFailsAndMergesNothing) {
    // Set before the snapshot is taken, so a profile replaced by an empty default would show up in
    // the comparison.
    Live().Get_PlayerInfoData().PlayerHeadList = {0, 1, 2};
    const wire::Bytes whole = wire::Encode(std::optional<wire::ApiSaveData>(server_states::FullState()));
    // The key is cut from the encoded bytes, which differs from sending it with a nil value: the
    // reader meets no entry for it at all.
    answer = ScriptedAnswer::Reply(reply_without::BytesWithout(whole, {"PlayerInfoData"}));
    const SaveData before = LiveSave();

    const ServerAPIResult result = Fetch();

    EXPECT_FALSE(result.IsSuccess);
    EXPECT_EQ(result.FailCode, ServerAPIResult::UnreadableReplyCode);
    EXPECT_EQ(result.FailMessage, "invalid server reply: the save carries no PlayerInfoData");
    EXPECT_EQ(LiveSave(), before) << "nothing merged";
    EXPECT_EQ(LiveSave().PlayerInfoData->PlayerHeadList, (std::vector<int>{0, 1, 2}));
    EXPECT_TRUE(LocalSaveDataSystem::IsNeedReFetchData) << "still to be fetched";
}

TEST_F(SaveFetchTest, AStateThatIsNotTheSignedInUsersMergesNothing) {
    struct Case {
        const char* what;
        wire::Bytes reply;
        const char* message;
    };
    wire::ApiSaveData other = server_states::FullState();
    other.SID = "someone-else";
    wire::ApiSaveData nobody = server_states::FullState();
    nobody.SID = std::nullopt;
    wire::ApiSaveData unnamed = server_states::FullState();
    unnamed.SID = "";
    // All four replies are readable but not acceptable as this user's save. 80 is a MessagePack
    // map with no entries and has its own message, while an unset and an empty user id share one.
    const std::vector<Case> cases = {
        {"another user's save", wire::Encode(std::optional<wire::ApiSaveData>(other)),
         "the save belongs to another user"},
        {"an empty map", wire::test::Wire("80"), "the save is an empty record"},
        {"a save without a user id", wire::Encode(std::optional<wire::ApiSaveData>(nobody)),
         "the save names no user"},
        {"a save with an empty user id", wire::Encode(std::optional<wire::ApiSaveData>(unnamed)),
         "the save names no user"},
    };
    // One snapshot serves the whole loop, so a merge in one case would also show in the cases
    // after it.
    const SaveData before = LiveSave();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        answer = ScriptedAnswer::Reply(c.reply);
        const ServerAPIResult result = Fetch();
        EXPECT_FALSE(result.IsSuccess);
        EXPECT_EQ(result.FailCode, ServerAPIResult::UnreadableReplyCode);
        EXPECT_EQ(result.FailMessage, c.message);
        EXPECT_EQ(LiveSave(), before) << "nothing merged";
        EXPECT_TRUE(LocalSaveDataSystem::IsNeedReFetchData);
    }
}

TEST_F(SaveFetchTest, ALiveSaveThatNamesNobodyBecomesTheSignedInUsers) {
    answer =
        ScriptedAnswer::Reply(wire::Encode(std::optional<wire::ApiSaveData>(server_states::FullState())));
    // Blanked after loading, so the live save has no owner that could disagree with the reply. The
    // merge is expected to fill the id in, not to refuse the save.
    Live().GetSaveData().SID = "";
    const ServerAPIResult result = Fetch();
    ASSERT_TRUE(result.IsSuccess) << result.FailMessage;
    EXPECT_EQ(LiveSave().SID, "server-user");
    EXPECT_EQ(LiveSave().PlayerInfoData->NickName, "ServerName");
}

TEST_F(SaveFetchTest, NoStateAndAnUnreadableReplyMergeNothing) {
    const SaveData before = LiveSave();
    // c0 is nil, so there is no state. 93 opens an array of three, but only the element 01
    // follows, so that reply ends too early. Both give the same code.
    for (const wire::Bytes& reply : {wire::test::Wire("c0"), wire::test::Wire("93 01")}) {
        answer = ScriptedAnswer::Reply(reply);
        const ServerAPIResult result = Fetch();
        EXPECT_FALSE(result.IsSuccess);
        EXPECT_EQ(result.FailCode, ServerAPIResult::UnreadableReplyCode);
        EXPECT_EQ(LiveSave(), before);
    }
}

TEST_F(SaveFetchTest, AFetchThatTimesOutAtTimeScaleZeroGives408AndKeepsTheSave) {
    answer = ScriptedAnswer::Hold();
    // The server holds the call, so only the 0.3 s time-out can end it. With scaled time stopped,
    // a time-out counted in game time would never run out.
    engine::Time::SetTimeScale(0.0f);
    const SaveData before = LiveSave();
    const ServerAPIResult result = Fetch();
    EXPECT_EQ(result.FailCode, 408);
    EXPECT_EQ(result.FailMessage, "Server Timeout");
    EXPECT_EQ(LiveSave(), before);
    // Giving up locally is not enough: the call must also be cancelled on the wire. Ten seconds is
    // only an upper bound for the wait.
    EXPECT_TRUE(server.WaitForCancelled(1, std::chrono::seconds(10)));
}

TEST_F(SaveFetchTest, WithoutASignedInUserNothingIsSent) {
    // The user is removed after SetUp, with the live save still loaded. The fetch must stop before
    // the network, which the call count of 0 shows.
    chooser->accounts.user = nullptr;
    const ServerAPIResult result = Fetch();
    EXPECT_FALSE(result.IsSuccess);
    EXPECT_EQ(result.FailMessage, "nobody is signed in");
    EXPECT_EQ(server.CallCount(), 0u);
}

TEST_F(SaveFetchTest, AnEmptyUserIdLoadsTheLocalSave) {
    // An empty id succeeds without a call even though a user is signed in, so the argument decides
    // here and not the account.
    const ServerAPIResult result = Fetch("");
    EXPECT_TRUE(result.IsSuccess);
    EXPECT_EQ(server.CallCount(), 0u);
}

}  // namespace
