/*
 * Checks which records the save system creates from island layouts, orders and characters, and
 * when it does so. Set-up fills a fake seed source that the tests can change between calls. Some
 * tests ask for an island without loading, which seeds it on first access; others load a user,
 * change the layouts and load again to see what is added and what is kept. Layouts and settings
 * must be in place before the call that seeds from them.
 */
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "data/save/store/SaveDocument.h"
#include "engine/base/Random.h"
#include "tests/data/save/SaveTestFixture.h"

namespace {

class SaveSeedingTest : public SaveTestFixture {
protected:
    void SetUp() override {
        SaveTestFixture::SetUp();
        seeds->layouts[0] = SampleLayout();
        // Four first-level orders of four characters, plus ones the seeding must never pick.
        seeds->AddOrder(100, 0, 1, 1, 0);
        // An order for island -1 is also picked for island 0, and levels of 0 pass as first-level,
        // so this one belongs to the four expected picks.
        seeds->AddOrder(101, -1, 0, 0, 1);
        seeds->AddOrder(102, 0, 1, 1, 2);
        seeds->AddOrder(103, 0, 1, 0, 3);
        seeds->AddOrder(104, 0, 2, 1, 4);  // island level too high
        seeds->AddOrder(105, 0, 1, 2, 5);  // order level too high
        seeds->AddOrder(106, 1, 1, 1, 6);  // another island
        // The third value is the stamina that a new save gives the character, 40 here and 35 for
        // the next one.
        seeds->AddCharacter(0, -1, 40, 2.5f);
        seeds->AddCharacter(1, 0, 35, 0.0f);
    }
};

TEST_F(SaveSeedingTest, AreasSeedByRankAndUnlockLevel) {
    // No save is loaded first: asking for an island that has no record creates and seeds it.
    const MapValueStateData& map = Save().Get_MapValueStateData(0);
    struct Case {
        int area;
        std::optional<eAreaState> state;
    };
    const Case cases[] = {
        {1, eAreaState::Unlock},        // start area
        {2, eAreaState::ReadyExplore},  // unlock level 1
        {3, std::nullopt},              // unlock level 2
        {4, eAreaState::ReadyExplore},  // unlock level 0
    };
    for (const Case& c : cases) {
        const AreaValueStateData* area = map.AreaStateDatas.Find(c.area);
        // Compares presence first, so that area 3, which expects no record, fails if one appears
        // and is otherwise passed over.
        ASSERT_EQ(area != nullptr, c.state.has_value()) << c.area;
        if (area) {
            EXPECT_EQ(area->State, *c.state) << c.area;
            EXPECT_EQ(area->CharID, -1);
        }
    }
    EXPECT_EQ(map.AreaStateDatas.Keys(), (std::vector<int>{1, 2, 4}));
}

TEST_F(SaveSeedingTest, BuildingSitesInStartAreasStartAtLevelOne) {
    const MapValueStateData& map = Save().Get_MapValueStateData(0);
    EXPECT_EQ(map.BuildingStateDatas.Keys(), (std::vector<int>{10, 11}));
    for (int site : {10, 11}) {
        EXPECT_EQ(map.BuildingStateDatas.Find(site)->Level, 1);
        EXPECT_EQ(map.BuildingStateDatas.Find(site)->State, eBuildingState::Idle);
    }
    // Both sites get a record, but only site 10 receives campfire slots; the list of site 11 stays
    // empty.
    EXPECT_EQ(map.BuildingStateDatas.Find(10)->BuildingCampfireStateData.CampfireQuestDatas.size(), 4u);
    EXPECT_TRUE(map.BuildingStateDatas.Find(11)->BuildingCampfireStateData.CampfireQuestDatas.empty());
}

TEST_F(SaveSeedingTest, CampfireGetsFourFirstLevelOrdersOfDifferentCharacters) {
    // The pick is random, so several seeds are tried. Four slots and just four fitting orders of
    // different characters mean that the set of picks must be the same for each seed, whatever
    // their sequence.
    for (uint32_t seed = 1; seed <= 20; ++seed) {
        engine::Random::InitState(seed);
        const BuildingCampfireValueStateData campfire = Save().MathDefaultQuest(0);
        ASSERT_EQ(campfire.CampfireQuestDatas.size(), 4u);
        std::set<int> orders;
        for (const CampfireQuestData& slot : campfire.CampfireQuestDatas) {
            orders.insert(slot.OrderID);
            EXPECT_EQ(slot.RefreshEndTIme.Ticks(), 0);
        }
        EXPECT_EQ(orders, (std::set<int>{100, 101, 102, 103})) << "seed " << seed;
    }
    EXPECT_EQ(Log().Count(engine::LogLevel::Warning), 0u);
}

TEST_F(SaveSeedingTest, CampfireSlotWithoutACandidateHoldsNoOrder) {
    seeds->orders.clear();
    seeds->AddOrder(0, 0, 1, 1, 7);  // order id 0 is a real key
    // Both orders belong to character 7. Whichever the first slot takes, the other is then barred,
    // because two slots may not share a character.
    seeds->AddOrder(200, 0, 1, 1, 7);
    const BuildingCampfireValueStateData campfire = Save().MathDefaultQuest(0);
    ASSERT_EQ(campfire.CampfireQuestDatas.size(), 4u);
    const int first = campfire.CampfireQuestDatas[0].OrderID;
    EXPECT_TRUE(first == 0 || first == 200);
    for (size_t slot = 1; slot < 4; ++slot)
        EXPECT_EQ(campfire.CampfireQuestDatas[slot].OrderID, -1);
    // One warning for each of the three slots left without an order. They hold -1, since 0 is a
    // usable order ID and could not mark an empty slot.
    EXPECT_EQ(Log().Count(engine::LogLevel::Warning), 3u);
}

TEST_F(SaveSeedingTest, IslandWithoutLayoutSeedsEmpty) {
    // An island without a layout still gets a record, with its ID and level 1 but no areas or
    // buildings.
    const MapValueStateData& map = Save().Get_MapValueStateData(5);
    EXPECT_EQ(map.ID, 5);
    EXPECT_TRUE(map.AreaStateDatas.empty());
    EXPECT_TRUE(map.BuildingStateDatas.empty());
    EXPECT_EQ(map.Level, 1);
}

TEST_F(SaveSeedingTest, NewSaveFollowsTheSeedingRules) {
    auto settings = std::make_unique<BaseSetting>();
    // A count of 2 makes the new save start with islands 0 and 1. The settings and the second
    // layout have to be set before the load, which is what reads them.
    settings->unlockClanCount = 2;
    BaseSetting::SetInstance(std::move(settings));
    IslandSeedLayout second;
    second.Areas = {{1, 0, 0}};
    // Hunting area 40 lies in area 1 and costs 3 stamina. Area 1 is a start area of this layout,
    // so its mission is expected to be idle.
    second.HuntAreas = {{40, 1, 3}};
    seeds->layouts[1] = second;

    LoadNow("user-1");
    EXPECT_EQ(Save().Get_SID(), "user-1");
    EXPECT_EQ(Save().Get_PlayerInfoData().PlayerHeadList, (std::vector<int>{0, 1, 2}));
    EXPECT_EQ(Save().Get_PlayerInfoData().PlayerHeadId, 0);
    EXPECT_EQ(Save().GetIDList_CharacterValueStateData(), (std::vector<int>{0, 1}));
    const CharacterValueStateData& zero = *Save().SaveData.CharacterValueStateDatas.Find(0);
    EXPECT_EQ(zero.Level, 1);
    EXPECT_EQ(zero.Stamina, 40);
    EXPECT_EQ(Save().SaveData.CharacterValueStateDatas.Find(1)->Stamina, 35);
    EXPECT_EQ(Save().Get_MapIDList(), (std::vector<int>{0, 1}));
    EXPECT_TRUE(Save().GetIDList_ItemValueStateData().empty());

    struct Hunt {
        int map;
        const char* key;
        int huntID;
        eMissionPointState state;
        int cost;
    };
    const Hunt hunts[] = {
        {0, "Mission_20_HuntArea", 20, eMissionPointState::Idle, 7},
        {0, "Mission_21_HuntArea", 21, eMissionPointState::Hide, 9},
        {1, "Mission_40_HuntArea", 40, eMissionPointState::Idle, 3},
    };
    for (const Hunt& hunt : hunts) {
        const MissionValueStateData* mission =
            Save().SaveData.MapValueStateDatas.Find(hunt.map)->MissionStateDatas.Find(hunt.key);
        ASSERT_NE(mission, nullptr) << hunt.key;
        // The ID inside the record must equal the key it is stored under.
        EXPECT_EQ(mission->ID, hunt.key);
        EXPECT_EQ(mission->HuntID, hunt.huntID);
        EXPECT_EQ(mission->WorkType, eWorkType::HuntArea);
        EXPECT_EQ(mission->State, hunt.state);
        EXPECT_EQ(mission->CostSta, hunt.cost);
        EXPECT_EQ(mission->TotalSec, -1);
        EXPECT_EQ(mission->CharID, -1);
    }
    // Counts the missions of island 0 alone; the one for hunting area 40 belongs to island 1.
    EXPECT_EQ(Save().Get_MissionValueStateDataIDList(0).size(), 2u);
}

TEST_F(SaveSeedingTest, LoadAddsOnlyTheMissionsOfNewHuntingAreas) {
    LoadNow("user-1");
    // Changes a seeded mission and saves it, so that a second load which rebuilt missions from the
    // layout would lose the Working state and the character.
    Save().Get_MissionValueStateData(0, "Mission_20_HuntArea").State = eMissionPointState::Working;
    Save().Get_MissionValueStateData(0, "Mission_20_HuntArea").CharID = 1;
    ASSERT_TRUE(Save().Save());

    IslandSeedLayout grown = SampleLayout();
    // Area 22 is the one entry the stored save has no mission for, so the next load should add its
    // mission behind the two existing ones.
    grown.HuntAreas.push_back({22, 1, 5});
    seeds->layouts[0] = grown;
    LoadNow("user-1");
    const MissionValueStateData& kept = Save().Get_MissionValueStateData(0, "Mission_20_HuntArea");
    EXPECT_EQ(kept.State, eMissionPointState::Working);
    EXPECT_EQ(kept.CharID, 1);
    EXPECT_EQ(
        Save().Get_MissionValueStateDataIDList(0),
        (std::vector<std::string>{"Mission_20_HuntArea", "Mission_21_HuntArea", "Mission_22_HuntArea"}));
    // The stored save is not new: it is not seeded again.
    EXPECT_EQ(Save().Get_PlayerInfoData().PlayerHeadList, (std::vector<int>{0, 1, 2}));
}

TEST_F(SaveSeedingTest, IslandsSeededBeforeTheirLayoutsGetTheirFirstRecordsOnceTheyLoad) {
    seeds->layouts.erase(0);
    LoadNow("user-1");
    ASSERT_TRUE(Save().SaveData.MapValueStateDatas.Find(0)->AreaStateDatas.empty());
    // False means that no island was seeded; the empty record of island 0 stays open for a later
    // try.
    EXPECT_FALSE(Save().SeedIslandsFromLayouts());  // still no layout

    seeds->layouts[0] = SampleLayout();
    EXPECT_TRUE(Save().SeedIslandsFromLayouts());
    const MapValueStateData& map = *Save().SaveData.MapValueStateDatas.Find(0);
    EXPECT_EQ(map.AreaStateDatas.Keys(), (std::vector<int>{1, 2, 4}));
    EXPECT_EQ(map.BuildingStateDatas.Keys(), (std::vector<int>{10, 11}));
    EXPECT_EQ(map.MissionStateDatas.size(), 2u);
    // Stored: a restart reads the seeded island.
    LoadNow("user-1");
    EXPECT_EQ(Save().SaveData.MapValueStateDatas.Find(0)->AreaStateDatas.Keys(), (std::vector<int>{1, 2, 4}));

    // An island with records is left as it is.
    Save().Get_AreaValueStateData(0, 2).State = eAreaState::Exploring;
    // The island now has records, so the call reports false and the Exploring state survives,
    // although a fresh seed would give area 2 ReadyExplore.
    EXPECT_FALSE(Save().SeedIslandsFromLayouts());
    EXPECT_EQ(Save().Get_AreaValueStateData(0, 2).State, eAreaState::Exploring);
}

TEST_F(SaveSeedingTest, ReplaceAddsNoHuntingMissions) {
    Save().Replace(SaveData{});
    // Uses Contains because the getter would create and seed the missing island, and the check
    // could then never see that it was absent.
    EXPECT_FALSE(Save().SaveData.MapValueStateDatas.Contains(0));
}

TEST_F(SaveSeedingTest, ExistingRecordsAreNotReseeded) {
    MapValueStateData& map = Save().Get_MapValueStateData(0);
    map.AreaStateDatas.Find(2)->State = eAreaState::Exploring;
    map.BuildingStateDatas.Find(10)->Level = 4;
    // Seeding left area 3 without a record, so this call creates one, in state Lock. Adding it
    // must not seed the island again, which would reset area 2 and put building 10 back to level
    // 1.
    Save().Get_AreaValueStateData(0, 3);
    EXPECT_EQ(Save().Get_AreaValueStateData(0, 2).State, eAreaState::Exploring);
    EXPECT_EQ(Save().Get_BuildingValueStateData(0, 10).Level, 4);
    EXPECT_EQ(Save().Get_AreaValueStateData(0, 3).State, eAreaState::Lock);
}

}  // namespace
