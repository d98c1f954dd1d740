// Sign-out and deletion in both modes: the session ends (AuthUser cleared, nobody logged), the device's
// stores are wiped (save, profile with its password, song records), and the deletion of the account
// goes to the identity service, and in server mode first to the game server.
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "account/managers/AccountManager_Server.h"
#include "core/settings/BaseSetting.h"
#include "core/settings/PreferenceSystem.h"
#include "data/save/SaveDataSystem.h"
#include "data/tables/manager/TableManager.h"
#include "net/wire/WireCodec.h"
#include "tests/account/support/AccountFixture.h"
#include "tests/net/support/NetFixture.h"
#include "ui/popups/PopupUI_NetLoading2.h"

namespace account_test {
namespace {

// Signs the player in and is then looked up in the credential store, so its presence tells whether
// a wipe took the password. Tests that need data start from SignedInWithData, which fills every
// store, then end the session through LogoutAccout or Delete. ExpectWiped and ExpectKept read the
// same stores afterwards with opposite expectations. For server mode a test first puts in a
// manager on a scripted channel and signs in again.
constexpr const char* kSessionPassword = "Tide-Pass-42";

// A channel that never answers (until the call is dropped).
class SilentChannel final : public net::IRpcChannel {
public:
    engine::Task<void> UnaryCall(net::RpcCall call, net::RpcReplyReader) override {
        calls.push_back(std::move(call));
        engine::TaskCompletionSource<> never;
        // The source is never completed, so the await does not return and the caller's own time
        // limit has to end the call. As a local of the coroutine the source lives as long as the
        // suspended call.
        co_await never.Task();
    }
    std::vector<net::RpcCall> calls;
};

std::string Header(const net::RpcCall& call, const std::string& key) {
    for (const net::RpcHeader& header : call.headers) {
        if (header.key == key)
            return header.value;
    }
    return "<none>";
}

class AccountSessionEndTest : public AccountFixture {
protected:
    void SetUp() override {
        AccountFixture::SetUp();
        ASSERT_TRUE(TableManager::Init());
    }

    // A player signed in by e-mail with a stored save, profile, password and song records.
    void SignedInWithData() {
        Accounts().LoginAccount_Email("wren@isle.example", kSessionPassword, false, nullptr).Forget();
        Settle();
        // A failed ASSERT returns from this helper only, not from the test that called it.
        ASSERT_NE(Accounts().AuthUser(), nullptr);
        engine::Task<void> loaded = SaveDataSystem::Instance().Load("user-1");
        ASSERT_TRUE(StepUntil([&] { return loaded.IsCompleted(); }));
        ASSERT_TRUE(SaveDataSystem::Instance().Save());
        PreferenceSystem::SetSongLibRecordFile(R"({"records":[]})");
        // The stores have to be filled before the test proper, because ExpectWiped would also pass
        // on stores that never held anything.
        ASSERT_TRUE(std::filesystem::exists(SaveFile()));
        ASSERT_FALSE(PreferenceSystem::SaveLocalGameFile().empty());
        ASSERT_EQ(credentials->Get(CredentialStore::EmailPasswordEntry), kSessionPassword);
        // Dropped so that later counts see only the requests of the deletion or sign-out under
        // test.
        identity->requests.clear();
    }
    std::filesystem::path SaveFile() const { return Folder() / "BRIM_Save.json"; }

    void ExpectWiped(const char* what) {
        SCOPED_TRACE(what);
        // The credential store's pending work has to be finished before its size is read below.
        SettleCredentials();
        EXPECT_EQ(Accounts().AuthUser(), nullptr) << "the session ended";
        EXPECT_FALSE(SaveDataSystem::IsLogged());
        EXPECT_FALSE(std::filesystem::exists(SaveFile()));
        EXPECT_EQ(PreferenceSystem::SaveLocalGameFile(), "");
        EXPECT_EQ(PreferenceSystem::SongLibRecordFile(), "");
        EXPECT_EQ(credentials->Size(), 0u) << "the password went with the profile";
        // Save is tried on purpose. It has to refuse once the session is over, or the wiped data
        // would be back on the device, so the file is looked for once more after it.
        EXPECT_FALSE(SaveDataSystem::Instance().Save()) << "the save is not written again in this run";
        EXPECT_FALSE(std::filesystem::exists(SaveFile()));
    }
    // Used where a deletion failed: the player is still signed in and has lost nothing, so the
    // deletion can be tried again.
    void ExpectKept(const char* what) {
        SCOPED_TRACE(what);
        EXPECT_NE(Accounts().AuthUser(), nullptr);
        EXPECT_TRUE(std::filesystem::exists(SaveFile()));
        EXPECT_FALSE(PreferenceSystem::SaveLocalGameFile().empty());
        EXPECT_FALSE(PreferenceSystem::SongLibRecordFile().empty());
        EXPECT_EQ(credentials->Get(CredentialStore::EmailPasswordEntry), kSessionPassword);
    }

    // The server-mode manager on a channel that answers DeleteUser with `reply`.
    std::shared_ptr<net_test::RecordingChannel> UseServer(wire::ResponseResult reply) {
        // The lambda copies reply because the channel goes on using it after this method has
        // returned.
        auto channel = std::make_shared<net_test::RecordingChannel>(
            [reply](const net::RpcCall&) { return wire::Encode(reply); });
        // Both service clients share one channel, so its list of calls holds what either of them
        // sends, and a count of one covers both.
        auto general = std::make_unique<Service::TavrinGeneralServiceClient>(channel);
        auto account = std::make_unique<Service::AccountServiceClient>(channel);
        chooser->accounts = std::make_shared<AccountManager_Server>(std::move(general), std::move(account));
        return channel;
    }
    // The deletion moves on only while frames are stepped, so this steps them until it ends. The
    // 20 s are real time and turn a stuck deletion into a failure instead of a test that hangs.
    ServerAPIResult Delete(bool isRepeatApi) {
        engine::Task<ServerAPIResult> deletion = Accounts().DeleteAccount(isRepeatApi);
        const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(20);
        while (!deletion.IsCompleted() && std::chrono::steady_clock::now() < end) {
            StepFrame();
            // The short sleep gives other threads a chance to answer between two frames.
            std::this_thread::sleep_for(std::chrono::microseconds(200));
        }
        EXPECT_TRUE(deletion.IsCompleted());
        // Time for a waiting popup to close before the test looks for it.
        StepSeconds(0.3);
        // The result is read only from a finished task. Otherwise -99 stands in, a code that none
        // of the tests expects.
        return deletion.IsCompleted() ? deletion.Result() : ServerAPIResult::Fail(-99, "did not end");
    }
};

TEST_F(AccountSessionEndTest, SignOutEndsTheSessionWipesTheDeviceAndAlwaysSucceeds) {
    SignedInWithData();
    std::vector<AuthResult> results;
    engine::Task<void> signOut = Accounts().LogoutAccout([&](const AuthResult& r) { results.push_back(r); });
    // Checked before a single frame is stepped, so the identity sign-out, the callback and the
    // wipe all have to happen within the call itself.
    EXPECT_TRUE(signOut.IsCompleted()) << "it waits on nothing";
    EXPECT_EQ(identity->signOuts, 1);
    EXPECT_TRUE(identity->requests.empty());
    ASSERT_EQ(results.size(), 1u);
    EXPECT_TRUE(results[0].IsSuccess);
    ExpectWiped("sign-out");
    EXPECT_EQ(Station().FindPopup<PopupUI_NetLoading1>(), nullptr) << "no popup";

    // A second wipe in the run leaves the save store alone and deletes the keys again.
    PreferenceSystem::SetSongLibRecordFile("again");
    Accounts().LogoutAccout(nullptr).Forget();
    EXPECT_EQ(PreferenceSystem::SongLibRecordFile(), "");
}

TEST_F(AccountSessionEndTest, LocalDeletionDeletesTheIdentityAccountThenWipesAlikeForEitherFlag) {
    for (bool repeat : {false, true}) {
        SCOPED_TRACE(repeat);
        // The second pass signs in and loads again after a wipe, so it also shows that a new Load
        // makes Save work once more.
        SignedInWithData();
        const ServerAPIResult result = Delete(repeat);
        EXPECT_TRUE(result.IsSuccess);
        EXPECT_EQ(result.FailCode, 0);
        // Local mode goes straight to the identity service with a single request, and the repeat
        // flag makes no difference to it.
        ASSERT_EQ(identity->requests.size(), 1u);
        EXPECT_EQ(identity->requests[0].operation, "DeleteCurrentUser");
        EXPECT_EQ(identity->CurrentUser(), nullptr);
        ExpectWiped("local deletion");
    }
}

TEST_F(AccountSessionEndTest, ALocalDeletionTheIdentityServiceRefusesWipesNothing) {
    SignedInWithData();
    identity->script = {ScriptedIdentityClient::Answer::Failure(24, "No user is signed in.")};
    const ServerAPIResult result = Delete(false);
    EXPECT_FALSE(result.IsSuccess);
    // The service's code and text come through unchanged. The wipe has to wait for this answer:
    // had it run first, a refusal would leave an account whose data on the device is gone.
    EXPECT_EQ(result.FailCode, 24);
    EXPECT_EQ(result.FailMessage, "No user is signed in.");
    ExpectKept("refused");
}

TEST_F(AccountSessionEndTest, ServerDeletionSendsDeleteUserThenDeletesTheIdentityAccountAndWipes) {
    SignedInWithData();
    wire::ResponseResult ok;
    ok.IsSuccess = true;
    auto channel = UseServer(ok);
    // The server manager is a new slot: the signed-in user is the one it signs in itself.
    Accounts().LoginAccount_Email("wren@isle.example", kSessionPassword, false, nullptr).Forget();
    Settle();
    identity->requests.clear();

    const ServerAPIResult result = Delete(false);
    EXPECT_TRUE(result.IsSuccess) << result.FailMessage;
    ASSERT_EQ(channel->calls.size(), 1u);
    const net::RpcCall& call = channel->calls[0];
    EXPECT_EQ(call.method, "/IAccountServiceApi/DeleteUser");
    EXPECT_EQ(Header(call, "user-id"), "user-1");
    EXPECT_EQ(Header(call, "authorization"), "Bearer token-of-user-1");
    // The token differs from one new deletion to the next, so only its length can be checked here.
    EXPECT_EQ(Header(call, "request-token").size(), 21u);
    EXPECT_EQ(call.body, net::EncodeRequest(std::string("user-1")));
    // The identity account goes only after the server has agreed. The next test shows that a
    // refusal leaves this list empty.
    ASSERT_EQ(identity->requests.size(), 1u);
    EXPECT_EQ(identity->requests[0].operation, "DeleteCurrentUser");
    ExpectWiped("server deletion");
    PopupUI_NetLoading2* wait = Station().FindPopup<PopupUI_NetLoading2>();
    // The popup may never have been made, or may have been made and hidden again. Either way it no
    // longer covers the screen.
    EXPECT_TRUE(wait == nullptr || wait->IsHide());
}

TEST_F(AccountSessionEndTest, ARefusedServerDeletionWipesNothingAndARepeatCarriesTheFirstToken) {
    SignedInWithData();
    wire::ResponseResult refused;
    refused.IsSuccess = false;
    refused.FailCode = 409;
    refused.FailMessage = "busy";
    auto channel = UseServer(refused);
    Accounts().LoginAccount_Email("wren@isle.example", kSessionPassword, false, nullptr).Forget();
    Settle();
    identity->requests.clear();

    const ServerAPIResult first = Delete(false);
    EXPECT_FALSE(first.IsSuccess);
    EXPECT_EQ(first.FailCode, 409);
    EXPECT_EQ(first.FailMessage, "busy");
    EXPECT_TRUE(identity->requests.empty()) << "the identity account stays";
    ExpectKept("refused by the server");
    // True repeats the deletion that failed and sends the first call's token again, while false
    // starts a new one with a token of its own. The results do not matter here, only the headers
    // of the recorded calls.
    Delete(true);
    Delete(false);
    ASSERT_EQ(channel->calls.size(), 3u);
    EXPECT_EQ(Header(channel->calls[1], "request-token"), Header(channel->calls[0], "request-token"));
    EXPECT_NE(Header(channel->calls[2], "request-token"), Header(channel->calls[0], "request-token"));
    PopupUI_NetLoading2* wait = Station().FindPopup<PopupUI_NetLoading2>();
    EXPECT_TRUE(wait == nullptr || wait->IsHide());
}

TEST_F(AccountSessionEndTest, AServerDeletionThatTimesOutFailsWith408AndWipesNothing) {
    SignedInWithData();
    // A short limit keeps the test quick. It has to stay well under the 20 s that Delete waits, or
    // Delete would give up first with -99.
    BaseSetting::Instance().serverTimerOutSec = 0.3f;
    auto channel = std::make_shared<SilentChannel>();
    chooser->accounts = std::make_shared<AccountManager_Server>(
        std::make_unique<Service::TavrinGeneralServiceClient>(channel),
        std::make_unique<Service::AccountServiceClient>(channel));
    Accounts().LoginAccount_Email("wren@isle.example", kSessionPassword, false, nullptr).Forget();
    Settle();
    const ServerAPIResult result = Delete(false);
    EXPECT_FALSE(result.IsSuccess);
    // The channel never replied, so this code and its text are made on the client's side.
    EXPECT_EQ(result.FailCode, 408);
    EXPECT_EQ(result.FailMessage, "Server Timeout");
    // A timeout does not tell whether the server deleted the account, so the device's data and the
    // session have to stay.
    ExpectKept("timed out");
}

TEST_F(AccountSessionEndTest, WithoutASignedInUserTheServerDeletionSendsNothing) {
    // The channel would agree to a deletion, so the failure below comes from the missing user
    // alone.
    wire::ResponseResult ok;
    ok.IsSuccess = true;
    auto channel = UseServer(ok);
    const ServerAPIResult result = Delete(false);
    EXPECT_FALSE(result.IsSuccess);
    // The code stays 0 although the deletion failed, just as it is 0 after a success. A caller has
    // to read IsSuccess and must not take 0 as a sign that it worked.
    EXPECT_EQ(result.FailCode, 0);
    EXPECT_TRUE(channel->calls.empty());
    PopupUI_NetLoading2* wait = Station().FindPopup<PopupUI_NetLoading2>();
    EXPECT_TRUE(wait == nullptr || wait->IsHide());
}

}  // namespace
}  // namespace account_test
