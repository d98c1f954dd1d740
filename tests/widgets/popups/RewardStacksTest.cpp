// The reward popups show a list of rewards with an item given several times once, its counts summed
// where it first comes; what a reward's count names (a song, an avatar) stays a row of its own.
#include "widgets/popups/RewardStacks.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "tests/widgets/popups/PopupTestFixture.h"
#include "widgets/popups/PopupUI_ItemAward.h"
#include "widgets/popups/PopupUI_Reward.h"
#include "widgets/popups/PopupUI_RewardMissionFinish.h"

namespace popups_test {
namespace {

using Stacks = std::vector<ItemValueStateData>;

// Wood given twice and gold once, then two songs: the wood summed in its first place, each song kept.
const Stacks kGiven = {{200001, 2}, {100000, 50}, {200001, 3}, {4, 12}, {4, 13}};
const Stacks kShown = {{200001, 5}, {100000, 50}, {4, 12}, {4, 13}};

TEST(RewardStacksTest, RepeatedItemsAreSummedWhereTheyFirstComeAndWhatACountNamesIsKept) {
    struct Case {
        const char* name;
        Stacks given;
        Stacks shown;
    };
    const std::vector<Case> cases = {
        {"nothing", {}, {}},
        {"each once", {{100001, 50}, {200001, 3}}, {{100001, 50}, {200001, 3}}},
        {"an item and island experience twice",
         {{1, 20}, {200001, 1}, {1, 5}, {200001, 1}, {2, 10}},
         {{1, 25}, {200001, 2}, {2, 10}}},
        {"items and songs", kGiven, kShown},
        {"the same avatar twice, two characters",
         {{3, 7}, {3, 7}, {9, 1}, {9, 2}},
         {{3, 7}, {3, 7}, {9, 1}, {9, 2}}},
        {"a chart and a story step",
         {{5, 12}, {5, 12}, {10, 3}, {10, 4}},
         {{5, 12}, {5, 12}, {10, 3}, {10, 4}}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(RewardStacks::Shown(c.given), c.shown) << c.name;
}

class RewardPopupStacksTest : public PopupTestFixture {
protected:
    template <typename Row>
    static Stacks Of(const std::vector<engine::ObjRef<Row>>& rows) {
        Stacks stacks;
        for (const engine::ObjRef<Row>& row : rows) {
            if (row && row->GetGameObject().ActiveSelf() && row->ItemID() > 0)
                stacks.push_back({row->ItemID(), row->ItemCount()});
        }
        return stacks;
    }
};

// Each reward popup that lists rewards shows them so: the reward list, the campfire order's award
// and a mission point's work result.
TEST_F(RewardPopupStacksTest, EveryRewardListPopupShowsTheSums) {
    auto* reward = Popup<PopupUI_Reward>();
    reward->ShowReward(kGiven, nullptr);
    StepSeconds(0.3);
    EXPECT_EQ(reward->RewardList, kShown);
    EXPECT_EQ(Of(reward->ElementMissionAward3s), kShown) << "the reward list";

    auto* award = Popup<PopupUI_ItemAward>();
    award->Show(kGiven);
    StepSeconds(0.3);
    EXPECT_EQ(Of(award->ElementMissionAwards), kShown) << "the item award";

    auto* result = Popup<PopupUI_RewardMissionFinish>();
    MissionValueStateData mission("m1");
    mission.CharID = 1;
    mission.Reward = kGiven;
    result->Show_MissionPoint(mission, CharacterAddExpResult{}, nullptr);
    StepSeconds(0.3);
    EXPECT_EQ(Of(result->ElementMissionAward3s), kShown) << "the work result";
}

}  // namespace
}  // namespace popups_test
