// The rolls of mission points: the target count, the pools by level and lookout and by a character, the
// sorting requirement, the reward rolls and counts, the special point, the refresh on the sample
// island, and the free places of an area.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <set>

#include "engine/base/Random.h"
#include "missions/points/AreaPointSystem.h"
#include "missions/points/MissionPointSystem.h"
#include "tests/missions/MissionsFixture.h"

namespace missions_test {
namespace {

// Builds small search-point rows and hunting-area weights, rolls on them, and compares the results
// with worked numbers. Where the spread of a roll matters, it is repeated 40 to 500 times and the
// set or tally of results is checked, so that no single draw decides. The refresh and free-place
// tests work on the fixture's map and save instead; there the order of refresh, clock step and
// state change decides which points remain.
class MissionPointSystemTest : public MissionsFixture {
protected:
    // Without a2 and v2 the row has one attribute, since -1 in Attribute2 means there is no second
    // one. The item ids start at -1, so a test about rewards fills the columns itself, as the one
    // with row 905 does.
    static SearchPointData Point(int id, int type, int a1, int v1, int a2 = -1, int v2 = 0) {
        SearchPointData row;
        row.Id = id;
        row.Type = type;
        row.Attribute1 = a1;
        row.Attribute1_Value = v1;
        row.Attribute2 = a2;
        row.Attribute2_Value = v2;
        row.Item_Id1 = row.Item_Id2 = row.Item_Id3 = -1;
        return row;
    }
    // Each pair is a search point's id and its weight: {{901, 2}, {903, 3}} gives point 901 two
    // shares of five and point 903 three.
    static HuntAreaSetting HuntOf(std::initializer_list<std::pair<int, int>> weights) {
        HuntAreaSetting hunt;
        hunt.ID = 9;
        hunt.AreaID = 1;
        for (const auto& [id, weight] : weights)
            hunt.AreaSearchPointDatas.Set(id, AreaSearchPointData{id, weight});
        return hunt;
    }
};

TEST_F(MissionPointSystemTest, TheTargetCountGrowsWithTheUnlockedAreas) {
    // The keys sit on both sides of each step: 0 and 1, 4 and 5, 8 and 9 areas. The entry for 30
    // shows that the target is still 4 far beyond the last step.
    const std::map<int, int> expected = {{0, 1}, {1, 2}, {4, 2}, {5, 3}, {8, 3}, {9, 4}, {30, 4}};
    for (const auto& [areas, target] : expected)
        EXPECT_EQ(MissionPointSystem::TargetCount(areas), target) << areas << " areas";
}

TEST_F(MissionPointSystemTest, ATwoAttributePointSortsByItsLargerThresholdTimesOnePointTwo) {
    struct Case {
        int v1, v2, req;
    };
    // The larger threshold stands second in the first case and first in the others. The results
    // also pin the rounding: 70 gives 84 and 150 gives 180, but 50 gives 61 and 100 gives 121, one
    // above the plain product, so a rewrite in exact arithmetic would fail those two cases.
    for (const Case c : {Case{40, 70, 84}, Case{50, 10, 61}, Case{100, 0, 121}, Case{150, 20, 180}}) {
        EXPECT_EQ(MissionPointSystem::SortRequirement(Point(1, 0, 1, c.v1, 2, c.v2)), c.req)
            << c.v1 << "/" << c.v2;
    }
    // The factor belongs to two-attribute rows only; with it, 70 would become 84.
    EXPECT_EQ(MissionPointSystem::SortRequirement(Point(1, 0, 1, 70)), 70) << "one attribute: its own value";
    // A treasure on the left goes after anything; otherwise the larger requirement goes after.
    EXPECT_TRUE(
        MissionPointSystem::GoesAfter(Point(1, SearchPointTable::TypeTreasure, 1, 100), Point(2, 0, 1, 50)));
    // With the treasure on the right its type does not count, and 50 against 10 decides.
    EXPECT_TRUE(
        MissionPointSystem::GoesAfter(Point(1, 0, 1, 50), Point(2, SearchPointTable::TypeTreasure, 1, 10)));
    EXPECT_FALSE(MissionPointSystem::GoesAfter(Point(1, 0, 1, 10), Point(2, 0, 1, 50)));
}

TEST_F(MissionPointSystemTest, ThePoolFollowsTheIslandLevelAndTheLookout) {
    // The rows are set around the combine value of 150 that level 3 and lookout 2 give: 901 is
    // exactly on it, 902 one above, 903 asks for no attribute (-1), and 904 needs only 10 but gets
    // a weight of 0 below.
    PutRow(TableManager::SearchPointTable, 901, Point(901, 1, 1, 150));
    PutRow(TableManager::SearchPointTable, 902, Point(902, 1, 1, 151));
    PutRow(TableManager::SearchPointTable, 903, Point(903, 0, -1, 0));
    PutRow(TableManager::SearchPointTable, 904, Point(904, 0, 2, 10));
    const HuntAreaSetting hunt = HuntOf({{901, 2}, {902, 1}, {903, 3}, {904, 0}});
    EXPECT_EQ(MissionPointSystem::CombineValue(3, 2), 150);
    EXPECT_EQ(MissionPointSystem::GetSearchPointPool(hunt, 3, 2, 0, true),
              (std::vector<int>{901, 901, 903, 903, 903}))
        << "150 qualifies, 151 does not; a weight of 0 is never rolled";
    // Point 904 appears here although its weight is 0: without repetition the weights are not
    // applied.
    EXPECT_EQ(MissionPointSystem::GetSearchPointPool(hunt, 3, 2, 0, false), (std::vector<int>{901, 903, 904}))
        << "once each without repetition";
    // The bonus of 50 lifts the limit from 150 to 200, so 902 with its 151 now qualifies.
    EXPECT_EQ(MissionPointSystem::GetSearchPointPool(hunt, 3, 2, 50, false),
              (std::vector<int>{901, 902, 903, 904}))
        << "the special point's bonus";
    // Rolled in proportion to the weights.
    std::map<int, int> drawn;
    // The pool holds 901 twice and 903 three times, so about 200 and 300 of the 500 draws are
    // expected, a gap wide enough for the comparison below to hold.
    for (int i = 0; i < 500; ++i)
        ++drawn[MissionPointSystem::RandomSearchPointID(hunt, 3, 2, 0)];
    // count() looks without adding an entry, which drawn[902] would do.
    EXPECT_EQ(drawn.count(902) + drawn.count(904), 0u);
    EXPECT_GT(drawn[903], drawn[901]);
    // The one point needs 151, which levels 0 and 0 do not reach, so the pool is empty and the
    // constant comes back instead of a draw.
    EXPECT_EQ(MissionPointSystem::RandomSearchPointID(HuntOf({{902, 1}}), 0, 0, 0),
              MissionPointSystem::EmptyPoolSearchPointID);
    // 901 and 903 both qualify, but 903 is of type 0, so 901 is the only possible answer and one
    // call is enough.
    EXPECT_EQ(MissionPointSystem::RandomSearchPointID_HuntOnly(hunt, 3, 2, 0), 901) << "hunting points only";
}

TEST_F(MissionPointSystemTest, ThePoolOfACharacterFollowsItsAttributes) {
    // The thresholds are built from the hero's own value, so the test holds whatever strength the
    // sample hero has: equal passes, one more does not.
    const int strength = CharacterManager::GetAttribute(Hero, eCharacterAttributeType::Strength);
    PutRow(TableManager::SearchPointTable, 901, Point(901, 1, 1, strength));
    PutRow(TableManager::SearchPointTable, 902, Point(902, 1, 1, strength + 1));
    PutRow(TableManager::SearchPointTable, 903, Point(903, 1, 1, strength, 7, 1000));
    const HuntAreaSetting hunt = HuntOf({{901, 2}, {902, 1}, {903, 1}});
    EXPECT_EQ(MissionPointSystem::GetSearchPointPool(hunt, Hero, true), (std::vector<int>{901, 901, 903}))
        << "an unknown attribute code passes";
}

TEST_F(MissionPointSystemTest, ARewardColumnAddsTwiceTheDrawnCountAtItsChance) {
    std::set<int> counts;
    // Each pass takes a fresh list, because the reward is added to it and at(0) has to be this
    // pass's draw. In 200 passes each of the counts 1, 2 and 3 is all but certain to come up,
    // giving 2, 4 and 6.
    for (int i = 0; i < 200; ++i) {
        std::vector<ItemValueStateData> list;
        ASSERT_TRUE(MissionPointSystem::IsAddReward(200013, 100.0f, 1, 3, list));
        counts.insert(list.at(0).Cnt);
    }
    EXPECT_EQ(counts, (std::set<int>{2, 4, 6}));
    std::vector<ItemValueStateData> none;
    // The chance is 100 percent here, so the refusal can come from the item id alone.
    EXPECT_FALSE(MissionPointSystem::IsAddReward(MissionPointSystem::NoneItemID, 100.0f, 1, 3, none));
    int added = 0;
    for (int i = 0; i < 200; ++i)
        added += MissionPointSystem::IsAddReward(200013, 0.0f, 1, 1, none) ? 1 : 0;
    EXPECT_LT(added, 3) << "percent 0 adds only on a random value of exactly 0";
}

TEST_F(MissionPointSystemTest, TheFirstColumnIsSkippedForAnEarlierPointWhenBothOthersHit) {
    // All three columns are certain and have a fixed count of 1, so only the skipping rule can
    // change the outcome. The lists show that the columns are rolled from the third to the first
    // and that each count of 1 is paid as 2.
    SearchPointData row = Point(905, 1, -1, 0);
    row.Item_Id1 = 1, row.Item_Countmin1 = row.Item_Countmax1 = 1, row.Percent_1 = 100;
    row.Item_Id2 = 2, row.Item_Countmin2 = row.Item_Countmax2 = 1, row.Percent_2 = 100;
    row.Item_Id3 = 3, row.Item_Countmin3 = row.Item_Countmax3 = 1, row.Percent_3 = 100;
    PutRow(TableManager::SearchPointTable, 905, row);
    std::vector<ItemValueStateData> earlier;
    MissionPointSystem::MathRewardItem(905, false, earlier);
    EXPECT_EQ(earlier, (std::vector<ItemValueStateData>{{3, 2}, {2, 2}}));
    std::vector<ItemValueStateData> last;
    MissionPointSystem::MathRewardItem(905, true, last);
    EXPECT_EQ(last, (std::vector<ItemValueStateData>{{3, 2}, {2, 2}, {1, 2}}));
}

TEST_F(MissionPointSystemTest, TheSpecialPointIsAChallengeOrAChoiceEvent) {
    const HuntAreaSetting& hunt = *IslandRecords::Layout(Map)->HuntAreaSetting.Find(StartHunt);
    int challenges = 0;
    int events = 0;
    // Fixed seeds make the run repeatable, and 40 of them bring up both kinds of special point.
    for (int seed = 1; seed <= 40; ++seed) {
        engine::Random::InitState(static_cast<uint32_t>(seed));
        MissionValueStateData m("x");
        // Set to 1 beforehand, so that the 0 checked below is known to be written by the roll.
        m.SPClear = 1;
        MissionPointSystem::MathSPPoint(hunt, Map, m);
        EXPECT_EQ(m.SPClear, 0);
        EXPECT_NE(m.SPPointData.has_value(), m.SPEventData.has_value()) << "one kind of special point";
        if (m.SPPointData) {
            ++challenges;
            EXPECT_EQ(TableManager::SearchPointTable.GetData(m.SPPointData->ID)->Type,
                      SearchPointTable::TypeHunt);
        } else if (m.SPEventData) {
            ++events;
            EXPECT_EQ(m.SPEventData->ChoosetEventID, "OE_0_2");
        }
    }
    EXPECT_GT(challenges, 0);
    EXPECT_GT(events, 0);
}

TEST_F(MissionPointSystemTest, ARefreshRerollsTheIdlePointsAndKeepsTheStartedOnes) {
    MissionPointSystem::RefreshMissionPoint(Map);
    std::vector<const MissionValueStateData*> points = MissionPointSystem::SavedMissionPoints(Map);
    ASSERT_EQ(points.size(), 1u) << "target 2, but only the start area's hunting area is open";
    // This is a copy, because the next refresh removes the saved point that the pointer leads to.
    const MissionValueStateData first = *points[0];
    EXPECT_EQ(first.HuntID, StartHunt);
    EXPECT_EQ(first.AreaPID, 1);
    // The cost is 0 because the division is in whole numbers: 5 / 10 is 0 before it is multiplied
    // by 5.
    EXPECT_EQ(first.CostSta, 0) << "(10 - 5) / 10 x 5";
    ASSERT_EQ(first.PointDatas.size(), 1u);
    ASSERT_TRUE(first.PointDatas[0].MusicChallengeData.has_value());
    EXPECT_EQ(first.PointDatas[0].MusicChallengeData->SongId, -1);
    EXPECT_NE(first.PointDatas[0].MusicChallengeData->CondMode, 4);
    ASSERT_EQ(first.ExtraReward.size(), 1u);
    EXPECT_EQ(first.ExtraReward[0].ID, MissionPointSystem::WhiteStoneID);
    // The mission holds a single search point, so its reward is exactly that point's.
    EXPECT_EQ(first.Reward, first.PointDatas[0].RewardItems);

    // Unstarted points are removed on every refresh; a started one stays and blocks its hunting area.
    SetNow(Now().AddSeconds(5));
    MissionPointSystem::RefreshMissionPoint(Map);
    points = MissionPointSystem::SavedMissionPoints(Map);
    ASSERT_EQ(points.size(), 1u);
    EXPECT_NE(points[0]->ID, first.ID);
    // The points are handed out as const, so the state is changed through the save itself. Working
    // is what makes the next refresh keep this point.
    Save().Get_MissionValueStateData(Map, points[0]->ID).State = eMissionPointState::Working;
    const std::string started = points[0]->ID;
    // The started point blocks the start area's hunting area, so without a second open area the
    // refresh would have nowhere to put a new point.
    Open(Map, ReadyArea);
    SetNow(Now().AddSeconds(5));
    MissionPointSystem::RefreshMissionPoint(Map);
    points = MissionPointSystem::SavedMissionPoints(Map);
    ASSERT_EQ(points.size(), 2u);
    EXPECT_EQ(points[0]->ID, started);
    EXPECT_EQ(points[1]->HuntID, ReadyHunt) << "the other open hunting area; never the locked one";
}

TEST_F(MissionPointSystemTest, AFreePlaceIsOneNoSavedMissionPointHolds) {
    MapData& layout = MapDataSystem::Instance().MapDatas[Map];
    // Area 9 gets three mission point places, 21 to 23, and one story place, 24, so each kind can
    // be seen to ignore the other.
    for (int id : {21, 22, 23})
        layout.AreaPointSettings.Set(id, AreaPointSetting{id, 9, {0.0f, 0.0f}, eAreaPointType::MissionPoint});
    layout.AreaPointSettings.Set(24, AreaPointSetting{24, 9, {0.0f, 0.0f}, eAreaPointType::RandomDramaPoint});
    MissionValueStateData held("held");
    held.WorkType = eWorkType::MissionPoint;
    held.AreaPID = 22;
    Save().Set_MissionValueStateData(Map, held.ID, held);
    MissionValueStateData upgrade("upgrade");
    upgrade.WorkType = eWorkType::BuildingUpgrade;
    upgrade.AreaPID = 21;
    Save().Set_MissionValueStateData(Map, upgrade.ID, upgrade);
    std::set<int> drawn;
    // Two places are free, so 50 draws all but surely show both; 22 would turn up here if the held
    // place were not left out.
    for (int i = 0; i < 50; ++i)
        drawn.insert(AreaPointSystem::GetEmptyAreaPointID(Map, 9, eAreaPointType::MissionPoint));
    EXPECT_EQ(drawn, (std::set<int>{21, 23})) << "another work type holds no place";
    // One exact answer is expected from a single call, so this variant must not draw: it gives the
    // first free place.
    EXPECT_EQ(AreaPointSystem::GetEmptyAreaPointID_ActivityTask(Map, 9), 21);
    EXPECT_EQ(AreaPointSystem::GetEmptyAreaPointID(Map, 9, eAreaPointType::RandomDramaPoint), 24)
        << "a mission point does not block a story place";
    // A story drama holds its place through AreaPointID in the map's drama states, not through a
    // mission, so this entry alone takes place 24.
    DramaRandomValueStateData drama;
    drama.ID = "d";
    drama.AreaPointID = 24;
    Save().Get_MapValueStateData(Map).DramaRandomStateDatas.Set("d", drama);
    EXPECT_EQ(AreaPointSystem::GetEmptyAreaPointID(Map, 9, eAreaPointType::RandomDramaPoint),
              AreaPointSystem::FallbackAreaPointID)
        << "none free: the fallback place";
}

}  // namespace
}  // namespace missions_test
