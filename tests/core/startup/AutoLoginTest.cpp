/*
 * Runs GameInitSystem::AutoLogin and LoginCallBack against fake sign-in services. The fakes write
 * to one shared journal, so a test can compare the order of calls across services as a list of
 * strings, while statusTexts collects what the login status action was given. A table covers the
 * offline start, the missing account and the platforms; the single tests after it look at
 * arguments, timing, failed fetches and a thrown error. The work is asynchronous, so a test starts
 * it, steps simulated time and only then looks.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/startup/GameInitSystem.h"
#include "engine/testing/HeadlessFixture.h"
#include "tests/core/startup/StartupFakes.h"

namespace {

using namespace startup_fakes;

class AutoLoginTest : public engine::HeadlessFixture {
protected:
    void SetUp() override {
        HeadlessFixture::SetUp();
        fakes.Install();
        // The action is static and the lambda captures this fixture, so SetUp replaces it for each
        // test with one that writes to the current statusTexts.
        GameInitSystem::LoginUpdateAction = [this](const std::string& text) { statusTexts.push_back(text); };
    }

    // One second covers the 300 ms wait before the record pull and the frames around it. With a
    // shorter time the checks would run before the flow has ended.
    void Settle() { StepSeconds(1.0); }

    SignInFakes fakes;
    std::vector<std::string> statusTexts;
};

// One row of the platform table. The fields from online to signInSucceeds are inputs; calls,
// statusTexts and fetchFinish are the expected outcome, where fetchFinish also says whether the
// finish line must be in the log.
struct AutoLoginCase {
    const char* name;
    bool online;
    const char* accountId;
    eLoginPlatform platform;
    bool signInSucceeds;
    std::vector<std::string> calls;
    std::vector<std::string> statusTexts;
    bool fetchFinish;
};

// Keeps test listings readable: a case prints as its name.
void PrintTo(const AutoLoginCase& c, std::ostream* os) {
    *os << c.name;
}

class AutoLoginByPlatformTest : public AutoLoginTest, public ::testing::WithParamInterface<AutoLoginCase> {};

TEST_P(AutoLoginByPlatformTest, SignsInAndFetchesByTheStoredPlatform) {
    const AutoLoginCase& c = GetParam();
    fakes.profile->accountId = c.accountId;
    fakes.profile->platform = c.platform;
    // The email and password are filled in for every row, so a row for another platform shows that
    // the stored platform, not the presence of credentials, picks the sign-in.
    fakes.profile->email = "player@example.com";
    fakes.profile->password = "kept-in-protected-storage";
    fakes.api->account->succeeds = c.signInSucceeds;

    GameInitSystem::AutoLogin(c.online);
    Settle();

    EXPECT_EQ(fakes.journal->Calls(), c.calls);
    EXPECT_EQ(statusTexts, c.statusTexts);
    EXPECT_EQ(GameInitSystem::IsFetchFinish(), c.fetchFinish);
    // This holds for every row: a row that never fetches must not leave the flag set, and one that
    // fetches must have cleared it.
    EXPECT_FALSE(GameInitSystem::IsFetching());
    EXPECT_EQ(Log().Contains("Fetch Data Finish"), c.fetchFinish);
}

// The texts shown after the platform's own sign-in text when a user is signed in: map data
// loading, account data syncing, then the three record steps. When the sign-in fails only the
// first two appear, since no records are pulled.
const std::vector<std::string> SignedInTexts = {"地圖資料載入", "帳號資料同步中", "MusicRecordLoading",
                                                "MusicRecordSync", "MusicRecordSyncFinish"};

// The first list is taken by value, so it can be extended and returned while the caller's list
// stays as it was. One sign-in text joined with SignedInTexts gives six texts.
std::vector<std::string> Concat(std::vector<std::string> first, const std::vector<std::string>& second) {
    first.insert(first.end(), second.begin(), second.end());
    return first;
}

// The rows fall into three groups. Offline, without an account or with platform NONE, only the
// local save is loaded. Guest and email go on to the maps and the fetch; when the sign-in fails,
// the fetch still runs but with an empty user, no records are pulled, and the finish flag is set
// all the same. Google, FB and Apple start their sign-in and then load the local save without a
// fetch, so the finish flag stays false.
INSTANTIATE_TEST_SUITE_P(
    Platforms, AutoLoginByPlatformTest,
    ::testing::Values(AutoLoginCase{"OfflineLoadsTheLocalSave",
                                    false,
                                    "user-1",
                                    eLoginPlatform::Email,
                                    true,
                                    {"load save [user-1]"},
                                    {},
                                    false},
                      AutoLoginCase{"NoAccountLoadsTheLocalSave",
                                    true,
                                    "",
                                    eLoginPlatform::Anonymously,
                                    true,
                                    {"load save []"},
                                    {},
                                    false},
                      AutoLoginCase{"GuestSignsInThenFetches",
                                    true,
                                    "user-1",
                                    eLoginPlatform::Anonymously,
                                    true,
                                    {"guest sign-in", "maps", "fetch [user-1]", "pull records"},
                                    Concat({"遊客登入中"}, SignedInTexts),
                                    true},
                      AutoLoginCase{"EmailSignsInThenFetches",
                                    true,
                                    "user-1",
                                    eLoginPlatform::Email,
                                    true,
                                    {"email sign-in", "maps", "fetch [user-1]", "pull records"},
                                    Concat({"信箱登入中"}, SignedInTexts),
                                    true},
                      AutoLoginCase{"WrongPasswordFetchesTheLocalSave",
                                    true,
                                    "user-1",
                                    eLoginPlatform::Email,
                                    false,
                                    {"email sign-in", "maps", "fetch []"},
                                    {"信箱登入中", "地圖資料載入", "帳號資料同步中"},
                                    true},
                      AutoLoginCase{"FailedGuestSignInFetchesTheLocalSave",
                                    true,
                                    "user-1",
                                    eLoginPlatform::Anonymously,
                                    false,
                                    {"guest sign-in", "maps", "fetch []"},
                                    {"遊客登入中", "地圖資料載入", "帳號資料同步中"},
                                    true},
                      AutoLoginCase{"GoogleOnlyStoresItsCallbacks",
                                    true,
                                    "user-1",
                                    eLoginPlatform::Google,
                                    true,
                                    {"Google sign-in", "load save [user-1]"},
                                    {"Google登入中"},
                                    false},
                      AutoLoginCase{"FacebookOnlyStoresItsCallbacks",
                                    true,
                                    "user-1",
                                    eLoginPlatform::FB,
                                    true,
                                    {"FB sign-in", "load save [user-1]"},
                                    {"FB登入中"},
                                    false},
                      AutoLoginCase{"AppleStartsItsOwnSignIn",
                                    true,
                                    "user-1",
                                    eLoginPlatform::Apple,
                                    true,
                                    {"Apple sign-in", "load save [user-1]"},
                                    {"Apple登入中"},
                                    false},
                      AutoLoginCase{"NoPlatformSignsNobodyIn",
                                    true,
                                    "user-1",
                                    eLoginPlatform::NONE,
                                    true,
                                    {"load save [user-1]"},
                                    {},
                                    false}),
    [](const ::testing::TestParamInfo<AutoLoginCase>& info) { return std::string(info.param.name); });

TEST_F(AutoLoginTest, EmailSignInUsesTheStoredAddressAndPasswordWithoutLoadingPopup) {
    fakes.profile->accountId = "user-1";
    fakes.profile->platform = eLoginPlatform::Email;
    fakes.profile->email = "player@example.com";
    fakes.profile->password = "kept-in-protected-storage";

    GameInitSystem::AutoLogin(true);
    Settle();

    EXPECT_EQ(fakes.api->account->lastEmail, "player@example.com");
    EXPECT_EQ(fakes.api->account->lastPassword, "kept-in-protected-storage");
    // Neither the sign-in nor the fetch that follows it may bring up the loading popup, so both
    // fakes are checked.
    EXPECT_FALSE(fakes.api->account->lastShowLoading);
    EXPECT_FALSE(fakes.api->base->lastShowLoading);
    EXPECT_FALSE(fakes.api->base->lastIsRepeatApi) << "a new request";
    EXPECT_FALSE(Log().Contains("kept-in-protected-storage")) << "the password is never logged";
    // The platform name is logged, which shows that the absence of the password is not due to an
    // empty log.
    EXPECT_TRUE(Log().Contains("Email"));
}

TEST_F(AutoLoginTest, FetchingLastsFromTheSignInUntilTheFetchHasFinished) {
    // The platform is left at the fakes' default, which leads to the guest sign-in, as the call
    // lists of the failed-fetch test show.
    fakes.profile->accountId = "user-1";
    // The sign-in stays pending until Release, so the three frames stepped next fall inside it.
    fakes.api->account->holdSignIn = true;

    GameInitSystem::AutoLogin(true);
    StepFrames(3);
    EXPECT_TRUE(GameInitSystem::IsFetching());
    EXPECT_FALSE(GameInitSystem::IsFetchFinish());

    fakes.api->account->Release();
    // Three frames at 60 a second are about 50 ms, well inside the 300 ms wait, so the fetch flag
    // must still be up.
    StepFrames(3);
    EXPECT_TRUE(GameInitSystem::IsFetching()) << "still waiting 300 ms before the record pull";
    Settle();
    EXPECT_FALSE(GameInitSystem::IsFetching());
    EXPECT_TRUE(GameInitSystem::IsFetchFinish());
}

TEST_F(AutoLoginTest, SignedInGuestPullsRecords300MillisecondsAfterTheFetch) {
    fakes.profile->accountId = "user-1";
    GameInitSystem::AutoLogin(true);
    Settle();
    const JournalEntry* fetch = fakes.journal->Find("fetch [user-1]");
    const JournalEntry* pull = fakes.journal->Find("pull records");
    // Find gives null for a call that was not made. The assertions end the test before the
    // pointers are used below.
    ASSERT_NE(fetch, nullptr);
    ASSERT_NE(pull, nullptr);
    // The small tolerance absorbs rounding in the time sums. The upper bound allows two frames of
    // delay, so the gap must lie between 0.3 and about 0.333 seconds.
    EXPECT_GE(pull->time - fetch->time, 0.3 - 1e-6);
    EXPECT_LT(pull->time - fetch->time, 0.3 + 2.0 / 60.0);
}

TEST_F(AutoLoginTest, AFailedFetchShowsItsFailureWithTheRepeatAndGivingUpLoadsTheLocalSave) {
    // The results are the answers to successive fetches, and repeats are the player's answers to
    // successive failure messages: true tries again, false gives up.
    struct Case {
        const char* what;
        std::vector<ServerAPIResult> results;
        std::vector<bool> repeats;
        std::vector<std::string> calls;
    };
    const ServerAPIResult timeout = ServerAPIResult::Fail(408, "Server Timeout");
    // Unlike the time-out, this failure offers no repeat, so its case below has an empty list of
    // answers and goes straight to the local save.
    const ServerAPIResult otherUser = ServerAPIResult::Fail(0, "the save belongs to another user");
    // In the third case the first time-out is answered with true, which gives the repeated fetch;
    // the second is answered with false, which loads the local save. The record pull still ends
    // every case, because user-1 stays signed in whatever became of the fetch.
    const std::vector<Case> cases = {
        {"a time-out given up",
         {timeout},
         {false},
         {"guest sign-in", "maps", "fetch [user-1]", "failure 408", "load save [user-1]", "pull records"}},
        {"a time-out repeated once",
         {timeout, ServerAPIResult::Success()},
         {true},
         {"guest sign-in", "maps", "fetch [user-1]", "failure 408", "fetch [user-1] repeat", "pull records"}},
        {"two time-outs, then given up",
         {timeout, timeout},
         {true, false},
         {"guest sign-in", "maps", "fetch [user-1]", "failure 408", "fetch [user-1] repeat", "failure 408",
          "load save [user-1]", "pull records"}},
        {"another user's save",
         {otherUser},
         {},
         {"guest sign-in", "maps", "fetch [user-1]", "failure 0", "load save [user-1]", "pull records"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // All cases run inside one fixture, so the static state and the journal are cleared by
        // hand. Otherwise a finish flag or calls left by the case before would count for this one.
        GameInitSystem::Reset();
        GameInitSystem::LoginUpdateAction = nullptr;
        fakes.journal->entries.clear();
        fakes.profile->accountId = "user-1";
        fakes.api->base->fetchResults = c.results;
        fakes.api->repeats = c.repeats;

        GameInitSystem::AutoLogin(true);
        Settle();

        EXPECT_EQ(fakes.journal->Calls(), c.calls);
        EXPECT_TRUE(GameInitSystem::IsFetchFinish());
    }
}

TEST_F(AutoLoginTest, AStepThatThrowsStillEndsTheFetch) {
    fakes.profile->accountId = "user-1";
    // The map step comes first after the sign-in, so its exception strikes before the fetch. The
    // flow must catch and log it and still settle both flags; a caller waiting for the finish
    // would otherwise wait forever.
    fakes.maps->fails = true;

    GameInitSystem::AutoLogin(true);
    Settle();

    EXPECT_TRUE(GameInitSystem::IsFetchFinish());
    EXPECT_FALSE(GameInitSystem::IsFetching());
    EXPECT_TRUE(Log().Contains(engine::LogLevel::Error, "layout broken"));
    EXPECT_TRUE(Log().Contains("Fetch Data Finish"));
}

TEST_F(AutoLoginTest, LoginCallBackDecidesBySignedInUserNotByTheResult) {
    // A callback that reports failure while a user is signed in still pulls that user's records.
    fakes.profile->accountId = "user-1";
    // This first run leaves user-1 signed in. Its calls are then cleared, so the journal holds
    // only what the direct callback causes.
    GameInitSystem::AutoLogin(true);
    Settle();
    fakes.journal->entries.clear();

    GameInitSystem::LoginCallBack(AuthResult{false, 5, "reported failure"});
    Settle();
    // The list equals that of a successful sign-in without the sign-in call. In the table a failed
    // sign-in gives "fetch []" and no pull, because there nobody is signed in.
    EXPECT_EQ(fakes.journal->Calls(), (std::vector<std::string>{"maps", "fetch [user-1]", "pull records"}));
}

}  // namespace
