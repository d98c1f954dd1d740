// The search-point draws that the hunts and the mission points share, with each family's numbers: the
// combine value, the reward count, and the lookout level a special point's roll reads.
#include <gtest/gtest.h>

#include "engine/base/Random.h"
#include "missions/hunts/HuntAreaManagerBase.h"
#include "missions/points/MissionPointSystem.h"
#include "missions/points/SearchPointDraw.h"
#include "tests/missions/MissionsFixture.h"

namespace missions_test {
namespace {

// Runs one draw class with different sets of numbers: those of the hunts, those of the mission
// points, and a made-up set whose lookout function notes which map it was asked for. That note
// lives in a variable outside the tests and is reset for each seed, so a call can be told from no
// call.
class SearchPointDrawTest : public MissionsFixture {};

TEST_F(SearchPointDrawTest, EachFamilysNumbersGiveItsCombineValueAndRewardCount) {
    struct Case {
        const char* family;
        const SearchPointDraw& draw;
        int combineOfLevel3Lookout2;
        int countOfADrawnTwo;
    };
    const Case cases[] = {
        {"hunts", HuntAreaManagerBase::Draw(), 200, 2},
        {"mission points", MissionPointSystem::Draw(), 150, 4},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(c.draw.CombineValue(3, 2), c.combineOfLevel3Lookout2) << c.family;
        std::vector<ItemValueStateData> items;
        // The least and greatest count are both 2 and the chance is 100 percent, so only the
        // family's multiplier shows: 2 x 1 = 2 for the hunts, 2 x 2 = 4 for the mission points.
        ASSERT_TRUE(c.draw.IsAddReward(200013, 100.0f, 2, 2, items)) << c.family;
        EXPECT_EQ(items, (std::vector<ItemValueStateData>{{200013, c.countOfADrawnTwo}})) << c.family;
    }
}

// Holds -1 as long as no lookout level was asked for.
int lookoutAsked = -1;

int LookoutOf(int mapID) {
    lookoutAsked = mapID;
    return 0;
}

TEST_F(SearchPointDrawTest, ASpecialChallengeReadsTheLookoutLevelOfItsNumbers) {
    const SearchPointDraw draw({.MapLevelAdd = 0,
                                .BuildingLookoutLevelAdd = 0,
                                .BaseCombineValue = 1000,
                                .RewardCountMultiplier = 1,
                                .Owner = "test",
                                .LookoutLevel = LookoutOf});
    const HuntAreaSetting& hunt = *IslandRecords::Layout(Map)->HuntAreaSetting.Find(StartHunt);
    bool challenged = false;
    // The loop ends at the first seed that gives a challenge; the seeds before it show that a
    // choice event does not ask for the lookout level.
    for (int seed = 1; seed <= 40 && !challenged; ++seed) {
        engine::Random::InitState(static_cast<uint32_t>(seed));
        lookoutAsked = -1;
        MissionValueStateData m("x");
        draw.MathSPPoint(hunt, Map, m);
        challenged = m.SPPointData.has_value();
        EXPECT_EQ(lookoutAsked, challenged ? Map : -1) << "seed " << seed;
    }
    EXPECT_TRUE(challenged);
}

}  // namespace
}  // namespace missions_test
