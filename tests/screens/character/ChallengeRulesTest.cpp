/*
 * Checks the rules behind challenges as plain calculations: the chance of success, the conditions
 * a mission's last point sets, the play and finish controls, and the choice of chart difficulty.
 * Most cases are tables of inputs and expected results that need no popup. The test of the
 * conditions uses the character fixture, because ChallengeOdds::Math reads a character's
 * attributes from a live save.
 */
#include <gtest/gtest.h>

#include <set>

#include "data/tables/manager/TableManager.h"
#include "missions/challenges/ChallengeOdds.h"
#include "player/character/CharacterManager.h"
#include "screens/character/ChallengeDifficulty.h"
#include "screens/character/ProgressControls.h"
#include "tests/screens/character/CharacterScreensFixture.h"

namespace character_test {
namespace {

TEST(ChallengeOddsTest, TheChanceFollowsTheWeakerMarginAgainstTheRarity) {
    struct Case {
        int condA, condB, valueA, valueB, rare;
        float chance;
    };
    // The numbers fit a straight line: at condition 40 and rarity 1, a value of 44 gives 0.5 and
    // 20 gives 0.2, so a point is worth 0.3 / 24 = 0.0125, held between 0 and 1. In the case 80/30
    // against 40/30, A is 40 ahead and B is level, and the chance of 0.5 comes from B, the weaker
    // one. With both conditions 0 the chance is 1, even at rarity 7.
    for (const Case& c :
         {Case{40, 0, 44, 0, 1, 0.5f}, Case{40, 0, 20, 0, 1, 0.2f}, Case{40, 0, 200, 0, 1, 1.0f},
          Case{40, 0, 0, 0, 1, 0.0f}, Case{40, 30, 80, 30, 0, 0.5f}, Case{0, 0, 0, 0, 7, 1.0f}}) {
        EXPECT_NEAR(ChallengeOdds::CheckAbilityRate(c.condA, c.condB, c.valueA, c.valueB, c.rare), c.chance,
                    1e-5f)
            << c.condA << "/" << c.condB << " against " << c.valueA << "/" << c.valueB << " rare " << c.rare;
    }
    // The three ticks lie 20 points apart around 44, the value that gives an even chance in the
    // first case above.
    EXPECT_EQ(ChallengeOdds::Tick(0, 40, 1), 24);
    EXPECT_EQ(ChallengeOdds::Tick(1, 40, 1), 44);
    EXPECT_EQ(ChallengeOdds::Tick(2, 40, 1), 64);
    // A chance of 0.5 puts the head at the centre and 1.0 puts it at 200. A straight line through
    // both would send -1.0 to -600, so the expected -200 shows that the position is limited.
    EXPECT_FLOAT_EQ(ChallengeOdds::HeadX(0.5f), 0.0f);
    EXPECT_FLOAT_EQ(ChallengeOdds::HeadX(-1.0f), -200.0f);
    EXPECT_FLOAT_EQ(ChallengeOdds::HeadX(1.0f), 200.0f);
    // The fast pass needs a certain success, so 0.99 is not enough. The hard tip appears at 0.2
    // and is already gone at 0.25.
    EXPECT_TRUE(ChallengeOdds::FastPass(1.0f));
    EXPECT_FALSE(ChallengeOdds::FastPass(0.99f));
    EXPECT_TRUE(ChallengeOdds::HardTip(0.2f));
    EXPECT_FALSE(ChallengeOdds::HardTip(0.25f));
}

using ChallengeConditionsTest = CharacterScreensFixture;

TEST_F(ChallengeConditionsTest, TheLastPointOfAMissionRaisesItsConditionsAndTheCharacterShowsItsWorkValues) {
    SearchPointData point;
    point.Attribute1 = 1;
    point.Attribute1_Value = 20;
    point.Attribute2 = 2;
    point.Attribute2_Value = 12;
    point.Rare = 2;
    // The last argument is the raise that a mission puts on its last point; 0 leaves both
    // conditions as the point states them.
    const ChallengeOdds::Conditions plain = ChallengeOdds::Math(point, 0, 0);
    EXPECT_EQ(plain.CondA, 20) << "no effects on a character without work";
    EXPECT_EQ(plain.CondB, 12);
    EXPECT_EQ(plain.ValueA, CharacterManager::GetAttribute_AllEffect(
                                0, 0, -1, eCharacterAttributeType::Strength, eWorkType::None));
    // A takes the raise itself, 25. B takes 25 * 0.7 = 17.5, cut to 17, and does so because its
    // own value of 12 is above 10.
    const ChallengeOdds::Conditions raised = ChallengeOdds::Math(point, 0, 25);
    EXPECT_EQ(raised.CondA, 25);
    EXPECT_EQ(raised.CondB, 17) << "B becomes 70 % of the raise";
    point.Attribute2_Value = 9;
    EXPECT_EQ(ChallengeOdds::Math(point, 0, 25).CondB, 9) << "a B of 10 or less stays";
    // Both limits exclude 10 itself: a raise of 10 is dropped, so A keeps its 20.
    EXPECT_EQ(ChallengeOdds::Math(point, 0, 10).CondA, 20) << "a raise of 10 or less is not used";
}

TEST(ProgressControlsTest, ThePlayAndFinishControlsFollowTheModeAndTheWorkState) {
    struct Case {
        int mode, argument;
        bool playShown, playEnabled;
        float alpha;
        bool finishShown;
    };
    // Argument -1 enables play in mode 0, argument 0 shows it disabled, and argument 1 swaps it
    // for finish. In mode 1 play stays hidden, and argument 1 alone brings up finish.
    for (const Case& c : {Case{0, -1, true, true, 1.0f, false}, Case{0, 0, true, false, 0.5f, false},
                          Case{0, 1, false, false, 0.5f, true}, Case{1, -1, false, false, 0.5f, false},
                          Case{1, 0, false, false, 0.5f, false}, Case{1, 1, false, false, 0.5f, true}}) {
        // The alpha starts at 0.5, so the first case, which expects 1.0, is the one that needs For
        // to write it.
        ProgressControls controls{true, true, 0.5f, false};
        ASSERT_TRUE(ProgressControls::For(c.mode, c.argument, controls)) << c.mode << " " << c.argument;
        EXPECT_EQ(controls.PlayShown, c.playShown) << c.mode << " " << c.argument;
        EXPECT_EQ(controls.PlayEnabled, c.playEnabled) << c.mode << " " << c.argument;
        EXPECT_FLOAT_EQ(controls.PlayAlpha, c.alpha) << c.mode << " " << c.argument;
        EXPECT_EQ(controls.FinishShown, c.finishShown) << c.mode << " " << c.argument;
    }
    // A mode or an argument outside the table makes For return false. The caller's controls must
    // then keep their values, so a caller can ignore the result without losing its state.
    ProgressControls untouched{true, true, 1.0f, true};
    EXPECT_FALSE(ProgressControls::For(0, 2, untouched));
    EXPECT_FALSE(ProgressControls::For(2, 1, untouched));
    EXPECT_TRUE(untouched.PlayShown && untouched.FinishShown);
}

// The setting is a wider number than the mode: 3 means mode 1, 12 means mode 2 and 23 means mode
// 3. The tests below pass the mode, not the stored setting.
TEST(ChallengeDifficultyTest, TheStoredSettingNamesTheMode) {
    EXPECT_EQ(ChallengeDifficulty::ModeOf(0), 0);
    EXPECT_EQ(ChallengeDifficulty::ModeOf(3), 1);
    EXPECT_EQ(ChallengeDifficulty::ModeOf(12), 2);
    EXPECT_EQ(ChallengeDifficulty::ModeOf(23), 3);
}

TEST(ChallengeDifficultyTest,
     TheControlShowsWhenAnotherChartMayBeChosenAndCyclesPlayableChartsWrappingToTheLowest) {
    // Charts 1 to 4 exist; 3 is locked (visible, not open, not playable).
    const std::set<int> open{1, 2, 4};
    // The second rule says which charts are visible, and chart 3 passes that one alone. The rules
    // refer to the local set, so it must live as long as they are used.
    ChallengeDifficulty::Charts charts{[&](int d) { return open.contains(d); }, [](int d) { return d <= 4; },
                                       [&](int d) { return open.contains(d); }};
    EXPECT_FALSE(ChallengeDifficulty::SetEnabled(1, 2, charts)) << "a fixed difficulty has no control";
    EXPECT_TRUE(ChallengeDifficulty::SetEnabled(0, 2, charts));
    // In mode 2 a harder chart must be available, and chart 4 is the top one. Mode 3 also accepts
    // a lower chart, so the same chart 4 keeps its control there.
    EXPECT_FALSE(ChallengeDifficulty::SetEnabled(2, 4, charts)) << "nothing harder than 4 is open";
    EXPECT_TRUE(ChallengeDifficulty::SetEnabled(3, 4, charts)) << "free: a lower visible chart";
    EXPECT_FALSE(ChallengeDifficulty::SetEnabled(
        3, 1,
        ChallengeDifficulty::Charts{[](int) { return false; }, [](int) { return false; },
                                    [](int) { return false; }}));
    // Minimum 2: 2 → 4 (3 is skipped) → back to 2.
    EXPECT_EQ(ChallengeDifficulty::Next(2, 2, 2, charts), 4);
    // After the mode come the current chart and the minimum. Mode 2 wraps to the minimum of 2,
    // while mode 3 ignores it and wraps to chart 1.
    EXPECT_EQ(ChallengeDifficulty::Next(2, 4, 2, charts), 2);
    // Free: 4 → 1 (wrap to the lowest, 1), 1 → 2.
    EXPECT_EQ(ChallengeDifficulty::Next(3, 4, 2, charts), 1);
    EXPECT_EQ(ChallengeDifficulty::Next(3, 1, 2, charts), 2);
    EXPECT_EQ(ChallengeDifficulty::Next(1, 3, 3, charts), 3) << "a fixed difficulty never moves";
}

}  // namespace
}  // namespace character_test
