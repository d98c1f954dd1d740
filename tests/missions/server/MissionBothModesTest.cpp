// The mission families' operations run once on the device and once against the development server,
// from the same save: the resulting saves agree field by field, and so do the outcomes (successes and
// refusals alike); a repeat after a time-out applies once.
#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <string>
#include <thread>
#include <vector>

#include "data/merge/ApiResponseDataHelper.h"
#include "engine/tasks/TaskCompletionSource.h"
#include "island/base/work/IslandRecords.h"
#include "missions/MissionsSetup.h"
#include "missions/api/MissionsGameAPI.h"
#include "missions/points/MissionPointRules.h"
#include "missions/points/MissionPointSystem.h"
#include "player/api/PlayerFailCodes.h"
#include "player/character/CharacterStaminaSystem.h"
#include "tests/island/base/server/IslandServerFixture.h"
#include "tests/missions/ClosingRewardPresenter.h"

namespace missions_test {
namespace {

using Operation = std::function<engine::Task<ServerAPIResult>(IMissionPointManager&)>;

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
        MissionsSetup::Register();
        APIManager::ChooseAPI(true);
        MissionRewardPopup::SetPresenter(presenter);
    }

    wire::ApiSaveData StartOf(const Case& c) {
        Reset();
        SetNow(*engine::DateTime::FromParts(2026, 3, 1, 12, 0, 0, 0, engine::DateTimeKind::Utc));
        engine::Random::InitState(11);
        MissionPointSystem::RefreshMissionPoint(Map);
        c.arrange();
        return ServerForm();
    }

    SaveData RunIn(IMissionPointManager& manager, const Case& c, ServerAPIResult& result) {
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
            std::shared_ptr<IMissionPointManager> device = MissionsGameAPI::MakeLocalMissionPointManager();
            const SaveData onDevice = RunIn(*device, c, local);
            calls.clear();
            const SaveData withServer = RunIn(*APIManager::GameAPI().MissionPointManager, c, server);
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
         [](IMissionPointManager& m) { return m.DoMissionPoint(Map, PointID(), Hero, -1, 3, false); }, 0},
        {"a start of a point that is not there", nothing,
         [](IMissionPointManager& m) { return m.DoMissionPoint(Map, "Mission_9_9", Hero, -1, 3, false); },
         PlayerFailCodes::NotFound},
        {"a repeated start", Started,
         [](IMissionPointManager& m) { return m.DoMissionPoint(Map, PointID(), Other, -1, 3, false); },
         PlayerFailCodes::NotAllowed},
        {"a cleared push", Started,
         [](IMissionPointManager& m) { return m.WorkProgressPush(Hero, true, false); }, 0},
        {"a failed push", Started,
         [](IMissionPointManager& m) { return m.WorkProgressPush(Hero, false, false); }, 0},
        {"a push without work", nothing,
         [](IMissionPointManager& m) { return m.WorkProgressPush(Hero, true, false); },
         PlayerFailCodes::NotAllowed},
        {"a skip", Started, [](IMissionPointManager& m) { return m.SkipMissionPoint(Hero, -60, false); }, 0},
        {"a collect of a cleared point", [] { Decided(true); },
         [](IMissionPointManager& m) { return m.FinishMissionPoint(Map, PointID(), nullptr, false); }, 0},
        {"a collect of a failed point", [] { Decided(false); },
         [](IMissionPointManager& m) { return m.FinishMissionPoint(Map, PointID(), nullptr, false); }, 0},
        {"a collect while it runs", Started,
         [](IMissionPointManager& m) { return m.FinishMissionPoint(Map, PointID(), nullptr, false); },
         PlayerFailCodes::NotAllowed},
        {"a collect from the song result", [] { Decided(true); },
         [](IMissionPointManager& m) { return m.FinishMissionPoint_Song(Hero, true, nullptr, false); }, 0},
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

}  // namespace
}  // namespace missions_test
