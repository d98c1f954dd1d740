// The mission families' operations run once on the device and once against the development server,
// from the same save: the resulting saves agree field by field, and so do the outcomes (successes and
// refusals alike); a repeat after a time-out applies once.
#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <string>
#include <thread>
#include <vector>

#include "account/page/AccountPageServices.h"
#include "account/page/DesktopAccountPageServices.h"
#include "data/merge/ApiResponseDataHelper.h"
#include "data/profile/LocalSaveDataSystem.h"
#include "data/tables/manager/TableManager.h"
#include "engine/tasks/TaskCompletionSource.h"
#include "island/base/work/IslandRecords.h"
#include "missions/MissionsSetup.h"
#include "missions/achievements/AchievementRules.h"
#include "missions/achievements/PlayerMissionManager.h"
#include "missions/api/MissionsGameAPI.h"
#include "missions/festivals/FestivalRules.h"
#include "missions/hunts/HuntAreaRules.h"
#include "missions/points/MissionPointRules.h"
#include "missions/points/MissionPointSystem.h"
#include "missions/tasks/TaskRules.h"
#include "player/api/PlayerFailCodes.h"
#include "player/character/CharacterStaminaSystem.h"
#include "player/work/CharacterWorkManager.h"
#include "tests/island/base/server/IslandServerFixture.h"
#include "tests/missions/ClosingRewardPresenter.h"

namespace missions_test {
namespace {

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

struct Case {
    std::string what;
    std::function<void()> arrange;
    Operation operation;
    int code;  // 0 for success
    int serverCalls = 1;
};

class MissionBothModesTest : public island_test::IslandServerFixture {
protected:
    std::shared_ptr<ClosingRewardPresenter> presenter = std::make_shared<ClosingRewardPresenter>();

    void SetUp() override {
        IslandServerFixture::SetUp();
        AccountPageServices::Set(std::make_shared<DesktopAccountPageServices>());
        MissionsSetup::Register();
        APIManager::ChooseAPI(true);
        MissionRewardPopup::SetPresenter(presenter);
        ASSERT_TRUE(TableManager::ActivityTaskTable.Init());
    }

    wire::ApiSaveData StartOf(const Case& c) {
        Reset();
        SetNow(*engine::DateTime::FromParts(2026, 3, 1, 12, 0, 0, 0, engine::DateTimeKind::Utc));
        engine::Random::InitState(11);
        MissionPointSystem::RefreshMissionPoint(Map);
        c.arrange();
        return ServerForm();
    }

    static Managers Local() {
        return {MissionsGameAPI::MakeLocalMissionPointManager(),
                MissionsGameAPI::MakeLocalHuntAreaManager(),
                MissionsGameAPI::MakeLocalGameTaskManager(),
                MissionsGameAPI::MakeLocalActivityTaskManager(),
                MissionsGameAPI::MakeLocalFestivalManager(),
                APIManager::Factories().AchievementManager.local(),
                APIManager::Factories().RewardCodeManager.local()};
    }
    static Managers Server() {
        const GameAPI api = APIManager::GameAPI();
        return {api.MissionPointManager, api.HuntAreaManager, api.GameTaskManager,
                api.ActivityTaskManager, api.FestivalManager, api.AchievementManager,
                api.RewardCodeManager};
    }

    SaveData RunIn(Managers manager, const Case& c, ServerAPIResult& result) {
        const wire::ApiSaveData start = StartOf(c);
        Save().Replace(ApiResponseDataHelper::MergeApiSaveData(std::optional<wire::ApiSaveData>(start)));
        ServerSave() = start;
        store->State(User).IslandTimes.emplace();
        engine::Random::InitState(7);
        FinishPlay();
        result = Finish(c.operation(manager));
        SaveData left = Save().SaveData;
        left.AppVer.clear();
        return left;
    }

    void ExpectBothModesAgree(const std::vector<Case>& cases) {
        for (const Case& c : cases) {
            SCOPED_TRACE(c.what);
            ServerAPIResult local;
            ServerAPIResult server;
            const SaveData onDevice = RunIn(Local(), c, local);
            calls.clear();
            const SaveData withServer = RunIn(Server(), c, server);
            EXPECT_EQ(calls.size(), static_cast<size_t>(c.serverCalls)) << "server mode asks the server";
            EXPECT_EQ(local.IsSuccess, c.code == 0) << local.FailMessage;
            EXPECT_EQ(local.FailCode, c.code) << local.FailMessage;
            EXPECT_EQ(server.IsSuccess, local.IsSuccess) << server.FailMessage;
            EXPECT_EQ(server.FailCode, local.FailCode) << server.FailMessage;
            EXPECT_TRUE(onDevice == withServer) << "device:\n"
                                                << SaveDocument::Write(onDevice) << "\nserver:\n"
                                                << SaveDocument::Write(withServer);
        }
    }

    // The sample island's one mission point after the first refresh.
    static std::string PointID() {
        const std::vector<const MissionValueStateData*> points = MissionPointSystem::SavedMissionPoints(Map);
        return points.empty() ? std::string() : points.front()->ID;
    }
    static void Started() { MissionPointRules::DoMissionPoint(Map, PointID(), Hero, -1, 3); }
    static void Decided(bool clear) {
        Started();
        MissionPointRules::WorkProgressPush(Hero, clear);
    }
    template <typename T>
    T FinishSlowly(engine::Task<T> task) {
        EXPECT_TRUE(StepUntil(
            [&] {
                std::this_thread::sleep_for(std::chrono::milliseconds(1));
                return task.IsCompleted();
            },
            3000));
        return std::move(task).Result();
    }
};

TEST_F(MissionBothModesTest, MissionPointOperationsLeaveTheSameSaveInBothModes) {
    const auto nothing = [] {};
    const std::vector<Case> cases = {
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
    ExpectBothModesAgree(cases);
}

TEST_F(MissionBothModesTest, HuntTaskFestivalAndRewardOperationsLeaveTheSameSaveInBothModes) {
    const auto nothing = [] {};
    const auto hunting = [] { HuntAreaRules::DoHuntArea(Map, 1, Hero, -1); };
    const auto onTask = [](TaskRules::Kind kind, const char* task, std::vector<bool> pushes) {
        return [=] {
            TaskRules::DoTask(kind, Map, task, Hero, -1, {});
            for (bool clear : pushes)
                MissionPointRules::WorkProgressPush(Hero, clear);
        };
    };
    const auto meetingPlace = [] {
        Open(Map, 2);
        Save().Get_BuildingValueStateData(Map, 3).Level = 1;
        Hold(Map, 200012, 2);
        Hold(Map, 200006, 3);
    };
    const auto prepared = [meetingPlace] {
        meetingPlace();
        FestivalRules::DoFestival(Map, 3, 400000, Hero, -1, 3);
    };
    const auto claimable = [] {
        for (const std::string& id : TableManager::AchievementTable.ListID()) {
            const AchievementData& row = *TableManager::AchievementTable.GetData(id);
            PlayerMissionManager::SetProgress(row.Condition, row.Conditionsub, row.Targetvalue);
        }
    };
    const std::string achievement = TableManager::AchievementTable.ListID().front();
    const std::vector<Case> cases = {
        {"a hunt's start", nothing,
         [](Managers& m) { return m.hunts->DoHuntArea(Map, 1, Hero, -1, 0, false); }, 0},
        {"a repeated hunt start", hunting,
         [](Managers& m) { return m.hunts->DoHuntArea(Map, 1, Other, -1, 0, false); },
         PlayerFailCodes::NotAllowed},
        {"a hunt's skip", hunting, [](Managers& m) { return m.hunts->SkipHuntArea(Hero, -600, false); }, 0},
        {"a hunt's collect", hunting,
         [](Managers& m) { return m.hunts->FinishHuntArea(Map, 1, nullptr, false); }, 0},
        {"a hunt's collect from the song result", hunting,
         [](Managers& m) { return m.hunts->FinishHuntArea_Song(Hero, true, nullptr, false); }, 0},
        {"a game task's start", nothing,
         [](Managers& m) {
             return m.gameTasks->DoGameTask(Map, "GT_0_1", Hero, -1, {4, 5}, false);
         },
         0},
        {"a completed game task", onTask(TaskRules::Kind::GameTask, "GT_0_1", {true, true, true}),
         [](Managers& m) { return m.gameTasks->FinishGameTask(Map, "GT_0_1", nullptr, false); }, 0},
        {"a failed game task from the song result",
         onTask(TaskRules::Kind::GameTask, "GT_0_1", {true, false}),
         [](Managers& m) { return m.gameTasks->FinishGameTask_Song(Hero, false, nullptr, false); }, 0},
        {"an activity task's start", nothing,
         [](Managers& m) { return m.activityTasks->DoActivityTask(Map, "AT_0_1", Hero, -1, {4}, false); }, 0},
        {"a completed activity task", onTask(TaskRules::Kind::ActivityTask, "AT_0_1", {true, true}),
         [](Managers& m) { return m.activityTasks->FinishActivityTask(Map, "AT_0_1", nullptr, false); }, 0},
        {"an activity task of another island", nothing,
         [](Managers& m) { return m.activityTasks->DoActivityTask(Map, "AT_9_9", Hero, -1, {}, false); },
         PlayerFailCodes::NotFound},
        {"a festival's preparation", meetingPlace,
         [](Managers& m) { return m.festivals->DoFestival(Map, 3, 400000, Hero, -1, 3, false); }, 0},
        {"a festival at a meeting place not built", nothing,
         [](Managers& m) { return m.festivals->DoFestival(Map, 3, 400000, Hero, -1, 3, false); },
         PlayerFailCodes::NotFound},
        {"a festival's start", prepared,
         [](Managers& m) { return m.festivals->StartFestival(Hero, true, nullptr, false); }, 0},
        {"a reward not reached", nothing,
         [achievement](Managers& m) { return m.achievements->GetReward(achievement, false); },
         AchievementRules::AchievementError},
        {"a reward claimed", claimable,
         [achievement](Managers& m) { return m.achievements->GetReward(achievement, false); }, 0},
        {"a reward code", nothing, [](Managers& m) { return m.codes->UseRewardCode("SPRING", false); }, 1002},
    };
    ExpectBothModesAgree(cases);
}

TEST_F(MissionBothModesTest, ARepeatedCollectAfterATimeOutAppliesOnce) {
    engine::Random::InitState(11);
    MissionPointSystem::RefreshMissionPoint(Map);
    Decided(true);
    const std::string id = PointID();
    ServerSave() = ServerForm();
    BaseSetting::Instance().serverTimerOutSec = 0.05f;
    answer = [this](const net::RpcCall& call) -> engine::Task<std::vector<std::byte>> {
        Handled(call);
        engine::TaskCompletionSource<std::vector<std::byte>> never;
        co_return co_await never.Task();
    };
    std::shared_ptr<IMissionPointManager> points = APIManager::GameAPI().MissionPointManager;
    std::vector<bool> told;
    const auto tell = [&](bool closed) { told.push_back(closed); };
    EXPECT_EQ(FinishSlowly(points->FinishMissionPoint(Map, id, tell, false)).FailCode, 408);
    EXPECT_NE(IslandRecords::FindMission(Map, id), nullptr) << "nothing merged";
    const std::string firstToken = RequestToken(calls.back());
    answer = nullptr;
    const ServerAPIResult repeated = Finish(points->FinishMissionPoint(Map, id, tell, true));
    EXPECT_TRUE(repeated.IsSuccess) << repeated.FailMessage;
    EXPECT_EQ(RequestToken(calls.back()), firstToken);
    EXPECT_EQ(told, (std::vector<bool>{false, true}));
    EXPECT_EQ(IslandRecords::FindMission(Map, id), nullptr);
    EXPECT_EQ(IslandRecords::FindWork(Hero), nullptr);
    const SaveData server = ServerStateForm::ToLocal(ServerSave());
    EXPECT_TRUE(server.MapValueStateDatas.Find(Map)->MissionStateDatas.Find(id) == nullptr);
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
    const auto hunting = [eventsOpen] {
        eventsOpen();
        HuntAreaRules::DoHuntArea(Map, 1, Hero, -1);
    };
    const std::vector<Case> cases = {
        {"a hunt's skip", hunting, [](Managers& m) { return m.hunts->SkipHuntArea(Hero, -600, false); }, 0},
        {"a mission point's start", eventsOpen,
         [](Managers& m) { return m.points->DoMissionPoint(Map, PointID(), Hero, -1, 3, false); }, 0},
    };
    const auto viewAfter = [this](Managers managers, const Case& c) {
        ServerAPIResult result;
        RunIn(std::move(managers), c, result);
        EXPECT_TRUE(result.IsSuccess) << result.FailMessage;
        engine::Random::InitState(3);
        MissionProgressLocalData view;
        CharacterWorkManager::MissionLocalDataSet(view, Hero, 60, 1, true);
        return view;
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const MissionProgressLocalData onDevice = viewAfter(Local(), c);
        const MissionProgressLocalData withServer = viewAfter(Server(), c);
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

}  // namespace
}  // namespace missions_test
