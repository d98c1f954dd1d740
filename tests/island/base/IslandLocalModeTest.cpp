// The island base's local managers as the game reaches them: through the player rules' island and
// work-family slots, the song result's hand-over, the shortage popup and the game-API slots; beside the
// refusals each test asks for, nothing is refused and nothing logs an error.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "island/base/IslandBaseSetup.h"
#include "island/base/api/IslandGameAPI.h"
#include "island/base/area/AreaExploreRules.h"
#include "island/base/area/AreaManager.h"
#include "island/base/services/IslandBaseServices.h"
#include "island/base/work/IslandRecords.h"
#include "net/api/APIManager.h"
#include "player/api/PlayerFailCodes.h"
#include "player/services/PlayerServices.h"
#include "player/work/WorkManager.h"
#include "tests/island/base/IslandFixture.h"
#include "tests/island/base/server/IslandServerFixture.h"
#include "widgets/popups/PopupServices.h"

namespace island_test {
namespace {

// Runs the island base as the game does, through its registered services and the API slots, not by
// calling the rules alone. The set-up registers the managers, chooses the local API and installs
// hooks that record each call as text. Work is asynchronous: a test starts a task, steps frames
// until it has completed or its callback has come, and then reads the save and the recorded calls.
// Most tests end by checking that the log holds no error, even after refusals they provoked.
class IslandLocalModeTest : public IslandFixture {
protected:
    // The save and layouts are built first, then the managers are registered and the API is
    // chosen. The hooks are new for each test, so recorded calls do not carry over.
    void SetUp() override {
        IslandFixture::SetUp();
        IslandBaseSetup::Register();
        APIManager::ChooseAPI(false);
        hooks = std::make_shared<ClosingHooks>();
        IslandBaseServices::SetHooks(hooks);
    }
    // The API choice is undone before the fixture clears the layouts and the queues.
    void TearDown() override {
        APIManager::Reset();
        IslandFixture::TearDown();
    }
    // Steps frames until the task has completed, up to a limit of 600, then moves the result out
    // of it. The task is taken by value, so it cannot be used again afterwards.
    template <typename T>
    T Finish(engine::Task<T> task) {
        EXPECT_TRUE(StepUntil([&] { return task.IsCompleted(); }, 600));
        return std::move(task).Result();
    }
    // No error line: a refusal nobody asked for, a failure handler or a slot read before it was filled.
    void ExpectNoError() { EXPECT_EQ(Log().Lines(engine::LogLevel::Error), std::vector<std::string>{}); }

    // Kept here as well as handed to the services, so the tests can read the calls it recorded.
    std::shared_ptr<ClosingHooks> hooks;
};

TEST_F(IslandLocalModeTest, TheGameApiSlotsHoldTheIslandBasesLocalManagers) {
    const GameAPI api = APIManager::GameAPI();
    EXPECT_NE(api.BaseManager->BaseManager_Getter(), nullptr);
    // The managers have different types, so their pointers are cast to one plain type to be
    // checked in a single loop.
    for (const void* slot : {static_cast<const void*>(api.AreaManager.get()),
                             static_cast<const void*>(api.BuildingManager.get()),
                             static_cast<const void*>(api.BuildingMakeManager.get()),
                             static_cast<const void*>(api.BuildingWorkPlaceManager.get()),
                             static_cast<const void*>(api.CampfireQuestCreator.get())})
        EXPECT_NE(slot, nullptr);
    EXPECT_EQ(IslandGameAPI::AreaManager(), api.AreaManager);
}

TEST_F(IslandLocalModeTest, ACollectedExplorationOpensItsAreaWhenThePopupCloses) {
    AreaExploreRules::DoAreaExplore(Map, ReadyArea, Hero, -1);
    Advance(3600);
    std::vector<std::pair<int, int>> opened;
    // Declared after the list it writes to, so it is disconnected before that list is destroyed.
    engine::ScopedConnection listening =
        AreaManager::OnAreaUnlock().Connect([&](int map, int area) { opened.emplace_back(map, area); });
    std::vector<bool> told;
    const ServerAPIResult result = Finish(APIManager::GameAPI().AreaManager->FinishExplore(
        Map, ReadyArea, [&](bool closed) { told.push_back(closed); }, false));
    ASSERT_TRUE(result.IsSuccess) << result.FailMessage;
    // One entry, not just a true value: the callback must come exactly once.
    EXPECT_EQ(told, std::vector<bool>{true});
    EXPECT_EQ(opened, (std::vector<std::pair<int, int>>{{Map, ReadyArea}}));
    EXPECT_EQ(hooks->calls.front(), "ShowAreaExplore 0 2 exp 20");
    // The dialogue is not shown at once with the result but after a delay, so frames have to pass
    // before it is the last recorded call.
    StepFrames(20);
    EXPECT_EQ(hooks->calls.back(), "Dialogue_MapAreaUnlock 0 2") << "after 100 ms";
    // A refused collect tells its callback false.
    told.clear();
    EXPECT_FALSE(Finish(APIManager::GameAPI().AreaManager->FinishExplore(
                            Map, ReadyArea, [&](bool closed) { told.push_back(closed); }, false))
                     .IsSuccess);
    EXPECT_EQ(told, std::vector<bool>{false});
    ExpectNoError();
}

TEST_F(IslandLocalModeTest, ADevicePushNeedsASongPlayedSinceTheLastPush) {
    AreaExploreRules::DoAreaExplore(Map, ReadyArea, Hero, -1);
    std::shared_ptr<IWorkFamilyOperations> families = PlayerServices::WorkFamilies();
    EXPECT_EQ(Finish(families->SkipExplore(Hero, -300, false)).FailCode, PlayerFailCodes::NotAllowed)
        << "no play has ended";
    // The same push was refused a moment ago; a play with its notes judged is all that has
    // changed.
    FinishPlay();
    EXPECT_TRUE(Finish(families->SkipExplore(Hero, -300, false)).IsSuccess);
    EXPECT_EQ(Finish(families->SkipExplore(Hero, -300, false)).FailCode, PlayerFailCodes::NotAllowed)
        << "one push per play";
    // A new play, not just more time, is what allows the next push.
    NextPlay();
    EXPECT_TRUE(Finish(families->SkipExplore(Hero, -300, false)).IsSuccess);
    ExpectNoError();
}

// The result screen's hand-over: the push of a play at full score, then the finish that pays out.
TEST_F(IslandLocalModeTest, ASongResultPushesAndFinishesAnExploration) {
    AreaExploreRules::DoAreaExplore(Map, ReadyArea, Hero, -1);
    // Copied before the push, to measure how far the end time moves.
    const engine::DateTime end = IslandRecords::FindArea(Map, ReadyArea)->EndTime;
    FinishPlay();
    std::vector<bool> pushed;
    // The task is not awaited, so the callback is the only sign that the push is over. Stepping
    // until it has come also keeps the local list alive for as long as it is needed.
    WorkManager::WorkPush(Hero, 1, 1.0f, [&](bool ok) { pushed.push_back(ok); }).Forget();
    ASSERT_TRUE(StepUntil([&] { return !pushed.empty(); }, 600));
    EXPECT_EQ(pushed.front(), true);
    EXPECT_EQ(IslandRecords::FindArea(Map, ReadyArea)->EndTime, end.AddSeconds(-660));
    // The full duration is more than what remains after the push, so the exploration is certainly
    // over.
    Advance(IslandRecords::FindArea(Map, ReadyArea)->TotalSec);
    std::vector<bool> finished;
    WorkManager::DoWorkResult([&](bool ok) { finished.push_back(ok); }, true, Hero, false);
    ASSERT_TRUE(StepUntil([&] { return !finished.empty(); }, 600));
    EXPECT_EQ(finished.front(), true);
    EXPECT_EQ(IslandRecords::FindArea(Map, ReadyArea)->State, eAreaState::Unlock);
    EXPECT_EQ(ItemManager::HeldCount(Map, 200001), 5);
    ExpectNoError();
}

TEST_F(IslandLocalModeTest, ThePlayerRulesOpenAreasThroughTheIslandBase) {
    Open(Map, ReadyArea);
    Save().Get_AreaValueStateData(Map, LockedArea);
    // Level 2 is what the locked area waits for. MathArea is called through the player's service
    // slot, so this also shows that the slot leads to the island base.
    Save().Get_MapValueStateData(Map).Level = 2;
    PlayerServices::Island()->MathArea(Map);
    EXPECT_EQ(IslandRecords::FindArea(Map, LockedArea)->State, eAreaState::ReadyExplore);
    ExpectNoError();
}

TEST_F(IslandLocalModeTest, TheShortagePopupBuysThroughTheBaseManager) {
    // Five island materials of 5 points at 10 points a gem, counted twice: 5 gems.
    Hold(Map, ItemManager::FreeGem, 5);
    const ServerAPIResult bought =
        Finish(PopupServices::Rules()->ExchangeNotEnoughItem(Map, {{200001, 5}}, 5, false));
    // Five materials come to 5 × 5 × 2 = 50 points, which is 5 gems at 10 points each, and that is
    // all the wallet holds.
    ASSERT_TRUE(bought.IsSuccess) << bought.FailMessage;
    EXPECT_EQ(ItemManager::HeldCount(Map, 200001), 5);
    EXPECT_EQ(ItemManager::HeldCount(Map, ItemManager::FreeGem), 0);
    const std::string before = Snapshot();
    // The first purchase has emptied the wallet, and nine materials would come to 9 gems.
    EXPECT_EQ(Finish(PopupServices::Rules()->ExchangeNotEnoughItem(Map, {{200001, 9}}, 2, false)).FailCode,
              101);
    EXPECT_EQ(Snapshot(), before);
    ExpectNoError();
}

TEST_F(IslandLocalModeTest, TheRefreshesRunWhenDueAndAlwaysMoveTheirStamp) {
    std::shared_ptr<IBaseManager> base = APIManager::GameAPI().BaseManager;
    // A new save is due for both.
    Save().Get_PlayerInfoData().DailyMusicCoin = 300;
    ASSERT_TRUE(Finish(base->DailyRefresh(false, false)).IsSuccess);
    ASSERT_TRUE(Finish(base->PointRefresh(false, false)).IsSuccess);
    EXPECT_EQ(Save().Get_PlayerInfoData().DailyMusicCoin, 0);
    // The list is compared in order: one call from the daily refresh, then two from the point
    // refresh.
    EXPECT_EQ(hooks->calls, (std::vector<std::string>{"PlayerMissionDailyRefresh", "RefreshMissionPoint 0",
                                                      "MathRandomChooseEvent 0"}));
    EXPECT_EQ(Save().Get_LoginTime(), Now());
    // An hour later neither is due (12:00 to 13:00); the stamps still move.
    hooks->calls.clear();
    Save().Get_PlayerInfoData().DailyMusicCoin = 300;
    Advance(3600);
    ASSERT_TRUE(Finish(base->DailyRefresh(false, false)).IsSuccess);
    ASSERT_TRUE(Finish(base->PointRefresh(false, false)).IsSuccess);
    EXPECT_TRUE(hooks->calls.empty());
    EXPECT_EQ(Save().Get_PlayerInfoData().DailyMusicCoin, 300);
    // The stamp moves even when nothing was refreshed, so the next call measures from this one.
    EXPECT_EQ(Save().Get_LoginTime(), Now());
    EXPECT_EQ(Save().Get_RefreshPointTime(), Now());
    // Forced.
    ASSERT_TRUE(Finish(base->DailyRefresh(true, false)).IsSuccess);
    EXPECT_EQ(Save().Get_PlayerInfoData().DailyMusicCoin, 0);
    ExpectNoError();
}

TEST_F(IslandLocalModeTest, ALocalFlushReplaysAndEmptiesTheQueue) {
    Open(Map, ReadyArea);
    // The farm has to be repaired to level 1 and its area opened before it can produce.
    Save().Get_BuildingValueStateData(Map, Farm).Level = 1;
    std::shared_ptr<IBuildingMakeManager> production = APIManager::GameAPI().BuildingMakeManager;
    production->MakeProduct(Map, Farm, 30400);
    production->GetReward(Map, Farm);
    // Neither call has gone further than the queue yet: both wait there as events until the flush
    // replays them in order.
    ASSERT_EQ(BuildingMakeManagerBase::BuildingMakeEvents().size(), 2u);
    EXPECT_TRUE(Finish(production->DoAllEventList(Map, Farm, false)).IsSuccess);
    EXPECT_TRUE(BuildingMakeManagerBase::BuildingMakeEvents().empty());
    // No time passes between making and collecting, so the product is still in progress after the
    // replay.
    EXPECT_EQ(IslandRecords::FindBuilding(Map, Farm)->BuildingMakeStateData.BuildingProductProgress.ProductID,
              30400);
    EXPECT_TRUE(Log().Contains("================="));
    ExpectNoError();
}

}  // namespace
}  // namespace island_test
