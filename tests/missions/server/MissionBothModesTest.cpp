// The mission families' operations run once on the device and once against the development server,
// from the same save: the resulting saves agree field by field, and so do the outcomes (successes and
// refusals alike); a repeat after a time-out applies once; and what the server grants shows.
#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <map>
#include <string>
#include <thread>
#include <tuple>
#include <vector>

#include "account/page/AccountPageServices.h"
#include "account/page/DesktopAccountPageServices.h"
#include "core/localization/LocalizationManager.h"
#include "data/profile/LocalSaveDataSystem.h"
#include "data/save/SaveDataSystem.h"
#include "data/tables/manager/TableManager.h"
#include "engine/tasks/TaskCompletionSource.h"
#include "island/base/api/IslandGameAPI.h"
#include "island/base/work/IslandRecords.h"
#include "missions/MissionsSetup.h"
#include "missions/achievements/AchievementRules.h"
#include "missions/achievements/PlayerMissionManager.h"
#include "missions/api/MissionsGameAPI.h"
#include "missions/challenges/ChallengeOdds.h"
#include "missions/festivals/FestivalRules.h"
#include "missions/hunts/HuntAreaRules.h"
#include "missions/points/MissionPointRules.h"
#include "missions/points/MissionPointSystem.h"
#include "missions/tasks/TaskRules.h"
#include "net/managers/SongLibRecordManager_Server.h"
#include "net/wire/WireCodec.h"
#include "net/wire/merge/ApiResponseDataHelper.h"
#include "player/api/PlayerFailCodes.h"
#include "player/character/CharacterStaminaSystem.h"
#include "player/profile/PlayerMissionCounters.h"
#include "player/work/CharacterWorkManager.h"
#include "rhythm/MGSysteam.h"
#include "songs/SongLibRecord.h"
#include "songs/SongRecordManager.h"
#include "songs/SongServices.h"
#include "tests/island/base/server/IslandServerFixture.h"
#include "tests/missions/ClosingRewardPresenter.h"
#include "tests/player/TestRows.h"
#include "ui/popups/PopupUI_Message.h"
#include "widgets/WidgetsSetup.h"
#include "widgets/popups/PopupUI_RewardSong.h"
#include "widgets/popups/PopupUI_RewardSongPack.h"

namespace missions_test {
namespace {

// Runs each operation from one prepared save twice, through the local managers and through those
// that ask the server, and compares the saves and results left behind. StartOf builds the start,
// RunIn puts it on both sides and runs the operation, and ExpectBothModesAgree does this for a
// list of cases. Seeding again before the setup and before the operation gives both modes the same
// draws within one process. The remaining tests look at counters, song records, a repeated
// request, the progress view, popups and the server program's refreshes.
struct Managers {
    std::shared_ptr<IMissionPointManager> points;
    std::shared_ptr<IHuntAreaManager> hunts;
    std::shared_ptr<IGameTaskManager> gameTasks;
    std::shared_ptr<IActivityTaskManager> activityTasks;
    std::shared_ptr<IFestivalManager> festivals;
    std::shared_ptr<IAchievementManager> achievements;
    std::shared_ptr<IRewardCodeManager> codes;
};

using Operation = std::function<engine::Task<ServerAPIResult>(Managers&)>;

// Cases are written by position, so the order of the members matters: an ending of NotAllowed, 1,
// false, true means that refusal, one server call, not drawn, after an automatic play. The members
// with defaults stand last so that plain cases can leave them out.
struct Case {
    std::string what;
    // Calls the rules directly on the device's save, without a manager, so the setup is the same
    // for both modes.
    std::function<void()> arrange;
    Operation operation;
    int code;  // 0 for success
    // Counts the calls of the operation alone, since RunIn empties the list just before it, and is
    // compared only for the run in server mode.
    int serverCalls = 1;
    // The outcome depends on what the rules draw at random (compared in this process only, where the
    // device and the handler draw from one seeded generator).
    bool drawn = false;
    // The play before the operation was judged by automatic play: the device knows it, and the server
    // is never told of it (such a result uploads nothing).
    bool automatic = false;
};

class MissionBothModesTest : public island_test::IslandServerFixture {
protected:
    std::shared_ptr<ClosingRewardPresenter> presenter = std::make_shared<ClosingRewardPresenter>();

    // ChooseAPI(true) stays on for the whole test. Local mode does not switch it off; it uses the
    // managers that Local() makes itself.
    void SetUp() override {
        IslandServerFixture::SetUp();
        AccountPageServices::Set(std::make_shared<DesktopAccountPageServices>());
        MissionsSetup::Register();
        APIManager::ChooseAPI(true);
        MissionRewardPopup::SetPresenter(presenter);
        // A fatal failure in SetUp keeps the test body from running, so no case works on an
        // activity task table that did not load.
        ASSERT_TRUE(TableManager::ActivityTaskTable.Init());
    }

    std::vector<Case> MissionPointCases();
    std::vector<Case> HuntTaskFestivalAndRewardCases();
    void ExpectTheSingerClaimAgrees();
    void ExpectTheFastPassCloseAgrees();

    // The case's start in the server's form (now: the server program's clock).
    wire::ApiSaveData StartOf(const Case& c) {
        // Everything below works on the emptied save: the clock and the seed come before the
        // refresh, so that both runs of a case get the same mission point, and the arrangement
        // comes after it, because it may start that point.
        Reset();
        // The server program keeps its own clock, so the device takes over its time; within one
        // process a fixed time serves both.
        SetNow(OnServerProcess()
                   ? ServerNow()
                   : *engine::DateTime::FromParts(2026, 3, 1, 12, 0, 0, 0, engine::DateTimeKind::Utc));
        engine::Random::InitState(11);
        MissionPointSystem::RefreshMissionPoint(Map);
        c.arrange();
        return ServerForm();
    }

    // The values fill Managers by position and must follow the order of its fields. Achievements
    // and reward codes come from the local side of the registered factories.
    static Managers Local() {
        return {MissionsGameAPI::MakeLocalMissionPointManager(),
                MissionsGameAPI::MakeLocalHuntAreaManager(),
                MissionsGameAPI::MakeLocalGameTaskManager(),
                MissionsGameAPI::MakeLocalActivityTaskManager(),
                MissionsGameAPI::MakeLocalFestivalManager(),
                APIManager::Factories().AchievementManager.local(),
                APIManager::Factories().RewardCodeManager.local()};
    }
    // These are the server managers only because SetUp chose that mode. The order again follows
    // the fields of Managers.
    static Managers Server() {
        const GameAPI api = APIManager::GameAPI();
        return {api.MissionPointManager, api.HuntAreaManager, api.GameTaskManager,
                api.ActivityTaskManager, api.FestivalManager, api.AchievementManager,
                api.RewardCodeManager};
    }

    // Gives back a copy of the device's save after the operation, and the operation's result
    // through the parameter. The live save is left as it is, so a caller can read more from it, as
    // the progress view test does.
    SaveData RunIn(Managers manager, const Case& c, ServerAPIResult& result) {
        const wire::ApiSaveData start = StartOf(c);
        // Local mode also starts from the save turned into the server's form and back. Whatever
        // that conversion changes is then the same in both runs and cannot pass for a difference
        // between the modes.
        Save().Replace(ApiResponseDataHelper::MergeApiSaveData(std::optional<wire::ApiSaveData>(start)));
        StartOnServer(start);
        // The play is finished only after both sides hold the start. It is then either marked as
        // automatic, which the device alone knows, or reported to the server, so that the skips
        // and pushes have a play to rest on.
        FinishPlay();
        if (c.automatic)
            MGSysteam::MarkAutoPlayed();
        else
            TellServerOfPlay();
        // Anything sent during the setup is dropped here, so that only the operation's own calls
        // are counted.
        calls.clear();
        // The setup may have used random numbers, so the generator is set again right before the
        // operation and both modes draw the same series.
        engine::Random::InitState(7);
        result = Finish(c.operation(manager));
        SaveData left = Save().SaveData;
        // AppVer is emptied on the copy, so it takes no part in the comparison.
        left.AppVer.clear();
        return left;
    }

    void ExpectBothModesAgree(const std::vector<Case>& cases) {
        for (const Case& c : cases) {
            // The server program draws from a generator that this process cannot seed, so an
            // outcome that depends on draws cannot be expected to match.
            if (OnServerProcess() && c.drawn)
                continue;
            SCOPED_TRACE(c.what);
            ServerAPIResult local;
            ServerAPIResult server;
            // Each run rebuilds its own start, so what the local run leaves does not reach the
            // server run.
            const SaveData onDevice = RunIn(Local(), c, local);
            calls.clear();
            const SaveData withServer = RunIn(Server(), c, server);
            EXPECT_EQ(calls.size(), static_cast<size_t>(c.serverCalls)) << "server mode asks the server";
            // The local result is checked against the case, and the server's result against the
            // local one. A success has to carry the fail code 0, since code 0 is expected of both
            // fields.
            EXPECT_EQ(local.IsSuccess, c.code == 0) << local.FailMessage;
            EXPECT_EQ(local.FailCode, c.code) << local.FailMessage;
            EXPECT_EQ(server.IsSuccess, local.IsSuccess) << server.FailMessage;
            EXPECT_EQ(server.FailCode, local.FailCode) << server.FailMessage;
            // Against the server program the saves go through SaveDifferences, which has to find
            // nothing; within one process they have to be equal as a whole, and a failure prints
            // both documents.
            if (OnServerProcess()) {
                EXPECT_EQ(SaveDifferences(onDevice, withServer), "");
                continue;
            }
            EXPECT_TRUE(onDevice == withServer) << "device:\n"
                                                << SaveDocument::Write(onDevice) << "\nserver:\n"
                                                << SaveDocument::Write(withServer);
        }
    }

    // The sample island's one mission point after the first refresh.
    static std::string PointID() {
        // Gives an empty id when no point is saved, so that calling front() on an empty list is
        // avoided.
        const std::vector<const MissionValueStateData*> points = MissionPointSystem::SavedMissionPoints(Map);
        return points.empty() ? std::string() : points.front()->ID;
    }
    // Reads the id when the setup runs, after StartOf has refreshed the points.
    static void Started() { MissionPointRules::DoMissionPoint(Map, PointID(), Hero, -1, 3); }
    // One push decides the whole mission, because the sample's mission point holds a single search
    // point.
    static void Decided(bool clear) {
        Started();
        MissionPointRules::WorkProgressPush(Hero, clear);
    }
    // Every point of the started point one without conditions (its fast pass certain), each cleared.
    static void ClearedByFastPasses() {
        Started();
        // The mission is changed in place in the save, before StartOf turns that save into the
        // server's form, so both sides see the changed points.
        MissionValueStateData* point = IslandRecords::FindMission(Map, PointID());
        point->Attribute = -1;
        for (SearchPointWorkingData& search : point->PointDatas)
            search.ID = 100000;
        // The fast pass comes before the push for the same point, and each pass has to succeed, or
        // the point would be pushed as cleared without one.
        for (size_t i = 0; i < point->PointDatas.size(); ++i) {
            EXPECT_TRUE(ChallengeOdds::ProgressFastPass(Hero)) << "point " << i;
            MissionPointRules::WorkProgressPush(Hero, true);
        }
    }
    template <typename T>
    T FinishSlowly(engine::Task<T> task) {
        // Sleeps a millisecond between looks so that real time passes and a time-out measured by
        // the clock can run out.
        EXPECT_TRUE(StepUntil(
            [&] {
                std::this_thread::sleep_for(std::chrono::milliseconds(1));
                return task.IsCompleted();
            },
            3000));
        return std::move(task).Result();
    }
};

// The lambdas ask for PointID() when they run, not while this list is built, because the point
// exists only after StartOf has refreshed. Each refusal expects one server call too, so the server
// has to refuse by itself. After an automatic play both sides refuse: the device knows how the
// play was judged, and the server has heard of no play.
std::vector<Case> MissionBothModesTest::MissionPointCases() {
    const auto nothing = [] {};
    std::vector<Case> cases = {
        {"a start", nothing,
         [](Managers& m) { return m.points->DoMissionPoint(Map, PointID(), Hero, -1, 3, false); }, 0},
        {"a start of a point that is not there", nothing,
         [](Managers& m) { return m.points->DoMissionPoint(Map, "Mission_9_9", Hero, -1, 3, false); },
         PlayerFailCodes::NotFound},
        {"a repeated start", Started,
         [](Managers& m) { return m.points->DoMissionPoint(Map, PointID(), Other, -1, 3, false); },
         PlayerFailCodes::NotAllowed},
        {"a cleared push", Started, [](Managers& m) { return m.points->WorkProgressPush(Hero, true, false); },
         0},
        {"a failed push", Started, [](Managers& m) { return m.points->WorkProgressPush(Hero, false, false); },
         0},
        {"a push without work", nothing,
         [](Managers& m) { return m.points->WorkProgressPush(Hero, true, false); },
         PlayerFailCodes::NotAllowed},
        {"a skip", Started, [](Managers& m) { return m.points->SkipMissionPoint(Hero, -60, false); }, 0},
        {"a cleared push after an automatic play", Started,
         [](Managers& m) { return m.points->WorkProgressPush(Hero, true, false); },
         PlayerFailCodes::NotAllowed, 1, false, true},
        {"a skip after an automatic play", Started,
         [](Managers& m) { return m.points->SkipMissionPoint(Hero, -60, false); },
         PlayerFailCodes::NotAllowed, 1, false, true},
        {"a collect of a cleared point", [] { Decided(true); },
         [](Managers& m) { return m.points->FinishMissionPoint(Map, PointID(), nullptr, false); }, 0},
        {"a collect of a failed point", [] { Decided(false); },
         [](Managers& m) { return m.points->FinishMissionPoint(Map, PointID(), nullptr, false); }, 0},
        {"a collect while it runs", Started,
         [](Managers& m) { return m.points->FinishMissionPoint(Map, PointID(), nullptr, false); },
         PlayerFailCodes::NotAllowed},
        {"a collect from the song result", [] { Decided(true); },
         [](Managers& m) { return m.points->FinishMissionPoint_Song(Hero, true, nullptr, false); }, 0},
    };
    return cases;
}

// Lists the cases of the other families. Their setups call the rules directly and build on one
// another by copy, so each case can run its setup as often as needed, once per mode, after this
// function has returned.
std::vector<Case> MissionBothModesTest::HuntTaskFestivalAndRewardCases() {
    const auto nothing = [] {};
    const auto hunting = [] { HuntAreaRules::DoHuntArea(Map, 1, Hero, -1); };
    // The second island's hunt needs a character owned first, and a different one from the hero.
    // The collect from the song result names only the character, so its case shows that the island
    // is found through the work.
    const auto huntingOnIsland1 = [] {
        Own(Islander);
        HuntAreaRules::DoHuntArea(SecondIsland, 1, Islander, -1);
    };
    // Hunts whose end the pushes brought on.
    const auto huntEnded = [hunting] {
        // The hunt has to be started first, because the skip names only the character and finds
        // the hunt by its work.
        hunting();
        HuntAreaRules::SkipHuntArea(Hero, -100000);
    };
    const auto huntEndedOnIsland1 = [huntingOnIsland1] {
        huntingOnIsland1();
        HuntAreaRules::SkipHuntArea(Islander, -100000);
    };
    // Builds a setup that starts a task and then pushes one result per entry: three clears
    // complete GT_0_1, two complete AT_0_1, and {true, false} makes GT_0_1 fail. The returned
    // lambda copies the list but keeps the task id as a pointer, so the id has to outlive it, as a
    // literal does.
    const auto onTask = [](TaskRules::Kind kind, const char* task, std::vector<bool> pushes) {
        return [=] {
            TaskRules::DoTask(kind, Map, task, Hero, -1, {});
            for (bool clear : pushes)
                MissionPointRules::WorkProgressPush(Hero, clear);
        };
    };
    // Building 3 at level 1 is the built meeting place; without this setup the same festival call
    // gets NotFound.
    const auto meetingPlace = [] {
        Open(Map, 2);
        Save().Get_BuildingValueStateData(Map, 3).Level = 1;
        Hold(Map, 200012, 2);
        Hold(Map, 200006, 3);
    };
    // Area, building and items have to be in place before the rules prepare the festival.
    const auto prepared = [meetingPlace] {
        meetingPlace();
        FestivalRules::DoFestival(Map, 3, 400000, Hero, -1, 3);
    };
    // The festival's song cleared, as its progress push decides it.
    const auto festivalCleared = [prepared] {
        prepared();
        MissionPointRules::WorkProgressPush(Hero, true);
    };
    // Raises the counter of every achievement to its target, so that whichever row comes first in
    // the table can be claimed.
    const auto claimable = [] {
        for (const std::string& id : TableManager::AchievementTable.ListID()) {
            const AchievementData& row = *TableManager::AchievementTable.GetData(id);
            PlayerMissionManager::SetProgress(row.Condition, row.Conditionsub, row.Targetvalue);
        }
    };
    // The table needs at least one row for front(). The id is copied into the lambdas below,
    // because this local string is gone when they run.
    const std::string achievement = TableManager::AchievementTable.ListID().front();
    // The four starts that succeed are marked as drawn, since what they leave depends on rolls;
    // the refused ones are not and so run against the server program as well. Several cases claim
    // a clear that was not earned, such as a festival started straight after its preparation, and
    // both modes have to refuse it.
    std::vector<Case> cases = {
        {"a hunt's start", nothing,
         [](Managers& m) { return m.hunts->DoHuntArea(Map, 1, Hero, -1, 0, false); }, 0, 1, true},
        {"a repeated hunt start", hunting,
         [](Managers& m) { return m.hunts->DoHuntArea(Map, 1, Other, -1, 0, false); },
         PlayerFailCodes::NotAllowed},
        {"a hunt's skip", hunting, [](Managers& m) { return m.hunts->SkipHuntArea(Hero, -600, false); }, 0},
        {"a hunt's skip after an automatic play", hunting,
         [](Managers& m) { return m.hunts->SkipHuntArea(Hero, -600, false); }, PlayerFailCodes::NotAllowed, 1,
         false, true},
        {"a hunt's collect", huntEnded,
         [](Managers& m) { return m.hunts->FinishHuntArea(Map, 1, nullptr, false); }, 0},
        {"a hunt's collect while it runs", hunting,
         [](Managers& m) { return m.hunts->FinishHuntArea(Map, 1, nullptr, false); },
         PlayerFailCodes::NotAllowed},
        {"a hunt's collect from the song result", huntEnded,
         [](Managers& m) { return m.hunts->FinishHuntArea_Song(Hero, true, nullptr, false); }, 0},
        {"a hunt's collect from the song result while it runs", hunting,
         [](Managers& m) { return m.hunts->FinishHuntArea_Song(Hero, true, nullptr, false); },
         PlayerFailCodes::NotAllowed},
        {"a hunt on the second island collected from the song result", huntEndedOnIsland1,
         [](Managers& m) { return m.hunts->FinishHuntArea_Song(Islander, true, nullptr, false); }, 0},
        {"a game task's start", nothing,
         [](Managers& m) {
             return m.gameTasks->DoGameTask(Map, "GT_0_1", Hero, -1, {4, 5}, false);
         },
         0, 1, true},
        {"a completed game task", onTask(TaskRules::Kind::GameTask, "GT_0_1", {true, true, true}),
         [](Managers& m) { return m.gameTasks->FinishGameTask(Map, "GT_0_1", nullptr, false); }, 0},
        {"a game task's cleared push after an automatic play",
         onTask(TaskRules::Kind::GameTask, "GT_0_1", {}),
         [](Managers& m) { return m.points->WorkProgressPush(Hero, true, false); },
         PlayerFailCodes::NotAllowed, 1, false, true},
        {"a failed game task from the song result",
         onTask(TaskRules::Kind::GameTask, "GT_0_1", {true, false}),
         [](Managers& m) { return m.gameTasks->FinishGameTask_Song(Hero, false, nullptr, false); }, 0},
        {"a completed game task from the song result",
         onTask(TaskRules::Kind::GameTask, "GT_0_1", {true, true, true}),
         [](Managers& m) { return m.gameTasks->FinishGameTask_Song(Hero, true, nullptr, false); }, 0},
        {"a game task's close claiming a clear its pushes did not decide",
         onTask(TaskRules::Kind::GameTask, "GT_0_1", {true, false}),
         [](Managers& m) { return m.gameTasks->FinishGameTask_Song(Hero, true, nullptr, false); },
         PlayerFailCodes::NotAllowed},
        {"an activity task's close claiming a clear with no song",
         onTask(TaskRules::Kind::ActivityTask, "AT_0_1", {}),
         [](Managers& m) { return m.activityTasks->FinishActivityTask_Song(Hero, true, nullptr, false); },
         PlayerFailCodes::NotAllowed},
        {"an activity task's start", nothing,
         [](Managers& m) { return m.activityTasks->DoActivityTask(Map, "AT_0_1", Hero, -1, {4}, false); }, 0,
         1, true},
        {"a completed activity task", onTask(TaskRules::Kind::ActivityTask, "AT_0_1", {true, true}),
         [](Managers& m) { return m.activityTasks->FinishActivityTask(Map, "AT_0_1", nullptr, false); }, 0},
        {"an activity task of another island", nothing,
         [](Managers& m) { return m.activityTasks->DoActivityTask(Map, "AT_9_9", Hero, -1, {}, false); },
         PlayerFailCodes::NotFound},
        {"a festival's preparation", meetingPlace,
         [](Managers& m) { return m.festivals->DoFestival(Map, 3, 400000, Hero, -1, 3, false); }, 0, 1, true},
        {"a festival at a meeting place not built", nothing,
         [](Managers& m) { return m.festivals->DoFestival(Map, 3, 400000, Hero, -1, 3, false); },
         PlayerFailCodes::NotFound},
        {"a festival's start", festivalCleared,
         [](Managers& m) { return m.festivals->StartFestival(Hero, true, nullptr, false); }, 0},
        {"a festival's start given up", prepared,
         [](Managers& m) { return m.festivals->StartFestival(Hero, false, nullptr, false); }, 0},
        {"a festival's cleared start straight after its preparation", prepared,
         [](Managers& m) { return m.festivals->StartFestival(Hero, true, nullptr, false); },
         PlayerFailCodes::NotAllowed},
        {"a reward not reached", nothing,
         [achievement](Managers& m) { return m.achievements->GetReward(achievement, false); },
         AchievementRules::AchievementError},
        {"a reward claimed", claimable,
         [achievement](Managers& m) { return m.achievements->GetReward(achievement, false); }, 0},
        {"a reward code", nothing, [](Managers& m) { return m.codes->UseRewardCode("SPRING", false); }, 1002},
    };
    return cases;
}

TEST_F(MissionBothModesTest, MissionPointOperationsLeaveTheSameSaveInBothModes) {
    ExpectBothModesAgree(MissionPointCases());
}

TEST_F(MissionBothModesTest, MissionPointOperationsLeaveTheSameSaveAgainstTheServerProgram) {
    // Has to come before the cases run, because StartOf and the comparison both ask whether the
    // server is its own program.
    UseServerProcess();
    ExpectBothModesAgree(MissionPointCases());
}

// A mission point cleared by fast passes alone, no song played: the progress popup's last fast pass
// closes it through the song result's collect, which both modes take and pay alike.
void MissionBothModesTest::ExpectTheFastPassCloseAgrees() {
    // This case does not go through RunIn, which would finish a play first: here the server has to
    // accept the close without having heard of any song.
    const Case c{"a collect of a point cleared by fast passes alone", ClearedByFastPasses,
                 [](Managers& m) { return m.points->FinishMissionPoint_Song(Hero, true, nullptr, false); },
                 0};
    // Filled in the order of the loop, so entry 0 is the device's save and entry 1 the one left in
    // server mode.
    std::vector<SaveData> left;
    for (const bool server : {false, true}) {
        SCOPED_TRACE(server ? "server mode" : "local mode");
        const wire::ApiSaveData start = StartOf(c);
        // The id is kept before the collect, because afterwards the point is gone and PointID()
        // could no longer name it.
        const std::string point = PointID();
        Save().Replace(ApiResponseDataHelper::MergeApiSaveData(std::optional<wire::ApiSaveData>(start)));
        StartOnServer(start);
        calls.clear();
        engine::Random::InitState(7);
        Managers managers = server ? Server() : Local();
        const ServerAPIResult closed = Finish(c.operation(managers));
        EXPECT_TRUE(closed.IsSuccess) << closed.FailMessage;
        // Local mode must not ask the server at all, and server mode exactly once.
        EXPECT_EQ(calls.size(), server ? 1u : 0u);
        EXPECT_EQ(IslandRecords::FindMission(Map, point), nullptr) << "the cleared point leaves the map";
        EXPECT_EQ(IslandRecords::FindWork(Hero), nullptr);
        // The save is copied before AppVer is emptied, so the live save keeps its value.
        left.push_back(Save().SaveData);
        left.back().AppVer.clear();
    }
    if (OnServerProcess())
        EXPECT_EQ(SaveDifferences(left[0], left[1]), "");
    else
        EXPECT_TRUE(left[0] == left[1]) << "device:\n"
                                        << SaveDocument::Write(left[0]) << "\nserver:\n"
                                        << SaveDocument::Write(left[1]);
}

TEST_F(MissionBothModesTest, APointClearedByFastPassesAloneClosesInBothModes) {
    ExpectTheFastPassCloseAgrees();
}

TEST_F(MissionBothModesTest, APointClearedByFastPassesAloneClosesAgainstTheServerProgram) {
    UseServerProcess();
    ExpectTheFastPassCloseAgrees();
}

TEST_F(MissionBothModesTest, HuntTaskFestivalAndRewardOperationsLeaveTheSameSaveInBothModes) {
    ExpectBothModesAgree(HuntTaskFestivalAndRewardCases());
}

TEST_F(MissionBothModesTest, HuntTaskFestivalAndRewardOperationsLeaveTheSameSaveAgainstTheServerProgram) {
    UseServerProcess();
    ExpectBothModesAgree(HuntTaskFestivalAndRewardCases());
}

// The player-mission counters the mission rules raise, read from the save each mode leaves.
TEST_F(MissionBothModesTest, TheMissionRulesRaiseThePlayerMissionCountersWhereThingsHappenInBothModes) {
    using C = PlayerMissionCounters;
    // Joins a case with the counters it has to leave. One operation may raise several: the
    // festival's start is expected in the festival counter and in the work counter.
    struct Counted {
        Case run;
        std::vector<std::tuple<int, std::string, int>> counters;  // condition, sub-condition, value
    };
    // Goes as far as the cleared song but not to the festival's start, which is left to the
    // operation under test.
    const auto prepared = [] {
        Open(Map, 2);
        Save().Get_BuildingValueStateData(Map, 3).Level = 1;
        Hold(Map, 200012, 2);
        Hold(Map, 200006, 3);
        FestivalRules::DoFestival(Map, 3, 400000, Hero, -1, 3);
        MissionPointRules::WorkProgressPush(Hero, true);
    };
    // The hunt is over but not collected, since the collect is the operation whose counter is
    // checked.
    const auto huntEnded = [] {
        HuntAreaRules::DoHuntArea(Map, 1, Hero, -1);
        HuntAreaRules::SkipHuntArea(Hero, -100000);
    };
    const std::vector<Counted> cases = {
        {{"the Shell festival's start", prepared,
          [](Managers& m) { return m.festivals->StartFestival(Hero, true, nullptr, false); }, 0},
         {{C::Condition_Festival, "0", 1}, {C::Condition_Work, C::Work_Festival, 1}}},
        {{"a hunt's collect", huntEnded,
          [](Managers& m) { return m.hunts->FinishHuntArea(Map, 1, nullptr, false); }, 0},
         {{C::Condition_Work, C::Work_HuntArea, 1}}},
    };
    for (const Counted& c : cases) {
        SCOPED_TRACE(c.run.what);
        for (const bool server : {false, true}) {
            SCOPED_TRACE(server ? "server mode" : "local mode");
            ServerAPIResult result;
            const SaveData left = RunIn(server ? Server() : Local(), c.run, result);
            // Stops at a refused operation, whose counters would say nothing.
            ASSERT_TRUE(result.IsSuccess) << result.FailMessage;
            for (const auto& [condition, sub, value] : c.counters) {
                // The rows are keyed by condition and sub-condition joined with an underscore. A
                // counter that was never raised may have no row, so a null pointer is read as 0.
                const PlayerMissionProgressData* counter =
                    left.PlayerMissionProgressDatas.Find(std::to_string(condition) + "_" + sub);
                EXPECT_EQ(counter != nullptr ? counter->Progress : 0, value) << condition << "_" << sub;
            }
            // The gallery counts the search points found so far.
            const PlayerMissionProgressData* found = left.PlayerMissionProgressDatas.Find(
                std::to_string(C::Condition_Gallery) + "_" + C::Gallery_SearchPoint);
            // The expected number comes from the same save's list of found search points, so the
            // check holds for a case that finds none (0 and 0) as well as for a hunt that finds
            // some.
            EXPECT_EQ(found != nullptr ? found->Progress : 0,
                      static_cast<int>(left.PlayerInfoData->SearchPointUnlockList.size()));
        }
    }
}

// Song records as a player's plays leave them: the first charts of songs 1 and 3 ranked S, and song
// 1's fourth chart, which the song selection shows only once bought, ranked S with a full combo.
SongLibRecord PlayedRecords() {
    // The totals follow from these rows: the two first charts make two S ranks, and the fourth
    // chart adds a third and the only full combo, but only once it is bought.
    SongLibRecord record;
    for (const int song : {1, 3}) {
        auto played = std::make_shared<SongRecordData>();
        played->Score[0] = 962000;
        record.songRecordDatas.Set(song, played);
    }
    // The record is reached through a shared pointer, so it can still be filled after it was put
    // in the table. The 2 in PlayTag marks the full combo.
    record.songRecordDatas.Find(1)->Score[3] = 955000;
    record.songRecordDatas.Find(1)->PlayTag[3] = 2;
    return record;
}

// Song 1's fourth chart bought: the song selection shows it.
void BuyTheFourthChart() {
    // The list holds the songs whose fourth chart was bought. It is part of the save, so this call
    // has to come after Reset().
    SaveDataSystem::Instance().Get_PlayerInfoData().ChartMUnlockList.push_back(1);
}

// The song counters after a song: the result screen hands the records to the missions, which count the
// charts the player is shown (a record of a chart not shown does not count).
TEST_F(MissionBothModesTest, ASongsResultBringsTheSongCountersUpToDate) {
    // Hides the outer Case inside this test; the numbers are the expected counts of S ranks and
    // full combos.
    struct Case {
        std::string what;
        bool bought;
        int rankS;
        int fullCombo;
    };
    const std::vector<Case> cases = {
        {"the fourth chart not bought", false, 2, 0},
        {"the fourth chart bought", true, 3, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Reset();
        if (c.bought)
            BuyTheFourthChart();
        // The song records are kept apart from the save, so they are reset on their own before the
        // played ones are put in.
        SongRecordManager::Reset();
        SongRecordManager::Document() = PlayedRecords();
        SongServices::MissionReports()->SetProgressSinger();
        // Sub-condition "1" counts the S ranks and "2" the full combos: 2 and 0 with the fourth
        // chart hidden, 3 and 1 with it shown.
        EXPECT_EQ(PlayerMissionManager::GetProgress(PlayerMissionCounters::Condition_Song, "1"), c.rankS);
        EXPECT_EQ(PlayerMissionManager::GetProgress(PlayerMissionCounters::Condition_Song, "2"), c.fullCombo);
    }
    // Clears the played records, so that they do not reach the tests that follow.
    SongRecordManager::Reset();
}

// The device pulled the records the server keeps (the game's upload from another device); the lobby
// counts them; a hunt's collect then merges the server's stored mission rows (its song counters as its
// last claim left them). The Singer page shows the same progress in both modes, the charts the player
// is shown counted (the three-charts mission is reached only with the fourth chart bought), and its
// claim is granted and dated.
void MissionBothModesTest::ExpectTheSingerClaimAgrees() {
    // One text serves both the upload to the server and the device's own records, so the two sides
    // cannot differ.
    const std::string records = SongLibRecordJson::Write(PlayedRecords());
    const AchievementData& row = *TableManager::AchievementTable.GetData("S_001");
    // The test is built on three charts being exactly enough; another target in the table would
    // make its steps meaningless, so it stops here.
    ASSERT_EQ(row.Targetvalue, 3);
    for (const bool server : {false, true}) {
        SCOPED_TRACE(server ? "server mode" : "local mode");
        Managers managers = server ? Server() : Local();
        Reset();
        SetNow(OnServerProcess()
                   ? ServerNow()
                   : *engine::DateTime::FromParts(2026, 3, 1, 12, 0, 0, 0, engine::DateTimeKind::Utc));
        engine::Random::InitState(11);
        // An ended hunt is needed for the collect further down, which in server mode brings the
        // server's stored rows back to the device.
        HuntAreaRules::DoHuntArea(Map, 1, Hero, -1);
        HuntAreaRules::SkipHuntArea(Hero, -100000);
        BuyTheFourthChart();
        // The rows a new account's seed holds: the counter at 0, the mission not reached.
        Save().Set_PlayerMissionProgress(row.Condition, row.Conditionsub, 0);
        Save().Set_PlayerMissionRewardData(row.Id, PlayerMissionRewardData(row.Id));
        const wire::ApiSaveData start = ServerForm();
        Save().Replace(ApiResponseDataHelper::MergeApiSaveData(std::optional<wire::ApiSaveData>(start)));
        StartOnServer(start);
        // The upload runs in local mode too, so the server is in the same state in both passes.
        SongLibRecordManager_Server upload("http://127.0.0.1", 50051);
        const ServerAPIResult uploaded = Finish(upload.SendNewRecord(records, false));
        ASSERT_TRUE(uploaded.IsSuccess) << uploaded.FailMessage;
        // What the pull leaves on the device: the server's records merged into its own (none).
        SongRecordManager::Reset();
        SongRecordManager::Document() =
            SongLibRecordJson::Read(records, SongLibRecordJson::Mode::Strict).record;
        // Counts the song records into the mission counters: songs 1 and 3 with their first charts
        // and song 1 with its bought fourth chart make 3.
        PlayerMissionManager::Init();
        EXPECT_EQ(PlayerMissionManager::GetProgress(row.Condition, row.Conditionsub), 3)
            << "the lobby counts the charts the player is shown";

        const ServerAPIResult collected = Finish(managers.hunts->FinishHuntArea(Map, 1, nullptr, false));
        ASSERT_TRUE(collected.IsSuccess) << collected.FailMessage;
        // Read again after the collect, because in server mode the merge has just brought the
        // stored rows: the progress has to be 3 still, and the mission reached but not yet
        // claimed.
        const int progress = PlayerMissionManager::GetProgress(row.Condition, row.Conditionsub);
        EXPECT_EQ(progress, 3);
        EXPECT_EQ(PlayerMissionManager::GetPlayerMissionRewardData(row.Id).RewardState,
                  PlayerMissionRewardData::RewardState_Finish);
        const ServerAPIResult claimed =
            Finish(managers.achievements->GetReward_Singer(row.Id, progress, false));
        EXPECT_TRUE(claimed.IsSuccess) << claimed.FailMessage;
        const PlayerMissionRewardData& claimedRow = PlayerMissionManager::GetPlayerMissionRewardData(row.Id);
        EXPECT_EQ(claimedRow.RewardState, PlayerMissionRewardData::RewardState_GetReward);
        // A row made by default gives the time of an undated row, so any other value shows that
        // the claim set one.
        EXPECT_NE(claimedRow.FinishTime, PlayerMissionRewardData().FinishTime) << "the claimed row is dated";
    }
    SongRecordManager::Reset();
}

TEST_F(MissionBothModesTest, PulledSongRecordsGiveTheSameSingerProgressAndClaimInBothModes) {
    ExpectTheSingerClaimAgrees();
}

TEST_F(MissionBothModesTest, PulledSongRecordsGiveTheSameSingerProgressAndClaimAgainstTheServerProgram) {
    UseServerProcess();
    ExpectTheSingerClaimAgrees();
}

TEST_F(MissionBothModesTest, ARepeatedCollectAfterATimeOutAppliesOnce) {
    // Seeded before the refresh so that the mission point is the same on each run of the test.
    engine::Random::InitState(11);
    MissionPointSystem::RefreshMissionPoint(Map);
    Decided(true);
    // Kept from here on, because the point leaves the device's save once the repeated collect is
    // merged.
    const std::string id = PointID();
    // Copied to the server after the push, so that the server also holds a cleared point ready to
    // be collected.
    ServerSave() = ServerForm();
    // Short enough for the test to wait out the time-out in real time.
    BaseSetting::Instance().serverTimerOutSec = 0.05f;
    // The server carries out the collect, but its reply never arrives, because the awaited task is
    // never completed. This is the state in which applying the repeat again would pay twice.
    answer = [this](const net::RpcCall& call) -> engine::Task<std::vector<std::byte>> {
        Handled(call);
        engine::TaskCompletionSource<std::vector<std::byte>> never;
        co_return co_await never.Task();
    };
    // One manager makes both calls, so that the repeat can go out with the token of the first
    // request.
    std::shared_ptr<IMissionPointManager> points = APIManager::GameAPI().MissionPointManager;
    std::vector<bool> told;
    const auto tell = [&](bool closed) { told.push_back(closed); };
    EXPECT_EQ(FinishSlowly(points->FinishMissionPoint(Map, id, tell, false)).FailCode, 408);
    EXPECT_NE(IslandRecords::FindMission(Map, id), nullptr) << "nothing merged";
    // Noted before the repeat is sent, since the last entry of calls will then be the repeat.
    const std::string firstToken = RequestToken(calls.back());
    answer = nullptr;
    // The last argument marks the call as a repeat. It has to carry the same token, by which the
    // server can tell that it has already done the work.
    const ServerAPIResult repeated = Finish(points->FinishMissionPoint(Map, id, tell, true));
    EXPECT_TRUE(repeated.IsSuccess) << repeated.FailMessage;
    EXPECT_EQ(RequestToken(calls.back()), firstToken);
    // The callback is told of each attempt: false for the one that timed out, true for the one
    // that closed the point.
    EXPECT_EQ(told, (std::vector<bool>{false, true}));
    EXPECT_EQ(IslandRecords::FindMission(Map, id), nullptr);
    EXPECT_EQ(IslandRecords::FindWork(Hero), nullptr);
    // The server's own save is looked at as well, because the device's save alone would not show a
    // collect applied twice there.
    const SaveData server = ServerStateForm::ToLocal(ServerSave());
    EXPECT_TRUE(server.MapValueStateDatas.Find(Map)->MissionStateDatas.Find(id) == nullptr);
    // One search point is expected, which also makes the index 0 below valid. Its finish count
    // would be 2 if the repeat had been applied again.
    ASSERT_EQ(server.PlayerInfoData->SearchPointUnlockList.size(), 1u);
    const int searched = server.PlayerInfoData->SearchPointUnlockList[0];
    EXPECT_EQ(*server.PlayerInfoData->SearchPointFinishTimes.Find(std::to_string(searched)), 1)
        << "counted once";
}

TEST_F(MissionBothModesTest, TheProgressViewOfARunningWorkIsTheSameInBothModes) {
    // The random map events open, so that a hunt's special point may show.
    const auto eventsOpen = [] {
        LocalSaveDataSystem::PlayerInfoData().MainProgress = LocalSaveDataSystem::ProgressMapEventPointRandom;
    };
    // The events are opened before the hunt starts, so that the hunt is made with them open.
    const auto hunting = [eventsOpen] {
        eventsOpen();
        HuntAreaRules::DoHuntArea(Map, 1, Hero, -1);
    };
    const std::vector<Case> cases = {
        {"a hunt's skip", hunting, [](Managers& m) { return m.hunts->SkipHuntArea(Hero, -600, false); }, 0},
        {"a mission point's start", eventsOpen,
         [](Managers& m) { return m.points->DoMissionPoint(Map, PointID(), Hero, -1, 3, false); }, 0},
    };
    // RunIn's returned copy is not used: the view is filled from the live save that the operation
    // left behind.
    const auto viewAfter = [this](Managers managers, const Case& c) {
        ServerAPIResult result;
        RunIn(std::move(managers), c, result);
        EXPECT_TRUE(result.IsSuccess) << result.FailMessage;
        // The view is filled after a fresh seed, so that neither the operation nor its mode
        // affects what is drawn for it.
        engine::Random::InitState(3);
        MissionProgressLocalData view;
        CharacterWorkManager::MissionLocalDataSet(view, Hero, 60, 1, true);
        return view;
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Held by value, because the second run replaces the save that the first view was read
        // from.
        const MissionProgressLocalData onDevice = viewAfter(Local(), c);
        const MissionProgressLocalData withServer = viewAfter(Server(), c);
        // Two empty views would also agree, so the work and its points are checked to be there
        // first.
        EXPECT_NE(onDevice.WorkType, eWorkType::None);
        EXPECT_FALSE(onDevice.HuntPoint.empty());
        EXPECT_EQ(onDevice.missionValueStateData, withServer.missionValueStateData);
        EXPECT_EQ(onDevice.HuntPoint, withServer.HuntPoint);
        EXPECT_EQ(onDevice.RewardItems, withServer.RewardItems);
        EXPECT_EQ(onDevice.Progress, withServer.Progress);
        EXPECT_EQ(onDevice.PreProgress, withServer.PreProgress);
        EXPECT_EQ(onDevice.WorkNeedTime, withServer.WorkNeedTime);
        EXPECT_FLOAT_EQ(onDevice.PreWorkRate, withServer.PreWorkRate);
        EXPECT_EQ(onDevice.SPChallengePoint, withServer.SPChallengePoint);
        EXPECT_EQ(onDevice.isShowSPPoint, withServer.isShowSPPoint);
        EXPECT_EQ(onDevice.SPChallengeData, withServer.SPChallengeData);
    }
}

// What the server grants in server mode is shown: a claimed achievement's reward by its kind (an
// avatar, song, chart or character after the reward sound), and a reward code's chain of popups, whose
// song pack shows its popup and whose unknown song ends with the "not open" notice.
class ServerGrantsShownTest : public MissionBothModesTest {
protected:
    // The widgets are registered on top of the base setup, so that the real popups can open on the
    // station.
    void SetUp() override {
        MissionBothModesTest::SetUp();
        WidgetsSetup::Register();
    }
    // An achievement reached at once that pays the entry.
    static std::string Achievement(const std::string& id, int reward, int value) {
        // Starts from a copy of an existing row, so the columns not set here keep usable values. A
        // target of 0 makes the achievement count as reached without any progress.
        AchievementData row =
            *TableManager::AchievementTable.GetData(TableManager::AchievementTable.ListID().front());
        row.Id = id;
        row.Targetvalue = 0;
        row.Reward = reward;
        row.Rewardvalue = value;
        player_test::PutRow(TableManager::AchievementTable, id, row);
        return id;
    }
    // A popup that is still waiting for its turn counts as shown.
    static bool PopupShown(const PopupUIBase* popup) { return popup != nullptr && popup->IsShowOrWait(); }
    // An empty text means that no message is up, which is why the tests can wait until it is no
    // longer empty.
    std::string MessageText() {
        auto* message = station->FindPopup<PopupUI_Message>();
        return PopupShown(message) ? message->TextContent->GetText() : "";
    }
};

TEST_F(ServerGrantsShownTest, AClaimedRewardShowsByItsKindOnceTheServerGrantedIt) {
    struct Case {
        std::string what;
        int reward;
        int value;
        std::vector<std::string> shown;
        bool sound;
    };
    // The reward kind decides what is shown: kind 3 and the gems as a stack with their amount,
    // kinds 4, 6 and 9 as an unlock with the value as id, and island experience not at all. The
    // sound goes with the first four only.
    const std::vector<Case> cases = {
        {"an avatar", 3, 5, {"stack 3 x5"}, true},         {"a song", 4, 2, {"unlock 4 2"}, true},
        {"a chart", 6, 3, {"unlock 6 3"}, true},           {"a character", 9, 2, {"unlock 9 2"}, true},
        {"gems", 100001, 10, {"stack 100001 x10"}, false}, {"island experience", 1, 20, {}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The kind is part of the id, so each case claims an achievement of its own and none is
        // refused as already claimed.
        const std::string id = Achievement("T_shown_" + std::to_string(c.reward), c.reward, c.value);
        // The server gets the device's present save in each pass, including what the earlier
        // claims granted.
        ServerSave() = ServerForm();
        presenter->shown.clear();
        Log().Clear();
        const ServerAPIResult claimed =
            Finish(APIManager::GameAPI().AchievementManager->GetReward(id, false));
        ASSERT_TRUE(claimed.IsSuccess) << claimed.FailMessage;
        // The reward is shown after the claim has returned, so a few frames have to pass before
        // the presenter and the log are read.
        StepFrames(3);
        EXPECT_EQ(presenter->shown, c.shown);
        EXPECT_EQ(Log().Contains("eSound.RewardGem"), c.sound);
    }
}

TEST_F(ServerGrantsShownTest, ARewardCodesSongPackShowsItsPopupAndAnUnknownSongEndsWithTheNotice) {
    // Encodes a granted reward code from pairs of kind and value. ResultData is present but empty,
    // so the reply brings no records for the save, and whatever shows comes from the list of
    // rewards. Each optional part has to be created before it is filled.
    const auto reply = [](std::vector<std::pair<int, int>> rewards) {
        wire::ResponseResult granted;
        granted.IsSuccess = true;
        granted.ResultData.emplace();
        granted.RewardCodeData.emplace();
        granted.RewardCodeData->Rewards.emplace();
        for (const auto& [kind, value] : rewards) {
            wire::RewardCode_RewardData reward;
            reward.SerialRType = kind;
            reward.RValue = value;
            granted.RewardCodeData->Rewards->push_back(reward);
        }
        return wire::Encode(granted);
    };
    // A server that keeps codes: a song pack, then a song this device does not know, then gems.
    answer = [&](const net::RpcCall&) -> engine::Task<std::vector<std::byte>> {
        co_return reply({{10, 1}, {11, 9999}, {2, 50}});
    };
    // The call returns once the code is granted; the popups follow on later frames, so the test
    // steps until they appear.
    ASSERT_TRUE(Finish(APIManager::GameAPI().RewardCodeManager->UseRewardCode("SPRING", false)).IsSuccess);
    ASSERT_TRUE(StepUntil([&] { return PopupShown(station->FindPopup<PopupUI_RewardSongPack>()); }))
        << "the song pack's popup";
    StepSeconds(1.2);
    // Closing the song pack's popup is what lets the chain go on to the next reward, the unknown
    // song.
    station->FindPopup<PopupUI_RewardSongPack>()->Hide();
    ASSERT_TRUE(StepUntil([&] { return !MessageText().empty(); }));
    EXPECT_EQ(MessageText(), LocalizationManager::GetTranslation("UI", "Error_NotOpenContent"));
    EXPECT_FALSE(PopupShown(station->FindPopup<PopupUI_RewardSong>()));
    // The gems stand after the unknown song in the reply, so they would appear here if the chain
    // had gone on.
    EXPECT_TRUE(presenter->shown.empty()) << "the chain ends at the unknown song";

    // A pack this device's table lacks ends the chain the same way.
    station->HideAllPopup_NoCallBack();
    StepSeconds(0.3);
    answer = [&](const net::RpcCall&) -> engine::Task<std::vector<std::byte>> {
        co_return reply({{10, 77}, {2, 50}});
    };
    ASSERT_TRUE(Finish(APIManager::GameAPI().RewardCodeManager->UseRewardCode("SUMMER", false)).IsSuccess);
    ASSERT_TRUE(StepUntil([&] { return !MessageText().empty(); }));
    EXPECT_EQ(MessageText(), LocalizationManager::GetTranslation("UI", "Error_NotOpenContent"));
    EXPECT_TRUE(presenter->shown.empty());
}

// The island base's refreshes on brim_devserver started as its own program run the game's own rules, as
// on the device: the point refresh makes the islands' mission points and rolls the random dramas, the
// daily refresh resets the daily player missions.
TEST_F(MissionBothModesTest, TheServerProgramsRefreshesMakeMissionPointsAndResetTheDailyMissionsAsTheDevice) {
    UseServerProcess();
    // Holds what is compared after the refreshes: per map the number of mission points and the
    // drama ids, and the daily mission's state and progress. The two -1 values mean that nothing
    // was read yet.
    struct Left {
        std::map<int, int> missionPoints;
        std::map<int, std::vector<std::string>> dramas;
        int dailyRewardState = -1;
        int dailyProgress = -1;
    };
    const std::string daily = "D_001";
    const AchievementData& row = *TableManager::AchievementTable.GetData(daily);
    // Prepares one start, runs both refreshes through the given manager and gathers the outcome.
    // With fromServer the outcome is read from the server program's own save, not from what the
    // device merged.
    const auto refreshed = [&](std::shared_ptr<IBaseManager> base, bool fromServer) {
        Reset();
        SetNow(ServerNow());
        // Both refreshes are due; yesterday's daily mission was reached and claimed.
        Save().Set_LoginTime(Now().AddDays(-2));
        Save().Set_RefreshPointTime(Now().AddDays(-2));
        // The daily mission begins as reached and claimed, so that a reset has something to undo:
        // the progress goes from its target to 0 and the state back to in progress.
        PlayerMissionManager::SetProgress(row.Condition, row.Conditionsub, row.Targetvalue);
        PlayerMissionManager::SetRewardState(daily, PlayerMissionRewardData::RewardState_GetReward);
        // Taken after the times and the mission were set, so that the server finds both refreshes
        // due as well.
        const wire::ApiSaveData start = ServerForm();
        Save().Replace(ApiResponseDataHelper::MergeApiSaveData(std::optional<wire::ApiSaveData>(start)));
        StartOnServer(start);
        EXPECT_TRUE(Finish(base->DailyRefresh(false, false)).IsSuccess);
        EXPECT_TRUE(Finish(base->PointRefresh(false, false)).IsSuccess);
        const SaveData left = fromServer ? ServerStateForm::ToLocal(*ProcessState().Save) : Save().SaveData;
        Left out;
        for (const auto& [mapID, map] : left.MapValueStateDatas) {
            // Other kinds of mission add 0, but their map still gets an entry, so the two sides
            // also agree on which maps hold missions.
            for (const auto& [id, mission] : map.MissionStateDatas)
                out.missionPoints[mapID] += mission.WorkType == eWorkType::MissionPoint ? 1 : 0;
            out.dramas[mapID] = map.DramaRandomStateDatas.Keys();
        }
        // The daily mission's rows were written before the refresh and have to be there still,
        // because the pointers are used without a test.
        out.dailyRewardState = left.PlayerMissionRewardDatas.Find(daily)->RewardState;
        out.dailyProgress =
            left.PlayerMissionProgressDatas
                .Find(SaveDataSystem::PlayerMissionProgressID(row.Condition, row.Conditionsub))
                ->Progress;
        return out;
    };
    // The device's run has to come first: the lambda below reads the device's save and expects it
    // as the server run left it.
    const Left onDevice = refreshed(IslandGameAPI::MakeLocalBaseManager(), false);
    const Left onServer = refreshed(APIManager::GameAPI().BaseManager, true);
    // Counts the mission points that the device's save holds after merging the server's reply. The
    // other fields are only copied from onServer, so they are not checked again for this one.
    const Left merged = [&] {
        Left out = onServer;
        out.missionPoints.clear();
        for (const auto& [mapID, map] : Save().SaveData.MapValueStateDatas) {
            for (const auto& [id, mission] : map.MissionStateDatas)
                out.missionPoints[mapID] += mission.WorkType == eWorkType::MissionPoint ? 1 : 0;
        }
        return out;
    }();
    for (const Left* left : {&onDevice, &onServer, &merged}) {
        EXPECT_GT(left->missionPoints.at(0), 0) << "the first island has mission points";
        // Only the number of points per map is compared, since the server program makes its own
        // draws and its points may differ in content.
        EXPECT_EQ(left->missionPoints, onDevice.missionPoints);
    }
    EXPECT_EQ(onServer.dramas, onDevice.dramas);
    EXPECT_EQ(onDevice.dramas.at(0), (std::vector<std::string>{"OE_0_1"})) << "the beach camp's drama";
    // The merged outcome is left out, because its daily fields are copies of the server's.
    for (const Left* left : {&onDevice, &onServer}) {
        EXPECT_EQ(left->dailyRewardState, PlayerMissionRewardData::RewardState_Progress);
        EXPECT_EQ(left->dailyProgress, 0);
    }
}

// A task's mission on brim_devserver started as its own program is built by the missions' own rules, as
// on the device: each point's reward rolled and its challenge drawn where the row leaves it open (-1),
// an activity task placed on a free area point of its area.
TEST_F(MissionBothModesTest, TheServerProgramBuildsTaskMissionsWithTheMissionsRulesAsTheDevice) {
    UseServerProcess();
    struct Task {
        const char* id;
        Operation start;
    };
    const std::vector<Task> tasks = {
        {"GT_0_1",
         [](Managers& m) {
             return m.gameTasks->DoGameTask(Map, "GT_0_1", Hero, -1, {4, 5}, false);
         }},
        {"AT_0_1",
         [](Managers& m) { return m.activityTasks->DoActivityTask(Map, "AT_0_1", Hero, -1, {4}, false); }},
    };
    for (const Task& task : tasks) {
        SCOPED_TRACE(task.id);
        // The case serves only to hand the start to RunIn, which does not read its code; the
        // success is checked here in the test.
        const Case c{task.id, [] {}, task.start, 0};
        std::vector<MissionValueStateData> built;
        for (bool fromServer : {false, true}) {
            ServerAPIResult result;
            const SaveData left = RunIn(fromServer ? Server() : Local(), c, result);
            ASSERT_TRUE(result.IsSuccess) << result.FailMessage;
            // For the server the mission is taken from the program's own save, so that it is
            // judged as it was built there and not as the device merged it.
            const SaveData kept = fromServer ? ServerStateForm::ToLocal(*ProcessState().Save) : left;
            const MissionValueStateData* mission =
                kept.MapValueStateDatas.Find(Map)->MissionStateDatas.Find(task.id);
            ASSERT_NE(mission, nullptr);
            // Copied, because the save it belongs to ends with this pass. Entry 0 is the device's
            // mission, entry 1 the server's.
            built.push_back(*mission);
        }
        // Rewards and challenges are drawn separately on each side, so they are only checked to be
        // there: rewards not empty, and the challenge's mode no longer the -1 of an open row.
        for (const MissionValueStateData& mission : built) {
            EXPECT_FALSE(mission.Reward.empty());
            for (const SearchPointWorkingData& point : mission.PointDatas) {
                EXPECT_FALSE(point.RewardItems.empty()) << point.ID;
                ASSERT_TRUE(point.MusicChallengeData.has_value()) << point.ID;
                EXPECT_NE(point.MusicChallengeData->CondMode, -1) << point.ID;
            }
        }
        // From here on the fields that do not depend on a draw are compared, and these have to be
        // equal on both sides.
        const MissionValueStateData& device = built[0];
        const MissionValueStateData& server = built[1];
        EXPECT_EQ(server.AreaPID, device.AreaPID) << "the task's place";
        EXPECT_EQ(server.HuntID, device.HuntID);
        EXPECT_EQ(server.CostSta, device.CostSta);
        EXPECT_EQ(server.ExtraReward, device.ExtraReward);
        // Stops on different lengths, so that the loop does not read past the end of the shorter
        // list.
        ASSERT_EQ(server.PointDatas.size(), device.PointDatas.size());
        for (size_t i = 0; i < device.PointDatas.size(); ++i)
            EXPECT_EQ(server.PointDatas[i].ID, device.PointDatas[i].ID);
    }
}

}  // namespace
}  // namespace missions_test
