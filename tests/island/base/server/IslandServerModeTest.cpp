// The island base in server mode against the development server: a repeat after a time-out applies
// once; a batch merges every building it names and leaves the events queued during its call; the server
// refuses event times and pushes the device cannot vouch for; the whole-save fetch keeps the code of a
// failure that is no time-out; the daily refresh brings the player missions along.
#include <gtest/gtest.h>

#include <chrono>
#include <string>
#include <thread>
#include <vector>

#include "engine/tasks/TaskCompletionSource.h"
#include "island/base/area/AreaExploreRules.h"
#include "island/base/work/IslandRecords.h"
#include "net/errors/IAPIErrorStrategy.h"
#include "net/rpc/RpcError.h"
#include "net/wire/WireCodec.h"
#include "net/wire/merge/ApiResponseDataHelper.h"
#include "player/api/PlayerFailCodes.h"
#include "player/character/CharacterStaminaSystem.h"
#include "player/items/ItemManager.h"
#include "tests/island/base/server/IslandServerFixture.h"

namespace island_test {
namespace {

constexpr int Barn = 6;

class IslandServerModeTest : public IslandServerFixture {
protected:
    // Both sides start from the live save.
    void Share() { ServerSave() = ServerForm(); }
    SaveData ServerAsDevice() { return ServerStateForm::ToLocal(ServerSave()); }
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
    static BuildingMakeEvent MakeAt(int building, engine::DateTime at) {
        BuildingMakeEvent event;
        event.EventName = eBuildingMakeEventName::MakeProduct;
        event.MapID = Map;
        event.BuildingID = building;
        event.ProductID = 30400;
        event.DoEventTime = at;
        return event;
    }
    void Workshops() {
        for (int area : {ReadyArea, LockedArea})
            Open(Map, area);
        Save().Get_BuildingValueStateData(Map, Farm).Level = 1;
        Save().Get_BuildingValueStateData(Map, Barn).Level = 1;
    }
};

TEST_F(IslandServerModeTest, ARepeatAfterATimeOutAppliesOnce) {
    Share();
    const int stamina = CharacterStaminaSystem::GetRealStamina(Hero);
    // The server applies the first attempt, but its reply never arrives.
    BaseSetting::Instance().serverTimerOutSec = 0.05f;
    answer = [this](const net::RpcCall& call) -> engine::Task<std::vector<std::byte>> {
        Handled(call);
        engine::TaskCompletionSource<std::vector<std::byte>> never;
        co_return co_await never.Task();
    };
    std::shared_ptr<IAreaManager> areas = APIManager::GameAPI().AreaManager;
    const ServerAPIResult timedOut = FinishSlowly(areas->DoAreaExplore(Map, ReadyArea, Hero, -1, false));
    EXPECT_EQ(timedOut.FailCode, 408);
    EXPECT_EQ(IslandRecords::FindArea(Map, ReadyArea)->State, eAreaState::ReadyExplore) << "nothing merged";
    const std::string firstToken = RequestToken(calls.back());

    answer = nullptr;
    const ServerAPIResult repeated = Finish(areas->DoAreaExplore(Map, ReadyArea, Hero, -1, true));
    EXPECT_TRUE(repeated.IsSuccess) << repeated.FailMessage;
    EXPECT_EQ(RequestToken(calls.back()), firstToken) << "the repeat carries the first attempt's token";
    EXPECT_EQ(IslandRecords::FindArea(Map, ReadyArea)->State, eAreaState::Exploring);
    // Once on the server: the stamina went once, and the device holds what the server holds.
    const SaveData server = ServerAsDevice();
    EXPECT_EQ(server.CharacterValueStateDatas.Find(Hero)->Stamina, stamina - 10);
    EXPECT_EQ(CharacterStaminaSystem::GetRealStamina(Hero), stamina - 10);
    EXPECT_TRUE(*IslandRecords::FindArea(Map, ReadyArea) ==
                *server.MapValueStateDatas.Find(Map)->AreaStateDatas.Find(ReadyArea));
    // A new request (not a repeat) is refused now: the area is no longer ready.
    EXPECT_EQ(Finish(areas->DoAreaExplore(Map, ReadyArea, Hero, -1, false)).FailCode,
              PlayerFailCodes::NotAllowed);
}

TEST_F(IslandServerModeTest, ABatchMergesEveryBuildingItNamesAndKeepsWhatWasQueuedDuringItsCall) {
    Workshops();
    Hold(Map, 200007, 1);
    Share();
    std::shared_ptr<IBuildingMakeManager> production = APIManager::GameAPI().BuildingMakeManager;
    production->MakeProduct(Map, Farm, 30400);
    production->MakeProduct(Map, Barn, 30501);
    std::vector<ItemValueStateData> bought = {{200001, 1}};
    Hold(Map, ItemManager::FreeGem, 5);
    ServerSave() = ServerForm();
    production->FullItem(Map, bought);
    bought.front().Cnt = 99;
    EXPECT_EQ(BuildingMakeManagerBase::BuildingMakeEvents().back().FullItems.front().Cnt, 1)
        << "the queue keeps its own copy of the items";
    // An action queued while the call is under way stays for the next flush.
    answer = [this, production](const net::RpcCall& call) -> engine::Task<std::vector<std::byte>> {
        production->GetReward(Map, Farm);
        DevAnswer reply = Handled(call);
        co_return reply.body;
    };
    const ServerAPIResult flushed = Finish(production->DoAllEventList(Map, Farm, false));
    ASSERT_TRUE(flushed.IsSuccess) << flushed.FailMessage;
    ASSERT_EQ(BuildingMakeManagerBase::BuildingMakeEvents().size(), 1u);
    EXPECT_EQ(BuildingMakeManagerBase::BuildingMakeEvents().front().EventName,
              eBuildingMakeEventName::GetReward);
    // The barn, named by the batch but not by the call, is merged too.
    EXPECT_EQ(IslandRecords::FindBuilding(Map, Barn)->BuildingMakeStateData.BuildingProductProgress.ProductID,
              30501);
    EXPECT_EQ(ItemManager::HeldCount(Map, 200007), 0);
    EXPECT_EQ(IslandRecords::FindBuilding(Map, Farm)->BuildingMakeStateData.BuildingProductProgress.ProductID,
              30400);
    EXPECT_EQ(ItemManager::HeldCount(Map, 200001), 1);
}

// A batch's times lie between its popup's opening as the server sees it (after the family's last
// batch, within the island's longest visit) and now; a device clock off by up to two minutes is taken,
// its times moved into that window; further off, the batch is refused with the clock's code, nothing
// applies and the device keeps the batch.
TEST_F(IslandServerModeTest, TheServerTakesABatchsTimesWithinItsWindowAndTheClocksTolerance) {
    Workshops();
    Share();
    const wire::ApiSaveData start = ServerSave();
    std::shared_ptr<IBuildingMakeManager> production = APIManager::GameAPI().BuildingMakeManager;
    const engine::DateTime noon = Now();
    struct Case {
        std::string what;
        std::optional<engine::DateTime> lastBatch;
        engine::DateTime at;
        // Where the product starts on the server, for an accepted batch.
        std::optional<engine::DateTime> started;
    };
    const std::optional<engine::DateTime> tenAgo = noon.AddMinutes(-10);
    const std::vector<Case> cases = {
        {"after the last batch", tenAgo, noon.AddMinutes(-5), noon.AddMinutes(-5)},
        {"a minute before the last batch", tenAgo, noon.AddMinutes(-11), tenAgo},
        {"three minutes before the last batch", tenAgo, noon.AddMinutes(-13), std::nullopt},
        {"a minute ahead", tenAgo, noon.AddMinutes(1), noon},
        {"an hour ahead", tenAgo, noon.AddHours(1), std::nullopt},
        {"no batch yet, within a visit", std::nullopt, noon.AddHours(-2), noon.AddHours(-2)},
        {"no batch yet, thirty days back", std::nullopt, noon.AddDays(-30), std::nullopt},
        {"just after a batch a day back", noon.AddHours(-24), noon.AddHours(-24).AddMinutes(1), std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ServerSave() = start;
        DevUserState& user = store->State(User);
        user.IslandTimes.emplace();
        if (c.lastBatch)
            user.SetIslandTime("Flush_Make", ServerStateForm::Time(*c.lastBatch));
        BuildingMakeManagerBase::ClearEventList();
        BuildingMakeManagerBase::AddMakeEvent(MakeAt(Farm, c.at));
        const ServerAPIResult result = Finish(production->DoAllEventList(Map, Farm, false));
        EXPECT_EQ(result.IsSuccess, c.started.has_value()) << result.FailMessage;
        if (c.started) {
            const SaveData server = ServerAsDevice();
            const BuildingProductProgress& running = server.MapValueStateDatas.Find(Map)
                                                         ->BuildingStateDatas.Find(Farm)
                                                         ->BuildingMakeStateData.BuildingProductProgress;
            EXPECT_EQ(running.ProductID, 30400);
            EXPECT_EQ(running.StartTime, *c.started);
            continue;
        }
        EXPECT_EQ(result.FailCode, IAPIErrorStrategy::DeviceClockCode);
        EXPECT_TRUE(ServerSave() == start) << "nothing applied";
        EXPECT_EQ(BuildingMakeManagerBase::BuildingMakeEvents().size(), 1u) << "kept for the next flush";
    }
}

// The sent events go once their reply merged: a reply that does not merge keeps them, and the repeat
// (the server's first reply again) takes them off.
TEST_F(IslandServerModeTest, AReplyThatDoesNotMergeKeepsTheBatchForItsRepeat) {
    Workshops();
    Share();
    std::shared_ptr<IBuildingMakeManager> production = APIManager::GameAPI().BuildingMakeManager;
    production->MakeProduct(Map, Farm, 30400);
    answer = [this](const net::RpcCall& call) -> engine::Task<std::vector<std::byte>> {
        Handled(call);
        wire::ResponseResult applied;
        applied.IsSuccess = true;
        co_return wire::Encode(applied);
    };
    EXPECT_FALSE(Finish(production->DoAllEventList(Map, Farm, false)).IsSuccess);
    EXPECT_EQ(BuildingMakeManagerBase::BuildingMakeEvents().size(), 1u) << "the server applied it, unmerged";
    answer = nullptr;
    ASSERT_TRUE(Finish(production->DoAllEventList(Map, Farm, true)).IsSuccess);
    EXPECT_TRUE(BuildingMakeManagerBase::BuildingMakeEvents().empty());
    EXPECT_EQ(IslandRecords::FindBuilding(Map, Farm)->BuildingMakeStateData.BuildingProductProgress.ProductID,
              30400);
    EXPECT_TRUE(
        ServerAsDevice().MapValueStateDatas.Find(Map)->BuildingStateDatas.Find(Farm)->BuildingMakeStateData ==
        IslandRecords::FindBuilding(Map, Farm)->BuildingMakeStateData)
        << "applied once";
}

// A push takes a play the server was told of (the song records' upload), once, as the device takes
// its finished play once; the server counts at most one play per the played chart's length (song 1's
// first chart: its last note at 32 s).
TEST_F(IslandServerModeTest, TheServerTakesAPushOnlyForAPlayItWasToldOf) {
    AreaExploreRules::DoAreaExplore(Map, ReadyArea, Hero, -1);
    Share();
    const engine::DateTime end = IslandRecords::FindArea(Map, ReadyArea)->EndTime;
    std::shared_ptr<IAreaManager> areas = APIManager::GameAPI().AreaManager;
    FinishPlay();
    EXPECT_EQ(Finish(areas->SkipExplore(Hero, -300, false)).FailCode, PlayerFailCodes::NotAllowed)
        << "no play reached the server";
    EXPECT_TRUE(ServerAsDevice().MapValueStateDatas.Find(Map)->AreaStateDatas.Find(ReadyArea)->EndTime ==
                end);
    TellServerOfPlay();
    EXPECT_TRUE(Finish(areas->SkipExplore(Hero, -300, false)).IsSuccess);
    FinishPlay();
    EXPECT_EQ(Finish(areas->SkipExplore(Hero, -300, false)).FailCode, PlayerFailCodes::NotAllowed)
        << "the play told of was taken";
    SetNow(Now().AddSeconds(20));
    TellServerOfPlay();
    EXPECT_EQ(Finish(areas->SkipExplore(Hero, -300, false)).FailCode, PlayerFailCodes::NotAllowed)
        << "the same records sent again before a play of the chart could end";
    SetNow(Now().AddSeconds(20));
    TellServerOfPlay();
    EXPECT_TRUE(Finish(areas->SkipExplore(Hero, -300, false)).IsSuccess);
    EXPECT_EQ(IslandRecords::FindArea(Map, ReadyArea)->EndTime, end.AddSeconds(-600));
}

TEST_F(IslandServerModeTest, AFailedCollectTellsItsRewardCallback) {
    Share();
    std::vector<bool> told;
    const ServerAPIResult early = Finish(APIManager::GameAPI().AreaManager->FinishExplore(
        Map, ReadyArea, [&](bool closed) { told.push_back(closed); }, false));
    EXPECT_EQ(early.FailCode, PlayerFailCodes::NotAllowed);
    EXPECT_EQ(told, std::vector<bool>{false});
}

// A failure that is no time-out keeps its code and text, and the popup is hidden however it ends.
TEST_F(IslandServerModeTest, TheWholeSaveFetchReportsWhatWentWrong) {
    Share();
    struct Case {
        std::string what;
        std::function<void()> arrange;
        int code;
    };
    const std::vector<Case> cases = {
        {"the identity refused",
         [this] {
             answer = [](const net::RpcCall&) -> engine::Task<std::vector<std::byte>> {
                 throw net::RpcError(net::RpcError::Unauthenticated, "the identity token is not accepted");
                 co_return std::vector<std::byte>{};
             };
         },
         0},
        {"a time-out",
         [this] {
             BaseSetting::Instance().serverTimerOutSec = 0.05f;
             answer = [](const net::RpcCall&) -> engine::Task<std::vector<std::byte>> {
                 engine::TaskCompletionSource<std::vector<std::byte>> never;
                 co_return co_await never.Task();
             };
         },
         408},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        c.arrange();
        const std::string before = Snapshot();
        const ServerAPIResult fetched =
            FinishSlowly(APIManager::GameAPI().BaseManager->FetchAllData(User, true, false));
        EXPECT_FALSE(fetched.IsSuccess);
        EXPECT_EQ(fetched.FailCode, c.code) << fetched.FailMessage;
        if (c.code == 0)
            EXPECT_EQ(fetched.FailMessage, "the identity token is not accepted");
        EXPECT_EQ(Snapshot(), before);
        StepFrames(30);
        EXPECT_FALSE(Waiting()) << "the network-wait popup is hidden";
    }
}

TEST_F(IslandServerModeTest, AFetchedSaveDropsTheQueuedBatches) {
    Share();
    APIManager::GameAPI().BuildingMakeManager->MakeProduct(Map, Farm, 30400);
    APIManager::GameAPI().CampfireQuestCreator->SkipAds(Map, Campfire, 0);
    const ServerAPIResult fetched =
        Finish(APIManager::GameAPI().BaseManager->FetchAllData(User, false, false));
    ASSERT_TRUE(fetched.IsSuccess) << fetched.FailMessage;
    EXPECT_TRUE(BuildingMakeManagerBase::BuildingMakeEvents().empty());
    EXPECT_TRUE(CampfireQuestCreatorBase::CampfireEvents().empty());
}

TEST_F(IslandServerModeTest, TheDailyRefreshBringsThePlayerMissionsAlong) {
    Save().Set_LoginTime(Now().AddDays(-2));
    Share();
    wire::PlayerMissionProgressData progress;
    progress.ConditionID = 3;
    progress.ConditionSubID = "daily";
    progress.Progress = 0;
    ServerSave().PlayerMissionProgressDatas->Set("3_daily", progress);
    Save().Create_PlayerMissionProgressData(3, "daily").Progress = 4;
    ASSERT_TRUE(Finish(APIManager::GameAPI().BaseManager->DailyRefresh(false, false)).IsSuccess);
    EXPECT_EQ(Save().Get_PlayerMissionProgress(3, "daily"), 0);
    EXPECT_EQ(Save().Get_LoginTime(), Now());
    // Not due again: no call.
    calls.clear();
    ASSERT_TRUE(Finish(APIManager::GameAPI().BaseManager->DailyRefresh(false, false)).IsSuccess);
    EXPECT_TRUE(calls.empty());
}

}  // namespace
}  // namespace island_test
