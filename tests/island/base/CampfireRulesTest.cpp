// The campfire's order board: the orders' needs, rewards and experience, the draw with a seeded random,
// each event's rule at its time, and empty draws that never put order 0 into a slot.
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "island/base/campfire/CampfireQuestCreatorBase.h"
#include "island/base/work/IslandRecords.h"
#include "player/map/MapManager.h"
#include "tests/island/base/IslandFixture.h"

namespace island_test {
namespace {

// Tests the campfire board by placing orders in its slots, applying events to them and reading
// back the slots, holdings and island experience. Drawing and applying are separate steps:
// GetRandomOrgerID returns an order ID, and an event carries such an ID to Apply, which puts it
// into the slot. Apply returns true when the event took effect and false when it was passed over,
// in which case the save must be unchanged. The helpers build order rows and events, and hand out
// references into the live save, so writing through them sets up the board.
class CampfireRulesTest : public IslandFixture {
protected:
    // The base set-up comes first because it builds the save. The clock then stands at 10:00, the
    // time most events carry.
    void SetUp() override {
        IslandFixture::SetUp();
        SetNow(At(10, 0));
    }
    // FromParts gives an optional result that is dereferenced unchecked, so the hour and minute
    // must form a valid time.
    static engine::DateTime At(int hour, int minute) {
        return *engine::DateTime::FromParts(2026, 3, 1, hour, minute, 0, 0, engine::DateTimeKind::Utc);
    }
    // Builds an order row from lists of up to four needs and rewards; further entries are ignored.
    // An entry of {-1, 0} leaves a gap between two filled places.
    static OrderData Order(int id, int chid, int rare, int point, std::vector<ItemValueStateData> needs,
                           std::vector<ItemValueStateData> rewards) {
        OrderData row;
        row.Id = id;
        // With -1 here a row can be drawn on the sample island, as order 960010 is below.
        row.Mapid = -1;
        row.Maplv = 1;
        row.Lv = 1;
        row.Chid = chid;
        row.Rare = rare;
        row.Requirepoint = point;
        // The row keeps its places as separate numbered fields. These tables of pointers let one
        // loop fill them, and they point into the local row, so they are of use only until it is
        // returned.
        int* need[4][2] = {{&row.Requireid1, &row.Requirecount1},
                           {&row.Requireid2, &row.Requirecount2},
                           {&row.Requireid3, &row.Requirecount3},
                           {&row.Requireid4, &row.Requirecount4}};
        int* reward[4][2] = {{&row.Rewardid1, &row.Rewardcount1},
                             {&row.Rewardid2, &row.Rewardcount2},
                             {&row.Rewardid3, &row.Rewardcount3},
                             {&row.Rewardid4, &row.Rewardcount4}};
        // Each of the four places is written, with ID -1 and count 0 where the list has run out,
        // so no place keeps a default value that could be read as an item.
        for (size_t i = 0; i < 4; ++i) {
            *need[i][0] = i < needs.size() ? needs[i].ID : -1;
            *need[i][1] = i < needs.size() ? needs[i].Cnt : 0;
            *reward[i][0] = i < rewards.size() ? rewards[i].ID : -1;
            *reward[i][1] = i < rewards.size() ? rewards[i].Cnt : 0;
        }
        return row;
    }
    // Needs the campfire's record to exist, as the pointer is dereferenced directly.
    static BuildingValueStateData& Board() { return *IslandRecords::FindBuilding(Map, Campfire); }
    static std::vector<CampfireQuestData>& Slots() {
        return Board().BuildingCampfireStateData.CampfireQuestDatas;
    }
    // The time is part of the event, and the rules measure waits by it, not by the clock. Skips
    // leave the new order at 0 because they only change the wait.
    static CampfireEvent Event(eCampfireEventName name, engine::DateTime at, int index, int newOrder = 0) {
        CampfireEvent event;
        event.EventName = name;
        event.MapID = Map;
        event.BuildingID = Campfire;
        event.Index = index;
        event.NewOrderID = newOrder;
        event.DoEventTime = at;
        return event;
    }
    // The board holds the sample's first orders, of characters 0 to 3.
    static void SampleBoard() {
        Slots() = {CampfireQuestData(1), CampfireQuestData(2), CampfireQuestData(3), CampfireQuestData(4)};
    }
};

TEST_F(CampfireRulesTest, AnOrdersNeedsRewardsAndExperience) {
    struct Case {
        std::string what;
        OrderData row;
        std::vector<ItemValueStateData> needs;
        std::vector<ItemValueStateData> rewardsAndExp;
    };
    // The last entry, with ID 1, is the experience: a tenth of the points, rounded up, so 250
    // gives 25, 101 gives 11 and 10 gives 1. An order without rewards pays its points as money
    // (100000), and gaps among the places are left out of both lists.
    const std::vector<Case> cases = {
        {"money worth its points",
         Order(960001, 0, 0, 250, {{200007, 3}}, {}),
         {{200007, 3}},
         {{100000, 250}, {1, 25}}},
        {"rewards in places 1 and 3",
         Order(960002, 0, 0, 101, {{200001, 1}, {-1, 0}, {200002, 2}}, {{200003, 4}, {-1, 0}, {200004, 1}}),
         {{200001, 1}, {200002, 2}},
         {{200003, 4}, {200004, 1}, {1, 11}}},
        {"four needs",
         Order(960003, 0, 0, 10, {{200001, 1}, {200002, 1}, {200003, 1}, {200004, 1}}, {{200005, 1}}),
         {{200001, 1}, {200002, 1}, {200003, 1}, {200004, 1}},
         {{200005, 1}, {1, 1}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The rules look orders up by ID, so the row must be in the table before the two calls.
        player_test::PutRow(TableManager::OrderTable, c.row.Id, c.row);
        EXPECT_EQ(CampfireQuestCreatorBase::GetRequireItems(c.row.Id), c.needs);
        EXPECT_EQ(CampfireQuestCreatorBase::GetRewardItemsAndExp(c.row.Id), c.rewardsAndExp);
    }
}

TEST_F(CampfireRulesTest, TheDrawSkipsTheBoardsCharactersAndTheLevelsNotReached) {
    SampleBoard();
    // The draws leave the board as it is, so each one picks from the same candidates. The set then
    // collects every order that can turn up, and the fixture's fixed seed makes the outcome
    // repeatable.
    std::set<int> drawn;
    for (int i = 0; i < 200; ++i)
        drawn.insert(CampfireQuestCreatorBase::GetRandomOrgerID(Map, Board()));
    // Only the orders of characters 4 and 5 remain at level 1; the rare ones need level 2.
    EXPECT_EQ(drawn, (std::set<int>{7, 8}));
    // Both the island and the campfire are raised, which lets rare orders into the draw.
    Save().Get_MapValueStateData(Map).Level = 3;
    Board().Level = 2;
    // Character 9 is not on the board, so nothing but its rarity holds this order back.
    player_test::PutRow(TableManager::OrderTable, 960010, Order(960010, 9, 1, 100, {}, {}));
    drawn.clear();
    int rare = 0;
    // At one in ten, 1000 draws should give about 100 of them. The limits of 51 to 159 are wide
    // enough for chance, yet would catch a rare order drawn as often as the others.
    for (int i = 0; i < 1000; ++i) {
        const int order = CampfireQuestCreatorBase::GetRandomOrgerID(Map, Board());
        drawn.insert(order);
        rare += order == 960010 ? 1 : 0;
    }
    EXPECT_TRUE(drawn.contains(960010));
    // A rare order about one time in ten.
    EXPECT_GT(rare, 50);
    EXPECT_LT(rare, 160);
}

TEST_F(CampfireRulesTest, TheSameSeedDrawsTheSameOrders) {
    SampleBoard();
    // An empty slot no longer holds back its character, so the draw has more to choose from and
    // two equal lists say more.
    Slots()[0] = CampfireQuestData(CampfireQuestCreatorBase::NoOrder);
    std::vector<int> first;
    std::vector<int> second;
    engine::Random::InitState(99);
    for (int i = 0; i < 12; ++i)
        first.push_back(CampfireQuestCreatorBase::GetRandomOrgerID(Map, Board()));
    // Without setting the seed again, the second list would go on from where the first one left
    // the random state.
    engine::Random::InitState(99);
    for (int i = 0; i < 12; ++i)
        second.push_back(CampfireQuestCreatorBase::GetRandomOrgerID(Map, Board()));
    EXPECT_EQ(first, second);
}

// An empty draw gives no order: a refresh keeps the slot's order, an exchange leaves the slot empty.
TEST_F(CampfireRulesTest, AnEmptyDrawNeverPutsOrderZeroInASlot) {
    SampleBoard();
    // Orders 7 and 8 were the last two that could be drawn at level 1. With both on the board
    // there is no candidate left.
    Slots().push_back(CampfireQuestData(7));
    Slots().push_back(CampfireQuestData(8));
    const int drawn = CampfireQuestCreatorBase::GetRandomOrgerID(Map, Board());
    EXPECT_EQ(drawn, CampfireQuestCreatorBase::NoOrder);
    const std::string before = Snapshot();
    EXPECT_FALSE(
        CampfireQuestCreatorBase::Apply(Event(eCampfireEventName::RefreshQuest, At(10, 0), 0, drawn)));
    EXPECT_FALSE(CampfireQuestCreatorBase::Apply(Event(eCampfireEventName::RefreshQuest, At(10, 0), 0, 0)));
    EXPECT_EQ(Snapshot(), before);
    // Enough to pay order 1. The exchange goes through and is paid even though no order follows
    // it.
    Hold(Map, 200007, 3);
    ASSERT_TRUE(CampfireQuestCreatorBase::Apply(Event(eCampfireEventName::ExchangeQuest, At(10, 0), 0, 0)));
    EXPECT_EQ(Slots()[0].OrderID, CampfireQuestCreatorBase::NoOrder);
}

TEST_F(CampfireRulesTest, AnExchangePaysTheOrderAndDrawsTheNext) {
    SampleBoard();
    // Two more than order 1 asks for, which is also too few for another three.
    Hold(Map, 200007, 5);
    // Order 1 asks three 200007 for 300 money and 12 island experience.
    ASSERT_TRUE(CampfireQuestCreatorBase::Apply(Event(eCampfireEventName::ExchangeQuest, At(10, 0), 0, 7)));
    EXPECT_EQ(Slots()[0], CampfireQuestData(7));
    EXPECT_EQ(ItemManager::HeldCount(Map, 200007), 2);
    EXPECT_EQ(ItemManager::HeldCount(Map, ItemManager::MoneyID), 300);
    EXPECT_EQ(Save().Get_MapValueStateData(Map).Exp, 12);
    // Without the needed items the exchange is passed over.
    const std::string before = Snapshot();
    EXPECT_FALSE(CampfireQuestCreatorBase::Apply(Event(eCampfireEventName::ExchangeQuest, At(10, 1), 1, 8)));
    EXPECT_EQ(Snapshot(), before);
}

TEST_F(CampfireRulesTest, AnExchangeThatRaisesTheIslandOpensItsAreas) {
    SampleBoard();
    Open(Map, ReadyArea);
    // The result is not used; the call is there so the save has a record of the locked area, which
    // the level then opens.
    Save().Get_AreaValueStateData(Map, LockedArea);
    MapValueStateData& island = Save().Get_MapValueStateData(Map);
    // Order 1 gives 12 experience, which makes 202 and lifts the island to level 2.
    island.Exp = 190;
    Hold(Map, 200007, 3);
    std::vector<int> levels;
    auto listening = MapManager::OnMapLevelChange().Connect([&](int level) { levels.push_back(level); });
    ASSERT_TRUE(CampfireQuestCreatorBase::Apply(Event(eCampfireEventName::ExchangeQuest, At(10, 0), 0, 7)));
    // The listener writes to a local list, so it must be cut off before the test ends and the list
    // is gone.
    listening.Disconnect();
    EXPECT_EQ(Save().Get_MapValueStateData(Map).Level, 2);
    // The experience's own announcement, then one once the areas the level opens are reckoned.
    EXPECT_EQ(levels, (std::vector<int>{2, 2}));
    EXPECT_EQ(IslandRecords::FindArea(Map, LockedArea)->State, eAreaState::ReadyExplore);
}

TEST_F(CampfireRulesTest, ARefreshWaitsTwentyMinutesUnlessItIsSkipped) {
    struct Case {
        std::string what;
        eCampfireEventName skip;
        engine::DateTime at;
        int gems, tickets, adverts;
        bool applies;
        engine::DateTime waitEnd;
    };
    // Each case starts from a wait that ends at 10:20. A skip costs 10 gems, one ticket or one of
    // 20 adverts, and sets the end of the wait to the event's own time. At 10:25 nothing is left
    // to skip, so the gems are refused although there are enough.
    const std::vector<Case> cases = {
        {"gems at 10:05", eCampfireEventName::SkipGem, At(10, 5), 10, 0, 0, true, At(10, 5)},
        {"gems short", eCampfireEventName::SkipGem, At(10, 5), 9, 0, 0, false, At(10, 20)},
        {"gems after the wait", eCampfireEventName::SkipGem, At(10, 25), 10, 0, 0, false, At(10, 20)},
        {"a ticket", eCampfireEventName::SkipTicket, At(10, 5), 0, 1, 0, true, At(10, 5)},
        {"no ticket", eCampfireEventName::SkipTicket, At(10, 5), 0, 0, 0, false, At(10, 20)},
        {"the 20th advert", eCampfireEventName::SkipAds, At(10, 5), 0, 0, 19, true, At(10, 5)},
        {"adverts used up", eCampfireEventName::SkipAds, At(10, 5), 0, 0, 20, false, At(10, 20)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Reset();
        SampleBoard();
        ASSERT_TRUE(
            CampfireQuestCreatorBase::Apply(Event(eCampfireEventName::RefreshQuest, At(10, 0), 2, 7)));
        EXPECT_EQ(Slots()[2].OrderID, 7);
        EXPECT_EQ(Slots()[2].RefreshEndTIme, At(10, 20));
        Hold(Map, ItemManager::FreeGem, c.gems);
        Hold(Map, ItemManager::SkipTicket, c.tickets);
        Save().Get_PlayerInfoData().Ads_CfSkip = c.adverts;
        // Taken after the refresh and the holdings are in place, so it shows only what the skip
        // does.
        const std::string before = Snapshot();
        EXPECT_EQ(CampfireQuestCreatorBase::Apply(Event(c.skip, c.at, 2)), c.applies);
        EXPECT_EQ(Slots()[2].RefreshEndTIme, c.waitEnd);
        if (!c.applies) {
            EXPECT_EQ(Snapshot(), before);
            continue;
        }
        // The gem and ticket cases hold exactly the price, so a paid skip leaves nothing.
        EXPECT_EQ(ItemManager::HeldCount(Map, ItemManager::FreeGem), 0);
        EXPECT_EQ(ItemManager::HeldCount(Map, ItemManager::SkipTicket), 0);
    }
    // A waiting slot takes neither an exchange nor a refresh.
    Reset();
    SampleBoard();
    CampfireQuestCreatorBase::Apply(Event(eCampfireEventName::RefreshQuest, At(10, 0), 2, 7));
    Hold(Map, 200004, 9);
    EXPECT_FALSE(CampfireQuestCreatorBase::Apply(Event(eCampfireEventName::ExchangeQuest, At(10, 10), 2, 8)));
    EXPECT_FALSE(CampfireQuestCreatorBase::Apply(Event(eCampfireEventName::RefreshQuest, At(10, 10), 2, 8)));
    // At 10:20 exactly the wait is over and the same refresh is accepted.
    EXPECT_TRUE(CampfireQuestCreatorBase::Apply(Event(eCampfireEventName::RefreshQuest, At(10, 20), 2, 8)));
}

TEST_F(CampfireRulesTest, EventsOfSlotsOrCampfiresThatDoNotExistArePassedOver) {
    SampleBoard();
    // Enough to pay order 1, so the events are not passed over merely for want of items.
    Hold(Map, 200007, 9);
    const std::string before = Snapshot();
    // Slots count from 0, so 4 is the first index past the four of the sample board.
    CampfireEvent outside = Event(eCampfireEventName::ExchangeQuest, At(10, 0), 4, 7);
    CampfireEvent negative = Event(eCampfireEventName::ExchangeQuest, At(10, 0), -1, 7);
    CampfireEvent house = Event(eCampfireEventName::ExchangeQuest, At(10, 0), 0, 7);
    // The house exists but is not a campfire, so a valid building ID alone is not enough.
    house.BuildingID = House;
    for (const CampfireEvent& event : {outside, negative, house})
        EXPECT_FALSE(CampfireQuestCreatorBase::Apply(event));
    EXPECT_EQ(Snapshot(), before);
}

}  // namespace
}  // namespace island_test
