// The challenge adjusted to the assigned character: the weaker of the two attribute rates against their
// requirements (a requirement below 1 counts as far exceeded), the ability level it gives and the
// threshold that follows, and the success share the progress popup shows.
#include <gtest/gtest.h>

#include <vector>

#include "missions/challenges/MusicChallengeDataLocalManager.h"
#include "missions/challenges/MusicConditionData.h"
#include "tests/missions/MissionsFixture.h"

namespace missions_test {
namespace {

struct Sides {
    int condA;
    int condB;
    int valueA;
    int valueB;
};

TEST(AbilityAdjustmentTest, TheAbilityRateIsTheWeakerSideClampedTo200) {
    struct Case {
        Sides s;
        float rate;
    };
    const std::vector<Case> cases = {
        {{0, 0, 0, 0}, 200.0f},         // no requirement on either side
        {{-3, 0, 0, 0}, 200.0f},        // a negative requirement counts as none
        {{100, 0, 150, 0}, 50.0f},      // the other side has no requirement
        {{100, 100, 150, 300}, 50.0f},  // the weaker side
        {{100, 100, 300, 150}, 50.0f},  // either side
        {{100, 100, 100, 100}, 0.0f},   // exactly met
        {{100, 100, 50, 300}, -50.0f},  // short by half
        {{10, 10, 0, 0}, -100.0f},      // nothing of it
        {{10, 10, 100, 100}, 200.0f},   // 900 % over, clamped
        {{10, 10, -20, 100}, -200.0f},  // below -200, clamped
        {{3, 0, 4, 0}, 100.0f / 3.0f},  // in floating point
    };
    for (const Case& c : cases)
        EXPECT_NEAR(
            MusicChallengeDataLocalManager::GetAbilityRate(c.s.condA, c.s.condB, c.s.valueA, c.s.valueB),
            c.rate, 1e-4)
            << c.s.condA << "/" << c.s.valueA << " " << c.s.condB << "/" << c.s.valueB;
}

TEST(AbilityAdjustmentTest, TheSuccessShareFallsFromOneToZeroOverTwentyLevels) {
    struct Case {
        Sides s;
        int rare;
        float share;
    };
    const std::vector<Case> cases = {
        {{0, 0, 0, 0}, 0, 1.0f},            // rates 20: DiffLv -10
        {{100, 100, 100, 100}, 0, 0.5f},    // DiffLv 10
        {{100, 100, 100, 100}, 10, 0.0f},   // DiffLv 20
        {{100, 100, 100, 100}, -10, 1.0f},  // DiffLv 0: d = 0 gives 1
        {{100, 100, 120, 500}, 0, 0.6f},    // the weaker side: rate 2
        {{100, 100, 50, 100}, 0, 0.25f},    // rate -5
        {{100, 100, 0, 100}, 0, 0.0f},      // rate -10: DiffLv 20
        {{100, 100, -100, 100}, 0, 0.0f},   // rate -20 (clamped), d 1.5 capped at 1
        {{100, 100, 400, 900}, 5, 1.0f},    // rates 30 (80 clamped): DiffLv -15
        {{100, 0, 900, 0}, 25, 0.25f},      // 30 against the free side's 20: DiffLv 15
        {{3, 3, 4, 4}, 0, 1.0f - (10.0f - 10.0f / 3.0f) / 20.0f},
    };
    for (const Case& c : cases)
        EXPECT_NEAR(MusicChallengeDataLocalManager::CheckAbilityRate(c.s.condA, c.s.condB, c.s.valueA,
                                                                     c.s.valueB, c.rare),
                    c.share, 1e-5)
            << c.s.condA << "/" << c.s.valueA << " " << c.s.condB << "/" << c.s.valueB << " rare " << c.rare;
}

class AbilityAdjustmentFixture : public MissionsFixture {};

TEST_F(AbilityAdjustmentFixture, TheSuccessShareLogsTheMostEachSideCanAskAndTheLevel) {
    MusicChallengeDataLocalManager::CheckAbilityRate(100, 0, 100, 0, 2);
    EXPECT_TRUE(Log().Contains(engine::LogLevel::Message, "MaxRateAbilityA: 220"));
    EXPECT_TRUE(Log().Contains(engine::LogLevel::Message, "MaxRateAbilityB: 0"));
    EXPECT_TRUE(Log().Contains(engine::LogLevel::Message, "/20"));
}

TEST_F(AbilityAdjustmentFixture, TheAbilityLevelMovesTheThresholdOfTheChallengeSetUp) {
    // Rare 2, Perfect-or-better share: index 12 (84) before any adjustment.
    MusicChallengeDataLocalManager::ChallengeDataSet(MusicChallengeData{1, 2, 2, 1});
    ASSERT_TRUE(MusicChallengeDataLocalManager::ChallengeData().has_value());
    EXPECT_EQ(MusicChallengeDataLocalManager::ChallengeData()->Cond.CondValue1, 84);
    struct Case {
        Sides s;
        int abilityLv;
        int condType;
        int threshold;
    };
    const std::vector<Case> cases = {
        {{100, 100, 150, 150}, 5, 5, 70},  // index 7
        {{100, 100, 159, 300}, 5, 5, 70},  // 59 % truncates to 5
        {{100, 100, 100, 100}, 0, 5, 84},  // graded again from the record: index 12
        {{100, 100, 45, 200}, -5, 5, 94},  // -55 % truncates toward zero: index 17
        {{10, 10, 0, 0}, -10, 5, 100},     // index 22 clamped to 20
        {{0, 0, 0, 0}, 20, 2, MusicConditionData::AutoScoreCond[0]},          // index 0: a score condition
        {{100, 100, 100, 100}, 0, 2, MusicConditionData::AutoScoreCond[12]},  // and it stays one
    };
    for (const Case& c : cases) {
        MusicChallengeDataLocalManager::ChallengeCondAdjust(c.s.condA, c.s.condB, c.s.valueA, c.s.valueB);
        const MusicConditionData& cond = MusicChallengeDataLocalManager::ChallengeData()->Cond;
        EXPECT_EQ(MusicChallengeDataLocalManager::AbilityLv(), c.abilityLv)
            << c.s.valueA << " " << c.s.valueB;
        EXPECT_EQ(cond.CondType, c.condType) << c.s.valueA << " " << c.s.valueB;
        EXPECT_EQ(cond.CondValue1, c.threshold) << c.s.valueA << " " << c.s.valueB;
    }
    EXPECT_TRUE(Log().Contains(engine::LogLevel::Message, "RateA:"));
    EXPECT_TRUE(Log().Contains(engine::LogLevel::Message, "AbilityLv:"));
}

TEST_F(AbilityAdjustmentFixture, WithoutAChallengeTheAdjustmentOnlyKeepsTheLevel) {
    MusicChallengeDataLocalManager::Clear();
    MusicChallengeDataLocalManager::ChallengeCondAdjust(100, 100, 130, 130);
    EXPECT_EQ(MusicChallengeDataLocalManager::AbilityLv(), 3);
    EXPECT_FALSE(MusicChallengeDataLocalManager::ChallengeData().has_value());
}

}  // namespace
}  // namespace missions_test
