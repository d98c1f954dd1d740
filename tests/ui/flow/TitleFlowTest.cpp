/*
 * Runs the title screen frame by frame from game start and checks which state a tap, a sign-in
 * answer or a failed version gate leaves it in. Without GoOnline a run is offline; with it, online
 * services are replaced by fakes that share one journal, so the order of calls across services and
 * the frames between them can be compared. A typical test waits for the idle title, taps, steps a
 * few frames until the sign-in popup is open, then plays the player by calling the callback held
 * by the fake popup. Fakes that start-up itself should meet have to be installed before StartGame.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "core/startup/GameInitSystem.h"
#include "engine/base/Platform.h"
#include "engine/base/Time.h"
#include "engine/tasks/Routines.h"
#include "engine/tasks/TaskCompletionSource.h"
#include "tests/ui/flow/FlowFakes.h"
#include "tests/ui/flow/FlowFixture.h"
#include "ui/flow/MainLobby.h"
#include "ui/flow/StorePageSetting.h"
#include "ui/popup/PopupUIBase.h"
#include "ui/station/UIStation.h"

namespace {

using namespace flow_fakes;

class TitleFlowTest : public FlowFixture {
protected:
    // An online device without a stored account, with the sign-in popup and the game API as fakes.
    void GoOnline() {
        CoreServices::SetLoginManager(login);
        CoreServices::SetGameApiChooser(api);
        CoreServices::SetMapDataSystem(maps);
        CoreServices::SetSongLibrary(songs);
        UiServices::SetAccountLoginPopup(popup);
        UiServices::SetMessages(messages);
    }

    // Has to stay ahead of the fakes: members are initialised in declaration order, and each fake
    // below is given this pointer in its own initialiser.
    JournalPtr journal = std::make_shared<Journal>();
    std::shared_ptr<FakeLoginManager> login = std::make_shared<FakeLoginManager>(journal);
    std::shared_ptr<FakeGameApiChooser> api = std::make_shared<FakeGameApiChooser>(journal);
    std::shared_ptr<FakeMaps> maps = std::make_shared<FakeMaps>(journal);
    std::shared_ptr<FakeSongs> songs = std::make_shared<FakeSongs>(journal);
    std::shared_ptr<FakeAccountLoginPopup> popup = std::make_shared<FakeAccountLoginPopup>(journal);
    std::shared_ptr<FakeMessages> messages = std::make_shared<FakeMessages>(journal);
};

TEST_F(TitleFlowTest, OfflineATapOnTheTitleLeadsToTheLobby) {
    StartGame();
    ASSERT_TRUE(StepUntilTitleIdle());
    ASSERT_TRUE(Title()->References().startHint->ActiveSelf());
    EXPECT_TRUE(Title()->References().logo->ActiveSelf());

    TapTitle();
    StepFrames(2);
    EXPECT_EQ(TitleState(), eTitleState::MoveToLobby);
    // Counting starts two frames after the tap. At 60 frames a second one second is 60 frames, and
    // the tolerance of 4 takes up this offset.
    const long long tapped = engine::Time::FrameCount();
    ASSERT_TRUE(StepUntilScene("MainLobby"));
    // The 0.5 s fade and the 0.5 s wait: about one second.
    EXPECT_NEAR(static_cast<double>(engine::Time::FrameCount() - tapped), 60.0, 4.0);
    StepFrames(2);
    EXPECT_TRUE(Log().Contains(MainLobby::EnteredLine));
    // The lobby runs here without its screen, so this line is the expected end of the path; the
    // game must carry on and not ask to quit.
    EXPECT_TRUE(Log().Contains("MainLobby: lobby screen MainUI_MainLobby is not registered"));
    EXPECT_FALSE(engine::Platform::QuitRequested());
}

TEST_F(TitleFlowTest, ATapBeforeTheTitleWaitsForItDoesNothing) {
    StartGame();
    ASSERT_TRUE(StepUntilScene("Title"));
    StepFrames(10);
    // Guards the premise of the test: ten frames into the scene the title is still animating, so
    // the tap below really comes too early.
    ASSERT_EQ(TitleState(), eTitleState::ScreenAnimate);
    TapTitle();
    StepFrames(3);
    EXPECT_EQ(TitleState(), eTitleState::ScreenAnimate);
    EXPECT_FALSE(Title()->References().startHint->ActiveSelf());
}

TEST_F(TitleFlowTest, OnlineWithoutAnAccountTheSignInPopupOpensAndDismissingItWaitsForANewTap) {
    GoOnline();
    StartGame();
    ASSERT_TRUE(StepUntilTitleIdle());
    // Checks are counted from this baseline, so those made during start-up do not matter.
    const int checksBefore = journal->Count("network check");

    TapTitle();
    StepFrames(3);
    EXPECT_EQ(journal->Count("network check"), checksBefore + 1);
    EXPECT_EQ(journal->Count("sign-in popup"), 1);
    EXPECT_EQ(TitleState(), eTitleState::NetCheck);

    // Stands for the player closing the popup. Until this call the title stays in NetCheck;
    // afterwards it must fall back to Idle and not go on to the lobby.
    popup->dismiss();
    StepFrames(2);
    EXPECT_EQ(TitleState(), eTitleState::Idle);

    TapTitle();
    StepFrames(3);
    EXPECT_EQ(journal->Count("network check"), checksBefore + 2) << "a new tap runs a new check";
    EXPECT_EQ(journal->Count("sign-in popup"), 2);
    EXPECT_FALSE(InScene("MainLobby"));
}

// A check that answers only when the test says so.
class SlowLoginManager : public FakeLoginManager {
public:
    using FakeLoginManager::FakeLoginManager;
    // The two counters tell a check that was begun from one that ran to its end.
    engine::Task<void> CheckInternetConnection(std::function<void(bool)> callback) override {
        ++started;
        // Suspends until the test sets the result. If the task is dropped while it waits here, the
        // lines below never run: answered stays 0 and the callback is not called.
        co_await gate.Task();
        ++answered;
        callback(false);
    }
    engine::TaskCompletionSource<> gate;
    int started = 0;
    int answered = 0;
};

TEST_F(TitleFlowTest, LeavingTheNetworkCheckAbandonsTheCheckStillRunning) {
    GoOnline();
    StartGame();
    ASSERT_TRUE(StepUntilTitleIdle());
    auto slow = std::make_shared<SlowLoginManager>(journal);
    // Swapped in after start-up has finished, so started counts only the check that the tap
    // causes.
    CoreServices::SetLoginManager(slow);
    TapTitle();
    StepFrames(3);
    ASSERT_EQ(TitleState(), eTitleState::NetCheck);
    EXPECT_EQ(slow->started, 1);
    // Routines are counted by owner; the one running for the title is the suspended check.
    EXPECT_EQ(engine::Routines::RunningCount(Title()), 1u);

    // Leaving NetCheck has to stop the routine at once: no frame is stepped before the count is
    // read again.
    Title()->SetState(eTitleState::Idle);
    EXPECT_EQ(engine::Routines::RunningCount(Title()), 0u);
    // Opening the gate now would let a surviving check answer, and the five frames give it time to
    // do so.
    slow->gate.SetResult();
    StepFrames(5);
    EXPECT_EQ(slow->answered, 0);
    EXPECT_EQ(TitleState(), eTitleState::Idle);
}

TEST_F(TitleFlowTest, AFailedSignInKeepsThePopupOpenAndTheTitleWaiting) {
    GoOnline();
    StartGame();
    ASSERT_TRUE(StepUntilTitleIdle());
    TapTitle();
    StepFrames(3);
    popup->account(AuthResult{false, 17, "wrong password"});
    // Two seconds, about twice what the way from a tap to the lobby takes, so a wrong move to the
    // lobby would be seen.
    StepFrames(120);
    EXPECT_EQ(TitleState(), eTitleState::NetCheck);
    EXPECT_EQ(journal->Count("fetch []"), 0);
    EXPECT_FALSE(InScene("MainLobby"));
}

TEST_F(TitleFlowTest, ASignedInPlayerIsFetchedThenMovesToTheLobby) {
    GoOnline();
    StartGame();
    ASSERT_TRUE(StepUntilTitleIdle());
    TapTitle();
    StepFrames(3);
    // Stops the test here if the popup has not stored its callback, since the call further down
    // needs one.
    ASSERT_TRUE(popup->account);

    // The user has to be in place before success is reported, because the fetch names its id;
    // without it the journal would read "fetch []", as it does for a guest.
    api->account.user = std::make_shared<FakeUser>("player-7");
    // Remembers where the journal stood, so the tail compared below leaves out what start-up
    // recorded.
    const size_t before = journal->calls.size();
    popup->account(AuthResult{true, 0, {}});
    StepFrame();
    EXPECT_TRUE(Title()->ShowWaitInfo);
    ASSERT_TRUE(StepUntilScene("MainLobby"));

    const std::vector<std::string> expected = {"maps", "fetch [player-7] loading", "pull records"};
    std::vector<std::string> tail;
    for (size_t i = before; i < journal->calls.size(); ++i)
        tail.push_back(journal->calls[i].name);
    EXPECT_EQ(tail, expected);
    // Calls carry the frame they were made on, so a pause can be measured: 0.3 s at 60 frames a
    // second is 18 frames.
    const Call* fetched = journal->Find("fetch [player-7] loading");
    const Call* pulled = journal->Find("pull records");
    ASSERT_TRUE(fetched != nullptr && pulled != nullptr);
    EXPECT_NEAR(static_cast<double>(pulled->frame - fetched->frame), 18.0, 2.0) << "300 ms between them";
}

// One way the fetch can fail and the player's answer to it. The calls are the full journal tail
// from the successful sign-in to the lobby, in order.
struct FailedFetchCase {
    const char* name;
    ServerAPIResult failure;
    bool repeat;
    std::vector<std::string> calls;
};

// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of the
// struct. A failing case is then printed by name and not as raw bytes.
void PrintTo(const FailedFetchCase& c, std::ostream* os) {
    *os << c.name;
}

class TitleFailedFetchTest : public TitleFlowTest, public ::testing::WithParamInterface<FailedFetchCase> {};

TEST_P(TitleFailedFetchTest, ShowsItsFailureThenRepeatsOrGoesOnWithTheLocalSave) {
    const FailedFetchCase& c = GetParam();
    GoOnline();
    // Holds a single failure, meant for the first fetch; a repeated fetch must get through, or the
    // 408 case would not reach "pull records".
    api->base.fetchResults = {c.failure};
    StartGame();
    ASSERT_TRUE(StepUntilTitleIdle());
    // Installed only once the title is idle, so start-up has already run with the save system it
    // had before.
    CoreServices::SetSaveDataSystem(std::make_shared<FakeSave>(journal));
    TapTitle();
    StepFrames(3);
    api->account.user = std::make_shared<FakeUser>("player-7");
    const size_t before = journal->calls.size();
    popup->account(AuthResult{true, 0, {}});
    StepFrames(10);
    EXPECT_EQ(journal->Count("failure " + std::to_string(c.failure.FailCode)), 1);
    EXPECT_FALSE(InScene("MainLobby")) << "the message waits for the player";

    // Repeating leads to a second fetch, marked "repeat" in the journal; giving up loads the local
    // save instead. Both ways end in the lobby.
    c.repeat ? api->Repeat() : api->GiveUp();
    ASSERT_TRUE(StepUntilScene("MainLobby"));
    std::vector<std::string> tail;
    for (size_t i = before; i < journal->calls.size(); ++i)
        tail.push_back(journal->calls[i].name);
    EXPECT_EQ(tail, c.calls);
}

// The last argument turns the case name into the test's suffix, so names must be unique and hold
// only letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(
    Failures, TitleFailedFetchTest,
    ::testing::Values(FailedFetchCase{"ATimeOutRepeated",
                                      ServerAPIResult::Fail(408, "Server Timeout"),
                                      true,
                                      {"maps", "fetch [player-7] loading", "failure 408",
                                       "fetch [player-7] loading repeat", "pull records"}},
                      FailedFetchCase{"AnotherUsersSaveGivenUp",
                                      ServerAPIResult::Fail(0, "the save belongs to another user"),
                                      false,
                                      {"maps", "fetch [player-7] loading", "failure 0",
                                       "load save [player-7]", "pull records"}}),
    [](const ::testing::TestParamInfo<FailedFetchCase>& info) { return std::string(info.param.name); });

TEST_F(TitleFlowTest, AGuestWithoutASignedInUserLoadsTheLocalSaveAndMovesOn) {
    GoOnline();
    StartGame();
    ASSERT_TRUE(StepUntilTitleIdle());
    TapTitle();
    StepFrames(3);
    popup->account(AuthResult{true, 0, {}});
    ASSERT_TRUE(StepUntilScene("MainLobby"));
    // No user was set, so the id between the brackets is empty. Pulling records belongs to a
    // signed-in user and must not happen here.
    EXPECT_EQ(journal->Count("fetch [] loading"), 1);
    EXPECT_EQ(journal->Count("pull records"), 0);
}

TEST_F(TitleFlowTest, AFetchThatThrowsClosesTheWaitTextShowsTheMessageAndWaitsForATap) {
    GoOnline();
    api->base.fetchThrows = true;
    StartGame();
    ASSERT_TRUE(StepUntilTitleIdle());
    TapTitle();
    StepFrames(3);
    popup->account(AuthResult{true, 0, {}});
    StepFrames(2);
    EXPECT_EQ(TitleState(), eTitleState::Idle);
    EXPECT_EQ(journal->Count("poor connection"), 1);
    EXPECT_TRUE(Log().Contains(engine::LogLevel::Error, "connection reset"));
    // The state is back at Idle within two frames, but the wait text gets 0.6 s to close before it
    // is checked.
    StepSeconds(0.6);
    EXPECT_FALSE(Title()->ShowWaitInfo);
    EXPECT_FALSE(Title()->References().GroupWaitInfo->GetGameObject().ActiveSelf());

    // The player can try again.
    api->base.fetchThrows = false;
    TapTitle();
    StepFrames(3);
    EXPECT_EQ(journal->Count("sign-in popup"), 2);
    popup->account(AuthResult{true, 0, {}});
    EXPECT_TRUE(StepUntilScene("MainLobby"));
}

TEST_F(TitleFlowTest, AStoredAccountStillFetchingShowsTheWaitTextUntilTheFetchEnds) {
    GoOnline();
    auto profile = std::make_shared<FakeProfile>();
    // The stored id makes start-up sign in by itself, which is the fetch this test holds open.
    profile->accountId = "player-7";
    CoreServices::SetLocalSaveDataSystem(profile);
    // The start-up sign-in is left running: the fetch stays open until the test ends it.
    auto held = std::make_shared<engine::TaskCompletionSource<>>();
    // Keeps the sign-in pending until the gate opens and then reports a failure, so the test also
    // shows that a failed sign-in ends the waiting.
    class HeldAccountManager : public FakeAccountManager {
    public:
        // A local class cannot use the local variables of the function around it, so the gate is
        // passed in. Shared ownership keeps it alive for the suspended sign-in as well as for the
        // test.
        explicit HeldAccountManager(std::shared_ptr<engine::TaskCompletionSource<>> gate)
            : gate_(std::move(gate)) {}
        engine::Task<void> LoginAccount_Anonymously(bool, AuthCallback callback) override {
            co_await gate_->Task();
            if (callback)
                callback(AuthResult{false, 1, "offline"});
        }

    private:
        std::shared_ptr<engine::TaskCompletionSource<>> gate_;
    };
    class HeldApi : public FakeGameApiChooser {
    public:
        HeldApi(JournalPtr journal, std::shared_ptr<engine::TaskCompletionSource<>> gate)
            : FakeGameApiChooser(std::move(journal)), held(std::move(gate)) {}
        // Hands out the held manager in place of the one in the base fake, so sign-ins made
        // through this API wait at the gate.
        IAccountManager& AccountManager() override { return held; }
        HeldAccountManager held;
    };
    // Takes the place of the API that GoOnline installed, and has to do so before StartGame begins
    // the sign-in.
    CoreServices::SetGameApiChooser(std::make_shared<HeldApi>(journal, held));

    StartGame();
    // The title does not exist until its scene is loaded, so the pointer is tested before the flag
    // is read.
    ASSERT_TRUE(StepUntil([] { return Title() != nullptr && Title()->ShowWaitInfo; }, MaxFrames));
    ASSERT_TRUE(GameInitSystem::IsFetching());
    EXPECT_TRUE(Title()->References().GroupWaitInfo->GetGameObject().ActiveSelf());
    EXPECT_FALSE(Title()->References().startHint->ActiveSelf());

    // The suffix changes only on frames that are multiples of 30.
    engine::ui::Text& text = *Title()->References().TextWaitInfo;
    std::string previous = text.GetText();
    // Any 130 frames in a row contain at least four multiples of 30, which is where the lower
    // bound of 4 below comes from.
    int changes = 0;
    for (int i = 0; i < 130; ++i) {
        StepFrame();
        if (text.GetText() != previous) {
            EXPECT_EQ(engine::Time::FrameCount() % 30, 0) << text.GetText();
            ++changes;
            previous = text.GetText();
        }
    }
    EXPECT_GE(changes, 4);
    EXPECT_NE(previous.find("Connecting"), std::string::npos) << previous;
    EXPECT_EQ(TitleState(), eTitleState::ScreenAnimate);

    held->SetResult();
    ASSERT_TRUE(StepUntilTitleIdle());
    // The sign-in answered with a failure, yet the fetch counts as finished and the title accepts
    // taps.
    EXPECT_TRUE(GameInitSystem::IsFetchFinish());
    EXPECT_TRUE(Title()->References().startHint->ActiveSelf());
    EXPECT_FALSE(GameInitSystem::LoginUpdateAction);

    // Online with a stored account: straight to the lobby, no popup.
    TapTitle();
    ASSERT_TRUE(StepUntilScene("MainLobby"));
    EXPECT_EQ(journal->Count("sign-in popup"), 0);
}

TEST_F(TitleFlowTest, AFailedVersionGateShowsTheUpdateMessageAndItsCloseQuits) {
    // Asks for version 2.0, which the build is expected not to meet. The file has to be there
    // before StartGame, as the gate is decided on the way to the idle title.
    WriteDataFile("RemoteConfigValues.json", R"({"Ver": 2.0, "MinVer": 0, "Fix": 0})");
    StartGame();
    ASSERT_TRUE(StepUntilScene("Title"));
    ASSERT_TRUE(StepUntil(
        [] {
            // Looks for an existing station first, so Instance is reached only once there is one.
            return UIStation::ExistingInstance() != nullptr &&
                   UIStation::Instance().IsPopupShow("PopupUI_Message");
        },
        300));
    EXPECT_EQ(TitleState(), eTitleState::ScreenAnimate);
    EXPECT_FALSE(Title()->References().startHint->ActiveSelf());
    TapTitle();
    StepFrames(3);
    EXPECT_EQ(TitleState(), eTitleState::ScreenAnimate) << "no way past the gate";
    EXPECT_FALSE(engine::Platform::QuitRequested());

    // The player closes the message: the store page (the network is reachable), then quit.
    UIStation::Instance().FindPopup("PopupUI_Message")->Hide();
    // The quit does not have to follow on the same frame as Hide, so it is awaited for up to 120
    // frames.
    ASSERT_TRUE(StepUntil([] { return engine::Platform::QuitRequested(); }, 120));
    // Comparing the whole list also proves that no second page was opened.
    EXPECT_EQ(OpenedUrls(), (std::vector<std::string>{StorePageSetting::Instance().googlePlayUrl}));
    EXPECT_FALSE(InScene("MainLobby"));
}

}  // namespace

namespace {

// The number of full dots is the frame divided by 30, modulo 4: frame 60 gives two, frame 90 gives
// three and leaves no colour tag, and frame 120 starts again with none.
TEST(TitleWaitTextTest, OneMoreDotTurnsFullColourEveryThirtyFrames) {
    EXPECT_EQ(GameTitle::WaitInfoText("Connecting", 0), "Connecting <color=#808080>...</color>");
    EXPECT_EQ(GameTitle::WaitInfoText("Connecting", 30), "Connecting .<color=#808080>..</color>");
    EXPECT_EQ(GameTitle::WaitInfoText("Connecting", 60), "Connecting ..<color=#808080>.</color>");
    EXPECT_EQ(GameTitle::WaitInfoText("Connecting", 90), "Connecting ...");
    EXPECT_EQ(GameTitle::WaitInfoText("Connecting", 120), "Connecting <color=#808080>...</color>");
}

}  // namespace
