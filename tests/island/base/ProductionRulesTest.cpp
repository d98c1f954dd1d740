// The production queue: its progress over several products, the storage's room, each event's rule at
// its time, the payments that cannot be paid, and the replay of a batch.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "island/base/make/BuildingMakeManagerBase.h"
#include "island/base/work/IslandRecords.h"
#include "player/map/MapManager.h"
#include "tests/island/base/IslandFixture.h"

namespace island_test {
namespace {

// Drives a farm's production queue by passing single events to Apply, or a list to Replay, and
// then reads the queue, the held items and the profile back from the save. The save, the tables
// and the clock are reached through static calls, so rows and held items must be in place before
// the event that needs them. SetUp prepares a new save for each test, and loops whose cases need a
// clean farm call Prepare again. Where an event must be refused, snapshots from before and after
// are compared, so a partial change fails as well.
constexpr int Hour = 940001;      // 60 minutes, one 200004 -> three 200007
constexpr int HalfHour = 940002;  // 30 minutes, free -> two 200007
constexpr int Reward = 200007;

class ProductionRulesTest : public IslandFixture {
protected:
    void SetUp() override {
        IslandFixture::SetUp();
        Prepare();
    }
    // A new save whose farm (area 2) stands repaired, at 9:00.
    void Prepare() {
        // The reset comes first, since what follows builds on the new save: the area is opened and
        // the farm's level set in it.
        Reset();
        PutProduct(Hour, 60, {200004, 1}, 3);
        // An ID of -1 with a count of 0 stands for no material, so this product can be ordered
        // with nothing held.
        PutProduct(HalfHour, 30, {-1, 0}, 2);
        Open(Map, ReadyArea);
        Save().Get_BuildingValueStateData(Map, Farm).Level = 1;
        SetNow(At(9, 0));
    }

    static void PutProduct(int id, int minutes, ItemValueStateData material, int count) {
        BuildingProductionData row;
        row.Id = id;
        // The row is not confined to island 0: AnEventUsesItsOwnIslandsMaterials orders the same
        // product on island 1.
        row.Mapid = 0;
        row.Buildingtype = BuildingSetting::Type_Farmland;
        row.Level = 1;
        row.Reward_Item_Id = Reward;
        row.Reward_Item_Count = count;
        // The table keeps hours and minutes apart, so 125 minutes becomes 2 and 5.
        row.Time_H = minutes / 60;
        row.Time_M = minutes % 60;
        row.Item1_Id = material.ID;
        row.Item1_Count = material.Cnt;
        // The three unused material slots get the same -1 that marks a free product's first slot.
        row.Item2_Id = row.Item3_Id = row.Item4_Id = -1;
        player_test::PutRow(TableManager::BuildingProductionTable, id, row);
    }
    static engine::DateTime At(int hour, int minute, int second = 0) {
        return *engine::DateTime::FromParts(2026, 3, 1, hour, minute, second, 0, engine::DateTimeKind::Utc);
    }
    // Addresses the farm on the fixture's island. Tests for another island or for a purchase
    // overwrite MapID or BuildingID afterwards; productID stays 0 for events that name no product.
    static BuildingMakeEvent Event(eBuildingMakeEventName name, engine::DateTime at, int productID = 0) {
        BuildingMakeEvent event;
        event.EventName = name;
        event.MapID = Map;
        event.BuildingID = Farm;
        event.ProductID = productID;
        event.DoEventTime = at;
        return event;
    }
    // Looks the farm up on each call and returns a reference into its record, so a read after an
    // event or another Prepare sees the present state. The result of the lookup is dereferenced
    // directly, so the farm must be in the save.
    static BuildingMakeValueValueStateData& Queue() {
        return IslandRecords::FindBuilding(Map, Farm)->BuildingMakeStateData;
    }
    static bool Apply(const BuildingMakeEvent& event) { return BuildingMakeManagerBase::Apply(event); }
};

TEST_F(ProductionRulesTest, ProgressFinishesProductsOneAfterAnother) {
    // Exactly enough for the two Hour orders, at one each; the HalfHour order between them is
    // free.
    Hold(Map, 200004, 2);
    ASSERT_TRUE(Apply(Event(eBuildingMakeEventName::MakeProduct, At(9, 0), Hour)));
    ASSERT_TRUE(Apply(Event(eBuildingMakeEventName::MakeProduct, At(9, 5), HalfHour)));
    ASSERT_TRUE(Apply(Event(eBuildingMakeEventName::MakeProduct, At(9, 6), Hour)));
    // The first order started at once and is the running product, so only the later two are in the
    // waiting list.
    EXPECT_EQ(Queue().WaitProductList, (std::vector<int>{HalfHour, Hour}));
    EXPECT_EQ(IslandRecords::FindBuilding(Map, Farm)->SubState, eBuilding_SubState::Making);

    struct Step {
        engine::DateTime at;
        int running;
        engine::DateTime start;
        std::vector<int> finished;
        std::vector<int> waiting;
    };
    // The products run without gaps: 9:00 to 10:00, 10:00 to 10:30 and 10:30 to 11:30. The steps
    // share one queue and must stay in rising time order, because each continues from what the
    // step before left behind.
    const std::vector<Step> steps = {
        {At(9, 59), Hour, At(9, 0), {}, {HalfHour, Hour}},
        // The half-hour product started when the first ended, not when the player looked.
        {At(10, 20), HalfHour, At(10, 0), {Hour}, {Hour}},
        {At(10, 45), Hour, At(10, 30), {Hour, HalfHour}, {}},
        {At(12, 0),
         BuildingMakeManagerBase::NoneProduct,
         engine::DateTime::MinValue(),
         {Hour, HalfHour, Hour},
         {}},
    };
    for (const Step& step : steps) {
        SCOPED_TRACE(step.at.ToIsoString());
        // The time is passed in, so progress is worked out for the step's moment and the fixture's
        // clock need not move.
        BuildingMakeManagerBase::MathRealProgress(Map, *IslandRecords::FindBuilding(Map, Farm), step.at);
        EXPECT_EQ(Queue().BuildingProductProgress.ProductID, step.running);
        EXPECT_EQ(Queue().BuildingProductProgress.StartTime, step.start);
        EXPECT_EQ(Queue().FinishProductList, step.finished);
        EXPECT_EQ(Queue().WaitProductList, step.waiting);
    }
    EXPECT_EQ(ItemManager::HeldCount(Map, 200004), 0);
}

TEST_F(ProductionRulesTest, AFullQueueRefusesAnOrderAndTakesNoMaterials) {
    // One more than the three accepted orders use, so the fourth cannot be refused for want of
    // materials, only for want of room.
    Hold(Map, 200004, 4);
    for (int minute : {0, 1, 2})
        ASSERT_TRUE(Apply(Event(eBuildingMakeEventName::MakeProduct, At(9, minute), Hour)));
    const std::string before = Snapshot();
    EXPECT_FALSE(Apply(Event(eBuildingMakeEventName::MakeProduct, At(9, 3), Hour)));
    EXPECT_EQ(Snapshot(), before);
    // Three of the four are gone although no product has finished yet: materials are taken when an
    // order is placed, also for orders that still wait.
    EXPECT_EQ(ItemManager::HeldCount(Map, 200004), 1);
}

TEST_F(ProductionRulesTest, AnOrderWithoutItsMaterialsIsPassedOver) {
    const std::string before = Snapshot();
    // The product needs one 200004 and none has been given to this save.
    EXPECT_FALSE(Apply(Event(eBuildingMakeEventName::MakeProduct, At(9, 0), Hour)));
    EXPECT_EQ(Snapshot(), before);
}

// A product finished before an order is counted first, so the order starts at its own time.
TEST_F(ProductionRulesTest, AnOrderAfterAFinishedProductStartsAtItsOwnTime) {
    // This one ends at 9:30. If the 11:00 order did not first count it as finished, the second
    // product would seem to follow on from 9:30 and be done long before it was ordered.
    Apply(Event(eBuildingMakeEventName::MakeProduct, At(9, 0), HalfHour));
    Apply(Event(eBuildingMakeEventName::MakeProduct, At(11, 0), HalfHour));
    EXPECT_EQ(Queue().BuildingProductProgress.StartTime, At(11, 0));
    EXPECT_EQ(Queue().FinishProductList, (std::vector<int>{HalfHour}));
}

TEST_F(ProductionRulesTest, SkipsEndOrShortenTheRunningProduct) {
    struct Case {
        std::string what;
        eBuildingMakeEventName skip;
        int minutes;  // the product's duration, started at 9:00; the skip at 9:00
        int gems, tickets, adverts;
        bool applies;
        engine::DateTime end;  // the running product's end after the skip (none once finished)
        int gemsLeft;
    };
    // MinValue is the end time of a queue with nothing running, so it doubles as the mark for a
    // skip that finished the product.
    const engine::DateTime none = engine::DateTime::MinValue();
    // A ticket or an advert takes off one hour: with 3 hours left the end moves from 12:00 to
    // 11:00, and with 40 minutes left the product is finished. Gems finish it whatever is left,
    // here for 19, so 30 leave 11 and 18 are refused. An advert is accepted at a count of 19,
    // which becomes 20, and refused at 20.
    const std::vector<Case> cases = {
        {"gems, 2 h 5 min left (19 gems)", eBuildingMakeEventName::SkipGem, 125, 30, 0, 0, true, none, 11},
        {"gems short", eBuildingMakeEventName::SkipGem, 125, 18, 0, 0, false, At(11, 5), 18},
        {"a ticket, 40 min left", eBuildingMakeEventName::SkipTicket, 40, 0, 1, 0, true, none, 0},
        {"a ticket, 3 h left", eBuildingMakeEventName::SkipTicket, 180, 0, 1, 0, true, At(11, 0), 0},
        {"no ticket", eBuildingMakeEventName::SkipTicket, 180, 0, 0, 0, false, At(12, 0), 0},
        {"the day's 20th advert", eBuildingMakeEventName::SkipAds, 180, 0, 0, 19, true, At(11, 0), 0},
        {"adverts used up", eBuildingMakeEventName::SkipAds, 180, 0, 0, 20, false, At(12, 0), 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Every case places its order at 9:00 on the same farm, so the queue, holdings and advert
        // count of the previous case have to go first.
        Prepare();
        constexpr int Timed = 941000;
        // The row is put again under the same ID with this case's duration, before the order that
        // reads it.
        PutProduct(Timed, c.minutes, {-1, 0}, 1);
        ASSERT_TRUE(Apply(Event(eBuildingMakeEventName::MakeProduct, At(9, 0), Timed)));
        Hold(Map, ItemManager::FreeGem, c.gems);
        Hold(Map, ItemManager::SkipTicket, c.tickets);
        Save().Get_PlayerInfoData().Ads_MPSkip = c.adverts;
        // Taken after the order and the payment means are set, so a refused skip must leave the
        // running product and the holdings exactly so.
        const std::string before = Snapshot();
        EXPECT_EQ(Apply(Event(c.skip, At(9, 0))), c.applies);
        if (!c.applies) {
            EXPECT_EQ(Snapshot(), before);
            continue;
        }
        EXPECT_EQ(Queue().BuildingProductProgress.EndTime, c.end);
        EXPECT_EQ(ItemManager::HeldCount(Map, ItemManager::FreeGem), c.gemsLeft);
        // A finished product moves to the finished list and waits there to be collected; the skip
        // does not hand out its reward.
        if (c.end == none)
            EXPECT_EQ(Queue().FinishProductList, (std::vector<int>{Timed}));
        if (c.skip == eBuildingMakeEventName::SkipAds)
            EXPECT_EQ(Save().Get_PlayerInfoData().Ads_MPSkip, 20);
    }
}

TEST_F(ProductionRulesTest, ATicketThatEndsAProductStartsTheNextAtItsTime) {
    // Runs from 9:00 to 9:30, with the next order waiting behind it. The ticket at 9:10 covers the
    // 20 minutes left, so the next product runs from 9:10 to 9:40 instead of from 9:30.
    Apply(Event(eBuildingMakeEventName::MakeProduct, At(9, 0), HalfHour));
    Apply(Event(eBuildingMakeEventName::MakeProduct, At(9, 1), HalfHour));
    Hold(Map, ItemManager::SkipTicket, 1);
    ASSERT_TRUE(Apply(Event(eBuildingMakeEventName::SkipTicket, At(9, 10))));
    EXPECT_EQ(Queue().FinishProductList, (std::vector<int>{HalfHour}));
    EXPECT_EQ(Queue().BuildingProductProgress.StartTime, At(9, 10));
    EXPECT_EQ(Queue().BuildingProductProgress.EndTime, At(9, 40));
}

TEST_F(ProductionRulesTest, ASlotMoreCostsItsPriceAndNotMoreThanEightSlots) {
    struct Case {
        int space;
        int gems;
        bool applies;
    };
    // The price rises with the slots already there: 20 at three, 60 at five, 100 at seven. The 59
    // case misses by a single gem, and at eight slots even 999 gems buy nothing.
    for (const Case& c : {Case{3, 20, true}, Case{5, 60, true}, Case{5, 59, false}, Case{7, 100, true},
                          Case{8, 999, false}}) {
        SCOPED_TRACE(c.space);
        IslandRecords::FindBuilding(Map, Farm)->BuildingMakeStateData.ProductSpace = c.space;
        // Sets the held count and does not add to it. The refused case leaves 59 gems behind, yet
        // the next one must end at 0 after paying 100.
        Hold(Map, ItemManager::FreeGem, c.gems);
        const std::string before = Snapshot();
        EXPECT_EQ(Apply(Event(eBuildingMakeEventName::ExpandSpace, At(9, 0))), c.applies);
        if (c.applies) {
            EXPECT_EQ(Queue().ProductSpace, c.space + 1);
            EXPECT_EQ(ItemManager::HeldCount(Map, ItemManager::FreeGem), 0);
        } else {
            EXPECT_EQ(Snapshot(), before);
        }
    }
}

TEST_F(ProductionRulesTest, BuyingEventsPayByPointsOrBuyNothing) {
    // A gem is worth 5 points and both items 10. Three account items come to 30 points, or 6 gems;
    // three island items cost twice that, 60 points or 12 gems, so 11 gems fall short.
    ItemData gem = *TableManager::ItemTable.GetData(ItemManager::FreeGem);
    gem.Point = 5;
    // The item rows are put once, ahead of the loop, and so have to outlast the reset that Prepare
    // makes for each case.
    PutItem(gem);
    PutItem(ItemRow(943001, 1, 10));
    PutItem(ItemRow(943002, 0, 10));
    struct Case {
        std::string what;
        int item;
        int gems;
        bool applies;
    };
    for (const Case& c :
         {Case{"three island items", 943001, 12, true}, Case{"three account items", 943002, 6, true},
          Case{"one gem short", 943001, 11, false}}) {
        SCOPED_TRACE(c.what);
        Prepare();
        Hold(Map, ItemManager::FreeGem, c.gems);
        BuildingMakeEvent event = Event(eBuildingMakeEventName::FullItem, At(9, 0));
        // The helper filled in the farm, but this purchase belongs to no building.
        event.BuildingID = 0;
        event.FullItems = {{c.item, 3}};
        const std::string before = Snapshot();
        EXPECT_EQ(Apply(event), c.applies);
        if (!c.applies) {
            EXPECT_EQ(Snapshot(), before);
            continue;
        }
        EXPECT_EQ(ItemManager::HeldCount(Map, c.item), 3);
        EXPECT_EQ(ItemManager::HeldCount(Map, ItemManager::FreeGem), 0);
    }
}

TEST_F(ProductionRulesTest, CollectingTakesWhatEndedAndWhatTheStorageHasRoomFor) {
    // Both orders carry 9:00, so they run from 9:00 to 9:30 and from 9:30 to 10:00. The collect at
    // exactly 10:00 counts the second as ended and yields two rewards from each, four in all.
    Apply(Event(eBuildingMakeEventName::MakeProduct, At(9, 0), HalfHour));
    Apply(Event(eBuildingMakeEventName::MakeProduct, At(9, 0), HalfHour));
    ASSERT_TRUE(Apply(Event(eBuildingMakeEventName::GetReward, At(10, 0))));
    EXPECT_EQ(ItemManager::HeldCount(Map, Reward), 4);
    EXPECT_TRUE(Queue().FinishProductList.empty());
    EXPECT_EQ(IslandRecords::FindBuilding(Map, Farm)->SubState, eBuilding_SubState::None);

    // A full storage (40 slots of 99 without a storage building) keeps the products finished.
    for (int item = 950001; item < 950040; ++item) {
        // The loop adds 39 kinds of item; with the reward already held they take up the 40 slots.
        PutItem(ItemRow(item, 1, 1, 1));
        Hold(Map, item, 1);
    }
    ASSERT_TRUE(ItemManager::IsItemFull(Map, Reward));
    Apply(Event(eBuildingMakeEventName::MakeProduct, At(10, 0), HalfHour));
    Apply(Event(eBuildingMakeEventName::GetReward, At(11, 0)));
    // The product ended at 10:30, before the collect, so only the lack of room holds it back. It
    // stays in the finished list and the held count remains at 4.
    EXPECT_EQ(Queue().FinishProductList, (std::vector<int>{HalfHour}));
    EXPECT_EQ(ItemManager::HeldCount(Map, Reward), 4);
}

// The device's event times are bounded: never before the previous event, never after now.
TEST_F(ProductionRulesTest, AReplayClampsEventTimesToThePreviousEventAndNow) {
    SetNow(At(9, 30));
    // With the clock at 9:30 the three times become 9:10, 9:30 and 9:30: the second is cut back to
    // now, and the third is raised to the time already reached by the second.
    std::vector<BuildingMakeEvent> events = {Event(eBuildingMakeEventName::MakeProduct, At(9, 10), HalfHour),
                                             Event(eBuildingMakeEventName::GetReward, At(23, 0)),
                                             Event(eBuildingMakeEventName::MakeProduct, At(9, 0), HalfHour)};
    // The count includes the collect, even though no product was ready for it.
    EXPECT_EQ(BuildingMakeManagerBase::Replay(events), 3);
    // The collect ran at 9:30 (not 23:00): the first product (9:10 to 9:40) still runs; the second
    // order, stamped before the first event, waits behind it.
    EXPECT_TRUE(Queue().FinishProductList.empty());
    EXPECT_EQ(Queue().BuildingProductProgress.StartTime, At(9, 10));
    EXPECT_EQ(Queue().WaitProductList, (std::vector<int>{HalfHour}));
}

// Each event takes its materials from its own island, whatever island is being played.
TEST_F(ProductionRulesTest, AnEventUsesItsOwnIslandsMaterials) {
    // Island 0 is the one being played and holds plenty of the material, so an order that looked
    // at the wrong island would still succeed; only the two counts at the end tell them apart.
    MapManager::SetNowMapID(0);
    Open(1, 1);
    Open(1, ReadyArea);
    Save().Get_BuildingValueStateData(1, Farm).Level = 1;
    Hold(1, 200004, 1);
    Hold(0, 200004, 5);
    BuildingMakeEvent event = Event(eBuildingMakeEventName::MakeProduct, At(9, 0), Hour);
    event.MapID = 1;
    ASSERT_TRUE(Apply(event));
    EXPECT_EQ(ItemManager::HeldCount(1, 200004), 0);
    EXPECT_EQ(ItemManager::HeldCount(0, 200004), 5);
}

}  // namespace
}  // namespace island_test
