#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "core/assets/eBundle.h"
#include "core/localization/LocalizationManager.h"
#include "core/scenes/BRIMSceneManager.h"
#include "core/scenes/SceneChangeData.h"
#include "core/settings/PreferenceSystem.h"
#include "data/profile/LocalSaveDataSystem.h"
#include "data/save/SaveDataSystem.h"
#include "engine/core/RectTransform.h"
#include "engine/core/Templates.h"
#include "player/services/PlayerServices.h"
#include "player/setup/PlayerPopupBindings.h"
#include "player/work/CharacterResultWorkRules.h"
#include "player/work/CharacterWorkManager.h"
#include "rhythm/MGSysteam.h"
#include "rhythm/PlaySession.h"
#include "screens/lobby/PopupUI_DailyMusicCoinReset.h"
#include "songs/SongHandOver.h"
#include "songs/SongServices.h"
#include "songs/screens/MainUI_Total.h"
#include "songs/screens/ResultServices.h"
#include "tests/player/work/WorkFakes.h"
#include "tests/songs/screens/SongScreensFixture.h"
#include "ui/app/AppStateManager.h"
#include "ui/popup/PopupUIBase.h"
#include "ui/popups/PopupUI_Message.h"
#include "ui/popups/PopupUI_OptionsWindow.h"
#include "widgets/screen/GroupAccountTop.h"

namespace songs_screens_test {
namespace {

using screens_test::ScreensFixture;

class MainUI_TotalTest : public SongScreens<ScreensFixture> {
protected:
    MainUI_Total* Open() {
        MainUI_Total* total = Screen<MainUI_Total>();
        EXPECT_NE(total, nullptr);
        if (total != nullptr)
            total->ShowAction();
        return total;
    }
    static bool Shown(const engine::GameObject* object) { return object != nullptr && object->ActiveSelf(); }
    template <typename T>
    static bool Shown(const engine::ObjRef<T>& ref) {
        return ref && ref->GetGameObject().ActiveSelf();
    }
};

// When each step of the presentation shows, counted from the entrance, for an all-Perfect+ play of
// 100 notes with no record before: the hit counts, the marks, the rank, the all-Perfect+ score, the
// exits and the input.
TEST_F(MainUI_TotalTest, ThePresentationStepsComeAtTheirTimes) {
    Played(1, 1, 100);
    MainUI_Total* total = Open();
    ASSERT_NE(total, nullptr);
    struct Step {
        const char* what;
        double from;
        double to;
        std::function<bool()> reached;
        double at = -1.0;
    };
    std::vector<Step> steps = {
        {"the Perfect count is counted up", 1.25, 1.45,
         [&] { return total->TextHitTimes[0]->GetText() == "100"; }},
        {"the longest combo is counted up", 1.65, 1.85,
         [&] { return total->TextHitTimes[4]->GetText() == "100"; }},
        {"the new-record mark shows", 1.42, 1.58, [&] { return Shown(total->ImageNewRecord.Get()); }},
        {"the play mark shows", 1.42, 1.58, [&] { return Shown(total->ImageAPMark); }},
        {"the rank plate shows", 1.62, 1.80, [&] { return Shown(total->ImageRank); }},
        {"the all-Perfect+ score shows", 2.12, 2.30, [&] { return Shown(total->TextScorePus); }},
        {"the score is counted up", 2.20, 2.40, [&] { return total->TextScore->GetText() == "1000000"; }},
        {"the Perfect+ count is counted up", 2.15, 2.40,
         [&] { return total->TextPerfect->GetText() == "P+100"; }},
        {"Next shows", 2.62, 2.80, [&] { return Shown(total->ButtonNext); }},
        {"Retry shows", 2.62, 2.80, [&] { return Shown(total->ButtonRetry); }},
        {"the screen takes input", 3.12, 3.30, [&] { return total->IsShow(); }},
    };
    double now = 0.0;
    while (now < 4.0) {
        StepFrame();
        now += engine::HeadlessFixture::DefaultFrameDelta;
        for (Step& step : steps)
            if (step.at < 0.0 && step.reached())
                step.at = now;
    }
    for (const Step& step : steps) {
        EXPECT_GE(step.at, step.from) << step.what << " at " << step.at;
        EXPECT_LE(step.at, step.to) << step.what << " at " << step.at;
    }
    EXPECT_FALSE(Shown(total->ButtonMap)) << "a song chosen from the lobby has no way to the island";
    EXPECT_FALSE(Shown(total->ButtonWorkInfo));
}

// The player missions' song counters are brought up to date once the result's presentation ends, after
// the record is saved.
TEST_F(MainUI_TotalTest, ThePlayerMissionsSongCountersFollowTheResult) {
    class CountingReports final : public IMissionReports {
    public:
        void ReportScore_Diff(long long, int) override {}
        void ReportScore_Total(long long) override {}
        void ReportProgress_FullCombo(int) override {}
        void ReportProgress_AllPerfect() override {}
        void ReportProgress_FinishSong(int) override {}
        void ReportProgress_PlayedCharts() override {}
        void SetProgressSinger() override { ++singer; }
        bool CheckChallengeClear(double) override { return false; }
        int singer = 0;
    };
    auto reports = std::make_shared<CountingReports>();
    SongServices::SetMissionReports(reports);
    Played(1, 1, 100);
    MainUI_Total* total = Open();
    ASSERT_NE(total, nullptr);
    StepSeconds(2.0);
    EXPECT_EQ(reports->singer, 0) << "not before the presentation ends";
    ASSERT_TRUE(StepUntil([&] { return Shown(total->ButtonNext); }, 240));
    EXPECT_EQ(reports->singer, 1);
    songs_test::FillMissionReports();
}

// A score equal to the best with more Perfect+ hits is a new record; equal in both is not; a score of
// 0 counts nothing up.
TEST_F(MainUI_TotalTest, TheNewRecordMarkComparesScoreThenPerfectPlus) {
    struct Counts {
        int perfect = 0;
        int great = 0;
        int miss = 0;
    };
    struct Case {
        const char* name;
        int song;
        Counts first;
        Counts second;
        bool newRecord;
    };
    const Case cases[] = {
        {"the same play again", 1, {0, 10, 0}, {0, 10, 0}, false},
        {"the same score with more Perfect+", 2, {10, 0, 0}, {0, 0, 0}, true},
        {"all missed after a record", 6, {0, 0, 0}, {0, 0, 100}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Played(c.song, 1, 100, c.first.perfect, c.first.great, 0, c.first.miss);
        MainUI_Total* total = Open();
        StepSeconds(3.5);
        Played(c.song, 1, 100, c.second.perfect, c.second.great, 0, c.second.miss);
        total->ShowAction();
        StepSeconds(3.5);
        EXPECT_EQ(Shown(total->ImageNewRecord.Get()), c.newRecord);
        if (c.second.miss == 100) {
            EXPECT_EQ(total->TextScore->GetText(), "0");
            EXPECT_EQ(total->TextPerfect->GetText(), "P+0");
        }
    }
}

// The music coins the top bar counts up are what the grant added, and nothing when it failed.
TEST_F(MainUI_TotalTest, TheCoinAnimationShowsWhatTheGrantAdded) {
    struct Case {
        const char* name;
        ServerAPIResultOf<int> grant;
        int shown;
        bool tip;
    };
    const Case cases[] = {
        {"the grant adds less than asked", ServerAPIResultOf<int>::Success(7), 7, true},
        {"the grant adds all", ServerAPIResultOf<int>::Success(50), 50, true},
        {"the grant fails", ServerAPIResultOf<int>::Fail(408, "Server Timeout"), 0, false},
    };
    network->reachable = true;
    SignIn();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        profile->grant = c.grant;
        profile->asked.clear();
        Played(3, 1, 100);
        MainUI_Total* total = Open();
        StepSeconds(4.0);
        ASSERT_EQ(profile->asked.size(), 1u);
        EXPECT_EQ(profile->asked[0], 50) << "rank 8, all Perfect+: 8 + 40 + 2";
        EXPECT_EQ(total->GrantedMusicCoin, c.shown);
        EXPECT_EQ(total->groupAccountTop->MusicPointAdd, c.shown);
        EXPECT_EQ(total->HaveCollectMusicCoin, c.tip);
        EXPECT_EQ(Log().Contains("AddPoint" + std::to_string(c.grant.ResultData)), c.tip);
    }
}

// A profile whose grant raises the wallet and today's count, as the device's own rule does.
class WalletProfile final : public IPlayerInfoManager {
public:
    IPlayerInfoManager_Getter& PlayerInfoManager_Getter() override { return getter; }
    PlayerInfoManager_Getter_Client getter;
    engine::Task<ServerAPIResult> SetNickName(std::string, bool) override {
        co_return ServerAPIResult::Fail(0, "not used");
    }
    engine::Task<ServerAPIResultOf<int>> AddDailyMusicCoin(int add, bool) override {
        SaveDataSystem::Instance().Add_ItemValueStateData(SaveDataSystem::MusicCoinID, add);
        SaveDataSystem::Instance().Get_PlayerInfoData().DailyMusicCoin += add;
        co_return ServerAPIResultOf<int>::Success(add);
    }
};

// The top bar counts the coins up from the wallet before the play to the wallet after the grant, and
// today's count likewise, never past them.
TEST_F(MainUI_TotalTest, TheCoinCountersEndAtTheWalletAfterTheGrant) {
    network->reachable = true;
    SignIn();
    InstallProfile(std::make_shared<WalletProfile>());
    const int coins = SaveDataSystem::Instance().Get_MusicCoin();
    SaveDataSystem::Instance().Add_ItemValueStateData(SaveDataSystem::MusicCoinID, 100 - coins);
    SaveDataSystem::Instance().Get_PlayerInfoData().DailyMusicCoin = 20;
    Played(3, 1, 100);
    MainUI_Total* total = Open();
    StepSeconds(4.5);
    GroupAccountTop& top = *total->groupAccountTop;
    EXPECT_EQ(SaveDataSystem::Instance().Get_MusicCoin(), 150) << "rank 8, all Perfect+: 50 coins";
    EXPECT_EQ(top.MusicPoint, 100) << "the counters were taken before the grant";
    EXPECT_EQ(top.MusicPointAdd, 50);
    EXPECT_EQ(top.TextMusicPoint->GetText(), "150");
    EXPECT_EQ(top.TextDailyPoint->GetText(), "70/" + std::to_string(GroupAccountTop::DailyMax()));
}

// An automatic play, whose game scene has gone by the result: not recorded, not rated, not paid, and no
// task's condition cleared; the same play by the player is.
TEST_F(MainUI_TotalTest, AnAutomaticPlayIsNeitherRecordedRatedNorPaid) {
    network->reachable = true;
    SignIn();
    InstallProfile(std::make_shared<WalletProfile>());
    class ClearingReports final : public IMissionReports {
    public:
        void ReportScore_Diff(long long, int) override {}
        void ReportScore_Total(long long) override {}
        void ReportProgress_FullCombo(int) override {}
        void ReportProgress_AllPerfect() override {}
        void ReportProgress_FinishSong(int) override {}
        void ReportProgress_PlayedCharts() override {}
        void SetProgressSinger() override {}
        bool CheckChallengeClear(double) override { return true; }
    };
    SongServices::SetMissionReports(std::make_shared<ClearingReports>());
    for (const bool automatic : {true, false}) {
        SCOPED_TRACE(automatic ? "automatic" : "the player's");
        const int coins = SaveDataSystem::Instance().Get_MusicCoin();
        Log().Clear();
        {
            PlaySession play;
            Played(3, 1, 100);
            if (automatic)
                MGSysteam::MarkAutoPlayed();
        }
        MainUI_Total* total = Open();
        StepSeconds(4.5);
        EXPECT_EQ(Log().Contains("automatic play, not recorded"), automatic);
        EXPECT_EQ(Log().Contains(", recorded"), !automatic);
        EXPECT_EQ(SaveDataSystem::Instance().Get_MusicCoin() > coins, !automatic) << "music coins";
        EXPECT_EQ(total->HaveCollectMusicCoin, !automatic);
        // Played for a game task, the same play's verdict.
        MGSysteam::TasksMode = MGSysteam::GameTasksMode::GameTasks;
        total->CheckChallenge();
        MGSysteam::TasksMode = MGSysteam::GameTasksMode::None;
        EXPECT_EQ(total->ChallengeClear, !automatic) << "the task's condition";
        total->Hide();
        StepSeconds(1.0);
    }
}

// The result of an automatic play says it is not recorded, shows no mark of a record (new record, play
// mark, rank, the all-Perfect+ score) and no rating change, not even the one the player's play before it
// left in the top bar.
TEST_F(MainUI_TotalTest, AnAutomaticPlaysResultSaysItIsNotRecordedAndShowsNoRecordMark) {
    for (const bool automatic : {false, true}) {
        SCOPED_TRACE(automatic ? "automatic" : "the player's, first");
        {
            PlaySession play;
            Played(automatic ? 4 : 3, 1, 100);
            if (automatic)
                MGSysteam::MarkAutoPlayed();
        }
        MainUI_Total* total = Open();
        ASSERT_NE(total, nullptr);
        ASSERT_TRUE(StepUntil([&] { return total->IsShow(); }, 600));
        GroupAccountTop& top = *total->groupAccountTop;
        EXPECT_EQ(Shown(total->TextNotRecorded), automatic);
        if (automatic)
            EXPECT_EQ(
                total->TextNotRecorded->GetText(),
                LocalizationManager::GetTranslation(LocalizationTable::MainGame, "AutoPlayNotRecorded"));
        EXPECT_EQ(Shown(total->ImageNewRecord.Get()), !automatic);
        EXPECT_EQ(Shown(total->ImageAPMark), !automatic);
        EXPECT_EQ(Shown(total->ImageRank), !automatic);
        EXPECT_EQ(Shown(total->TextScorePus), !automatic) << "every note Perfect+";
        EXPECT_EQ(Shown(top.TextAddRating), !automatic) << "the rating change of this play only";
        EXPECT_EQ(top.RatingAdd == 0.0f, automatic);
        total->Hide();
        StepSeconds(1.0);
    }
}

// An all-Perfect+ play turns the score and its count gold in their own places on the score panel: the
// gold figures stand where the plain ones stood, which hide, so no second copy floats over the panel.
TEST_F(MainUI_TotalTest, AnAllPerfectScoreTurnsGoldInItsOwnPlace) {
    Played(2, 1, 100);
    MainUI_Total* total = Open();
    ASSERT_NE(total, nullptr);
    ASSERT_TRUE(StepUntil([&] { return total->IsShow(); }, 600));
    const std::pair<engine::ui::Text*, engine::ui::Text*> pairs[] = {
        {total->TextScore.Get(), total->TextScorePus.Get()},
        {total->TextPerfect.Get(), total->TextPerfectPus.Get()}};
    for (const auto& [plain, gold] : pairs) {
        SCOPED_TRACE(gold->GetGameObject().Name());
        EXPECT_TRUE(gold->GetGameObject().ActiveSelf());
        EXPECT_FALSE(plain->GetGameObject().ActiveSelf()) << "the plain figure gives its place up";
        EXPECT_EQ(gold->GetGameObject().Parent(), plain->GetGameObject().Parent());
        const engine::RectTransform& from = *plain->GetGameObject().GetRectTransform();
        const engine::RectTransform& to = *gold->GetGameObject().GetRectTransform();
        EXPECT_EQ(to.AnchoredPosition(), from.AnchoredPosition());
        EXPECT_EQ(to.SizeDelta(), from.SizeDelta());
    }
    EXPECT_EQ(total->TextScorePus->GetText(), "1000000");
    EXPECT_EQ(total->TextPerfectPus->GetText(), "P+100");
    // The effect is a halo behind the panel, not a box over it.
    const engine::GameObject& panel = *total->TextScore->GetGameObject().Parent();
    ASSERT_TRUE(total->ScoreEffect->ActiveSelf());
    EXPECT_EQ(total->ScoreEffect->Parent(), panel.Parent());
    EXPECT_LT(total->ScoreEffect->SiblingIndex(), panel.SiblingIndex());
    // The next play, not all Perfect+, shows the plain figures again.
    total->Hide();
    StepSeconds(1.0);
    Played(2, 1, 100, 0, 10);
    total->ShowAction();
    ASSERT_TRUE(StepUntil([&] { return total->IsShow(); }, 600));
    EXPECT_TRUE(total->TextScore->GetGameObject().ActiveSelf());
    EXPECT_FALSE(total->TextScorePus->GetGameObject().ActiveSelf());
}

// The store-rating prompt opens on the third finished result and never again.
TEST_F(MainUI_TotalTest, TheRatingPromptOpensOnTheThirdResult) {
    PreferenceSystem::SetGamePlayTimes(0);
    for (int result = 1; result <= 5; ++result) {
        SCOPED_TRACE(result);
        Log().Clear();
        Played(4, 1, 50, 0, 5);
        MainUI_Total* total = Open();
        StepSeconds(3.5);
        ASSERT_TRUE(total->IsShow());
        EXPECT_EQ(PreferenceSystem::GamePlayTimes(), result);
        EXPECT_EQ(Log().Contains("RequestReview:"), result == 3);
    }
}

// The mission-progress popup, made some frames after it was asked for.
class SlowProgressPopup : public PopupUIBase, public IMissionProgressPopup {
public:
    engine::Task<void> Init(UIStation& station) override {
        co_await engine::DelayFrames(240);
        co_await PopupUIBase::Init(station);
    }
    void SetTotalData(int seconds, int) override { calls.push_back("total " + std::to_string(seconds)); }
    void SetTotalData_GameTasks(bool, int) override { calls.push_back("game task"); }
    void ShowProgressAction(int value, Handlers handlers) override {
        calls.push_back("progress " + std::to_string(value));
        if (handlers.close)
            handlers.close();
    }
    void ShowResults(Handlers) override { calls.push_back("results"); }
    static inline std::vector<std::string> calls;
};

// A timed work whose push succeeds at once.
class QuickWork : public IResultWorkRules {
public:
    int MissionMode() override { return 0; }
    int GetWorkPush() override { return 390; }
    engine::Task<int> WorkPush(PushBack pushBack) override {
        pushBack(true);
        co_return 390;
    }
    void ProgressPush(int, bool, PushBack pushBack) override { pushBack(true); }
    engine::Task<void> DoSPChallengeResult(bool, PushBack pushBack) override {
        pushBack(true);
        co_return;
    }
    bool IsWorkFinish() override { return false; }
    void DoWorkResult(PushBack pushBack, bool, int) override { pushBack(true); }
};

// The hand-over of a play for a timed work waits for the progress popup that the screen is still
// making, then fills it and plays its progress, instead of going on without it.
TEST_F(MainUI_TotalTest, TheHandOverAwaitsTheProgressPopupStillBeingMade) {
    engine::Templates::RegisterUI(std::string(BundleName(eBundle::PopupUI)),
                                  MainUI_Total::MissionProgressPopup, [](engine::GameObject& root) {
                                      root.AddComponent<engine::ui::CanvasGroup>();
                                      engine::GameObject::CreateUI("PopupGroup", &root);
                                      root.AddComponent<SlowProgressPopup>();
                                  });
    SlowProgressPopup::calls.clear();
    ResultServices::SetWorkRules(std::make_shared<QuickWork>());
    Played(5, 1, 100, 0, 50);
    MGSysteam::TasksMode = MGSysteam::GameTasksMode::TimePush;
    MainUI_Total* total = Open();
    ASSERT_NE(total, nullptr);
    StepSeconds(1.0);
    EXPECT_TRUE(SlowProgressPopup::calls.empty()) << "the popup is not made yet";
    StepSeconds(5.0);
    EXPECT_EQ(SlowProgressPopup::calls, (std::vector<std::string>{"total 390", "progress 390"}));
    EXPECT_EQ(total->PushUploadDone, 1);
    EXPECT_TRUE(total->HaveWork);
    EXPECT_TRUE(Shown(total->ButtonWorkInfo));
    EXPECT_TRUE(total->IsShow());
}

// A timed work whose push the work rules refuse.
class RefusedWork : public QuickWork {
public:
    engine::Task<int> WorkPush(PushBack pushBack) override {
        pushBack(false);
        co_return 0;
    }
};

// Which exits the finishing step shows, and where Retry leads after a refused hand-over.
TEST_F(MainUI_TotalTest, TheExitsFollowThePlay) {
    struct Case {
        const char* name;
        MGSysteam::GameTasksMode reason;
        AppStateManager::PlayMode mode;
        bool refused;
        bool retry;
        bool map;
    };
    const Case cases[] = {
        {"a song from the lobby", MGSysteam::GameTasksMode::None, AppStateManager::PlayMode::Song, false,
         true, false},
        {"a song from the island", MGSysteam::GameTasksMode::None, AppStateManager::PlayMode::Map, false,
         true, true},
        {"a game-task challenge", MGSysteam::GameTasksMode::GameTasks, AppStateManager::PlayMode::Map, false,
         false, true},
        {"a refused work push", MGSysteam::GameTasksMode::TimePush, AppStateManager::PlayMode::Map, true,
         true, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ResultServices::SetWorkRules(
            c.refused ? std::make_shared<RefusedWork>()
                      : std::shared_ptr<IResultWorkRules>(std::make_shared<CharacterResultWorkRules>()));
        AppStateManager::Instance().NowPlayMode = c.mode;
        LocalSaveDataSystem::IsNeedReFetchData = false;
        Played(1, 1, 100, 0, 20);
        MGSysteam::TasksMode = c.reason;
        MainUI_Total* total = Open();
        StepSeconds(3.5);
        ASSERT_TRUE(total->IsShow());
        EXPECT_EQ(Shown(total->ButtonRetry), c.retry);
        EXPECT_EQ(Shown(total->ButtonMap), c.map);
        EXPECT_EQ(total->PushUploadDone, c.refused ? -2 : -1);
        if (c.refused) {
            total->DoRetry();
            StepFrames(2);
            EXPECT_TRUE(total->IsWait());
            StepSeconds(0.6);
            EXPECT_TRUE(LocalSaveDataSystem::IsNeedReFetchData)
                << "Retry after a refused hand-over goes to the lobby";
            EXPECT_EQ(BRIMSceneManager::NowScene(), BRIMSceneManager::Scene::MainLobby);
            StepSeconds(1.0);
        }
    }
}

// A push that fails after the song, as the player's work rules send it: each kind of failure shows its
// notice over the result; once the notice is closed the result takes input, its exits show and Next
// works (back to the lobby after a failed push), and the work is as it was.
TEST_F(MainUI_TotalTest, AFailedPushShowsItsNoticeAndLeavesTheResultUsable) {
    constexpr int Hero = 6;
    struct Case {
        const char* name;
        ServerAPIResult failure;
        bool timeOut;
    };
    const Case cases[] = {
        {"the server refuses", ServerAPIResult::Fail(1202, "a push needs a song played since the last one"),
         false},
        {"the call times out", ServerAPIResult::Fail(408, "Server Timeout"), true},
        {"the reply does not read", ServerAPIResult::Fail(0, "invalid server reply: ResultData is nil"),
         false},
    };
    auto families = std::make_shared<player_test::RecordingFamilies>();
    PlayerServices::SetWorkFamilies(families);
    PlayerServices::SetPopups(std::make_shared<PlayerPopupsWithLevelUp>());
    CharacterWorkManager::SetCharacterID(Hero);
    SceneChangeData::CharID = Hero;
    AppStateManager::Instance().NowPlayMode = AppStateManager::PlayMode::Map;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        WorkValueStateData work(Hero);
        work.WorkType = eWorkType::AreaExplore;
        work.MissionID = "m";
        SaveDataSystem::Instance().Set_WorkValueStateData(Hero, work);
        const SaveData before = SaveDataSystem::Instance().SaveData;
        families->answer = c.failure;
        families->calls.clear();
        Played(1, 1, 100, 0, 20);
        MGSysteam::TasksMode = MGSysteam::GameTasksMode::TimePush;
        MainUI_Total* total = Open();
        ASSERT_NE(total, nullptr);

        PopupUIBase* notice = nullptr;
        ASSERT_TRUE(StepUntil(
            [&] {
                notice = c.timeOut ? static_cast<PopupUIBase*>(Station().FindPopup<PopupUI_OptionsWindow>())
                                   : static_cast<PopupUIBase*>(Station().FindPopup<PopupUI_Message>());
                return notice != nullptr && notice->IsShow();
            },
            600))
            << "the failure's notice shows";
        EXPECT_EQ(families->calls.size(), 1u);
        StepSeconds(2.0);
        EXPECT_FALSE(total->IsShow()) << "the result waits under the notice";
        if (c.timeOut)
            static_cast<PopupUI_OptionsWindow*>(notice)->ClickX();
        else
            static_cast<PopupUI_Message*>(notice)->ClickX();
        ASSERT_TRUE(StepUntil([&] { return total->IsShow(); }, 600)) << "the result takes input again";
        EXPECT_TRUE(Shown(total->ButtonNext));
        EXPECT_TRUE(Shown(total->ButtonRetry));
        EXPECT_EQ(total->PushUploadDone, SongHandOver::Failed);
        EXPECT_EQ(SaveDataSystem::Instance().SaveData.WorkValueStateDatas, before.WorkValueStateDatas)
            << "nothing of the work changed";
        total->DoNext();
        EXPECT_TRUE(StepUntil(
            [] { return BRIMSceneManager::NowScene() == BRIMSceneManager::Scene::MainLobby; }, 300));
        StepSeconds(1.0);
    }
}

// The top bar's reset button shows the daily music-coin reset popup; closing it gives the result
// screen its input back.
TEST_F(MainUI_TotalTest, TheCollectionResetShowsTheDailyResetPopupAndClosingItGivesInputBack) {
    Played(1, 1, 100);
    MainUI_Total* total = Open();
    ASSERT_NE(total, nullptr);
    StepSeconds(3.5);
    ASSERT_TRUE(total->IsShow());
    total->onCollectionResetEvent();
    EXPECT_TRUE(total->IsWait());
    EXPECT_TRUE(StepUntil(
        [&] {
            PopupUI_DailyMusicCoinReset* popup = Station().FindPopup<PopupUI_DailyMusicCoinReset>();
            return popup != nullptr && popup->IsShow();
        },
        120));
    PopupUI_DailyMusicCoinReset* popup = Station().FindPopup<PopupUI_DailyMusicCoinReset>();
    ASSERT_NE(popup, nullptr);
    EXPECT_TRUE(total->IsWait());
    popup->ClickX();
    EXPECT_TRUE(StepUntil([&] { return total->IsShow(); }, 300));
}

}  // namespace
}  // namespace songs_screens_test
