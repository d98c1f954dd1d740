// The crafting workplaces: every operation of the kitchen and the two equipment workplaces, their skip
// kinds and prices, the reinforcement of pieces, and refusals that leave the save as it was.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "island/base/work/IslandRecords.h"
#include "island/base/workplace/WorkPlaceRules.h"
#include "player/api/PlayerFailCodes.h"
#include "player/equipment/EquipageManager.h"
#include "tests/island/base/IslandFixture.h"

namespace island_test {
namespace {

// Drives the workplace rules straight on the save, under a clock the tests move by hand. Prepare
// lays out a fresh island, a test adds items or a running job, asks a Check method for its
// verdict, then runs the matching operation and reads the outcome back through Job, Record and the
// item counts. Refusals come from the Check methods, so the last test calls only those and
// compares a snapshot of the save before and after. The table-driven tests call Prepare again for
// each case, which keeps one case's job and items out of the next.
constexpr int Machine = 9;
constexpr int Dish = 30901;   // kitchen: two 200007 and one 200008 -> two 200012, 40 minutes
constexpr int Blade = 30701;  // workplace: three 200001 -> piece 400001, 30 minutes
// 2 h 31 min is 9060 seconds; the row is added to the table by Prepare.
constexpr int Long = 970001;  // workplace: free -> piece 400001, 2 h 31 min

class WorkPlaceRulesTest : public IslandFixture {
protected:
    // The base SetUp has to run first, because Prepare already works on the fixture's save and
    // tables.
    void SetUp() override {
        IslandFixture::SetUp();
        Prepare();
    }
    // Also called in the middle of a test, so it starts with Reset and rebuilds everything it
    // needs instead of relying on SetUp having just run.
    void Prepare() {
        Reset();
        // A building in a closed area refuses work. WorkPlace depends on LockedArea, which is why
        // that area is opened here and locked again by one of the refusal cases.
        for (int area : {ReadyArea, LockedArea, 4})
            Open(Map, area);
        for (int building : {WorkPlace, Machine, Kitchen})
            Save().Get_BuildingValueStateData(Map, building).Level = 1;
        // A copy, so the edits below leave the Blade row alone. The product stays that of Blade;
        // the id, the time and the first material change.
        BuildingProductionData row = *TableManager::BuildingProductionTable.GetData(Blade);
        row.Id = Long;
        row.Time_H = 2;
        row.Time_M = 31;
        // An id of -1 means no material, so the job can start with nothing held.
        row.Item1_Id = -1;
        player_test::PutRow(TableManager::BuildingProductionTable, Long, row);
    }
    // Looks the building up in the save at each call, so no reference outlives a Reset. The result
    // is dereferenced unchecked: use it only for buildings whose record exists, such as the three
    // Prepare sets up.
    static BuildingValueStateData& Record(int id) { return *IslandRecords::FindBuilding(Map, id); }
    static BuildingWorkPlaceValueStateDate& Job(int id) { return Record(id).BuildingWorkPlaceStateDate; }
};

// Follows one job from start to collection, with the clock stopped just before its end and then
// exactly on it.
TEST_F(WorkPlaceRulesTest, TheKitchenMakesItemsAndHandsThemOut) {
    Hold(Map, 200007, 2);
    Hold(Map, 200008, 1);
    ASSERT_TRUE(WorkPlaceRules::CheckMake(Map, Kitchen, Dish, false).IsSuccess);
    WorkPlaceRules::MakeItem(Map, Kitchen, Dish);
    EXPECT_EQ(Job(Kitchen).ProductID, Dish);
    // The reward is written into the job at the start, before anything is handed out.
    EXPECT_EQ(Job(Kitchen).Reward, ItemValueStateData(200012, 2));
    EXPECT_EQ(Job(Kitchen).CDState, eCDState::CoolDown);
    EXPECT_EQ(Job(Kitchen).MakeEndTime, Now().AddMinutes(40));
    EXPECT_EQ(Record(Kitchen).SubState, eBuilding_SubState::Making);
    // Materials are paid at the start: two were held, two are taken.
    EXPECT_EQ(ItemManager::HeldCount(Map, 200007), 0);

    // 39 of the 40 minutes: neither finishing nor collecting may succeed yet.
    Advance(39 * 60);
    EXPECT_FALSE(WorkPlaceRules::FinishMake(Map, Kitchen));
    EXPECT_FALSE(WorkPlaceRules::CheckReward(Map, Kitchen, false).IsSuccess);
    // The clock now equals MakeEndTime exactly, and that already counts as finished.
    Advance(60);
    EXPECT_TRUE(WorkPlaceRules::FinishMake(Map, Kitchen));
    EXPECT_EQ(Job(Kitchen).CDState, eCDState::Finish);
    EXPECT_EQ(Record(Kitchen).SubState, eBuilding_SubState::None);
    ASSERT_TRUE(WorkPlaceRules::CheckReward(Map, Kitchen, false).IsSuccess);
    WorkPlaceRules::RewardMakeItem(Map, Kitchen);
    EXPECT_EQ(ItemManager::HeldCount(Map, 200012), 2);
    // Collecting resets the whole job record to its default, so the kitchen can take a new job.
    EXPECT_EQ(Job(Kitchen), BuildingWorkPlaceValueStateDate{});
}

// The piece waits inside the job record until it is collected, and only then appears among the
// island's pieces.
TEST_F(WorkPlaceRulesTest, AWorkplaceMakesACommonPieceWhoseIdIsFixedAtTheStart) {
    Hold(Map, 200001, 3);
    ASSERT_TRUE(WorkPlaceRules::CheckMake(Map, WorkPlace, Blade, true).IsSuccess);
    WorkPlaceRules::MakeEquipage(Map, WorkPlace, Blade);
    // The id is the item id, an underscore and the start time in whole Unix seconds. It must be
    // built before the clock moves, or it would name a later second.
    const std::string id = "400001_" + std::to_string(Now().ToUnixMilliseconds() / 1000);
    ASSERT_TRUE(Job(WorkPlace).EquStateData.has_value());
    EXPECT_EQ(Job(WorkPlace).EquStateData->ID, id);
    EXPECT_EQ(Job(WorkPlace).EquStateData->Quality, EquipageValueStateData::Quality_Common);
    EXPECT_EQ(EquipageManager::FindEquipage(Map, id), nullptr);
    // An hour, well past the 30 minutes of Blade.
    Advance(3600);
    // Collected without FinishMake: the time is over.
    ASSERT_TRUE(WorkPlaceRules::CheckReward(Map, WorkPlace, true).IsSuccess);
    WorkPlaceRules::RewardMakeEquipage(Map, WorkPlace);
    const EquipageValueStateData* piece = EquipageManager::FindEquipage(Map, id);
    ASSERT_NE(piece, nullptr);
    EXPECT_EQ(piece->Level, 0);
    EXPECT_EQ(Job(WorkPlace).ProductID, WorkPlaceRules::NoProduct);
}

// Each case brings the long job to a chosen remaining time, pays for one kind of skip and checks
// the price and the new end.
TEST_F(WorkPlaceRulesTest, SkipsEndOrShortenTheJob) {
    struct Case {
        std::string what;
        double leftSeconds;  // of the 2 h 31 min job when the skip comes
        std::function<ServerAPIResult()> check;
        std::function<void()> skip;
        int gems, tickets, adverts;
        int gemsLeft;
        // Negative when the end lands in the past. A ticket or an advert takes off 3600 seconds:
        // with 1200 left, the end is 1200 - 3600 = -2400 from now. A gem skip puts the end at now,
        // hence 0.
        double endFromNow;  // seconds
    };
    const auto gem = [] { return WorkPlaceRules::CheckGemSkip(Map, WorkPlace); };
    const auto ticket = [] { return WorkPlaceRules::CheckTicketSkip(Map, WorkPlace); };
    const auto advert = [] { return WorkPlaceRules::CheckAdsSkip(Map, WorkPlace); };
    const std::vector<Case> cases = {
        {"gems, 2 h 30 min 40 s left: 23", 9040, gem, [] { WorkPlaceRules::GemSkipMake(Map, WorkPlace); }, 25,
         0, 0, 2, 0},
        {"gems, one minute left: 1", 60, gem, [] { WorkPlaceRules::GemSkipMake(Map, WorkPlace); }, 1, 0, 0, 0,
         0},
        {"gems, 59 s left: free", 59, gem, [] { WorkPlaceRules::GemSkipMake(Map, WorkPlace); }, 0, 0, 0, 0,
         0},
        {"a ticket, 20 min left", 1200, ticket, [] { WorkPlaceRules::TicketSkipMake(Map, WorkPlace); }, 0, 1,
         0, 0, -2400},
        {"the day's 20th advert", 1200, advert, [] { WorkPlaceRules::AdsSkipMake(Map, WorkPlace); }, 0, 0, 19,
         0, -2400},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Prepare();
        WorkPlaceRules::MakeEquipage(Map, WorkPlace, Long);
        // For 9040 seconds left the clock moves 9060 - 9040 = 20 seconds.
        Advance((2 * 60 + 31) * 60 - c.leftSeconds);
        Hold(Map, ItemManager::FreeGem, c.gems);
        Hold(Map, ItemManager::SkipTicket, c.tickets);
        // Counts the adverts already used: 19 still allows one more, while the refusal test shows
        // 20 does not.
        Save().Get_PlayerInfoData().Ads_MPSkip = c.adverts;
        ASSERT_TRUE(c.check().IsSuccess);
        c.skip();
        EXPECT_EQ(ItemManager::HeldCount(Map, ItemManager::FreeGem), c.gemsLeft);
        EXPECT_EQ(Job(WorkPlace).MakeEndTime, Now().AddSeconds(c.endFromNow));
        // Holds for an end equal to now as well as for one in the past.
        EXPECT_TRUE(WorkPlaceRules::FinishMake(Map, WorkPlace));
    }
}

TEST_F(WorkPlaceRulesTest, AReinforcementTakesItsMaterialsForOneLevel) {
    EquipageValueStateData piece("blade");
    piece.ItemID = 400001;
    piece.Level = 4;
    Save().Set_EquipageValueStateData(Map, "blade", piece);
    // Read before the reinforcement, from the local copy at level 4, since the list is worked out
    // from the piece it is given.
    const std::vector<ItemValueStateData> needs = EquipageManager::ReinforceNeedMaterialIDList(piece);
    // With an empty list the loops below would check nothing.
    ASSERT_FALSE(needs.empty());
    // One more than needed of each material, so the single one left at the end shows that exactly
    // the needed count was taken.
    for (const ItemValueStateData& need : needs)
        Hold(Map, need.ID, need.Cnt + 1);
    ASSERT_TRUE(WorkPlaceRules::CheckReinforce(Map, "blade").IsSuccess);
    WorkPlaceRules::ReinforceEquipage(Map, "blade");
    EXPECT_EQ(EquipageManager::FindEquipage(Map, "blade")->Level, 5);
    for (const ItemValueStateData& need : needs)
        EXPECT_EQ(ItemManager::HeldCount(Map, need.ID), 1);
}

// Each case arranges a state and runs one check, which must fail with the expected code and write
// nothing.
TEST_F(WorkPlaceRulesTest, RefusedWorkplaceOperationsChangeNothing) {
    struct Case {
        std::string what;
        std::function<void()> arrange;
        std::function<ServerAPIResult()> operation;
        int code;
    };
    // Leaves a Blade job running with all its materials spent.
    const auto make = [] {
        Hold(Map, 200001, 3);
        WorkPlaceRules::MakeEquipage(Map, WorkPlace, Blade);
    };
    // Returns an arrangement with the level captured by value, so the table can hold one for level
    // 10 and one for level 2.
    const auto piece = [](int level) {
        return [level] {
            EquipageValueStateData blade("blade");
            blade.ItemID = 400001;
            blade.Level = level;
            Save().Set_EquipageValueStateData(Map, "blade", blade);
        };
    };
    const std::vector<Case> cases = {
        {"a job running", make, [] { return WorkPlaceRules::CheckMake(Map, WorkPlace, Long, true); },
         PlayerFailCodes::NotAllowed},
        {"materials short", [] { Hold(Map, 200001, 2); },
         [] { return WorkPlaceRules::CheckMake(Map, WorkPlace, Blade, true); }, PlayerFailCodes::NotEnough},
        {"the kitchen's dish at the workplace", [] {},
         [] { return WorkPlaceRules::CheckMake(Map, WorkPlace, Dish, true); }, PlayerFailCodes::NotAllowed},
        {"a piece from the kitchen", [] {},
         [] { return WorkPlaceRules::CheckMake(Map, Kitchen, Blade, false); }, PlayerFailCodes::NotAllowed},
        {"a workplace in a closed area",
         [] { Save().Get_AreaValueStateData(Map, LockedArea).State = eAreaState::Lock; },
         [] { return WorkPlaceRules::CheckMake(Map, WorkPlace, Long, true); }, PlayerFailCodes::NotAllowed},
        {"a collect before the end", make, [] { return WorkPlaceRules::CheckReward(Map, WorkPlace, true); },
         PlayerFailCodes::NotAllowed},
        {"a finished equipment job without its piece",
         [make] {
             make();
             Job(WorkPlace).EquStateData.reset();
             // Marked finished by hand, so the check gets past the time and reports the missing
             // piece with NotFound instead of NotAllowed.
             Job(WorkPlace).CDState = eCDState::Finish;
         },
         [] { return WorkPlaceRules::CheckReward(Map, WorkPlace, true); }, PlayerFailCodes::NotFound},
        {"a collect of nothing", [] {}, [] { return WorkPlaceRules::CheckReward(Map, Kitchen, false); },
         PlayerFailCodes::NotAllowed},
        {"gems short", [make] { make(); }, [] { return WorkPlaceRules::CheckGemSkip(Map, WorkPlace); }, 101},
        {"no ticket", make, [] { return WorkPlaceRules::CheckTicketSkip(Map, WorkPlace); },
         PlayerFailCodes::NotEnough},
        {"adverts used up",
         [make] {
             make();
             Save().Get_PlayerInfoData().Ads_MPSkip = 20;
         },
         [] { return WorkPlaceRules::CheckAdsSkip(Map, WorkPlace); }, PlayerFailCodes::NotAllowed},
        {"a skip of no job", [] { Hold(Map, ItemManager::FreeGem, 99); },
         [] { return WorkPlaceRules::CheckGemSkip(Map, WorkPlace); }, PlayerFailCodes::NotAllowed},
        {"a piece not on the island", [] {}, [] { return WorkPlaceRules::CheckReinforce(Map, "none"); },
         PlayerFailCodes::NotFound},
        {"a piece at the top level", piece(10), [] { return WorkPlaceRules::CheckReinforce(Map, "blade"); },
         PlayerFailCodes::NotAllowed},
        {"materials of a reinforcement short", piece(2),
         [] { return WorkPlaceRules::CheckReinforce(Map, "blade"); }, PlayerFailCodes::NotEnough},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Prepare();
        c.arrange();
        // Taken after the arrangement, so that only changes made by the operation itself can show
        // up as a difference.
        const std::string before = Snapshot();
        const ServerAPIResult result = c.operation();
        EXPECT_FALSE(result.IsSuccess);
        EXPECT_EQ(result.FailCode, c.code) << result.FailMessage;
        EXPECT_EQ(Snapshot(), before);
    }
}

}  // namespace
}  // namespace island_test
