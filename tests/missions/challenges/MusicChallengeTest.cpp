// The song challenges: the condition modes, the threshold grading of every kind over its table, the
// ability adjustment, the judging of the eight condition kinds, the difficulty kept within the charts
// that exist, the factories and the white-stone bonus.
#include <gtest/gtest.h>

#include <set>

#include "engine/base/Random.h"
#include "missions/challenges/MusicChallengeDataLocalManager.h"
#include "missions/challenges/MusicChallengeDataManager.h"
#include "missions/challenges/MusicConditionData.h"
#include "rhythm/MusicScore.h"

namespace {

// Builds a condition from its mode alone and grades it once, so a test can read the resulting kind
// and threshold directly. The table index behind the result is rare + 10 - abilityLv: rare 2 with
// ability 5 reads index 7.
MusicConditionData Graded(int condMode, int rare, int abilityLv) {
    MusicConditionData cond(1, condMode);
    cond.CondValue1Adjust(rare, abilityLv);
    return cond;
}

TEST(MusicChallengeTest, EveryKindIsGradedFromItsTableAtTheThresholdIndex) {
    for (int i = 0; i < MusicConditionData::TableSize; ++i) {
        SCOPED_TRACE(i);
        const int rare = i - 10;  // index = rare + 10 with ability 0
        const size_t at = static_cast<size_t>(i);
        EXPECT_EQ(Graded(0, rare, 0).CondValue1, MusicConditionData::AutoRankCond[at]);
        EXPECT_EQ(Graded(1, rare, 0).CondValue1, MusicConditionData::AutoScoreCond[at]);
        EXPECT_EQ(Graded(4, rare, 0).CondValue1, MusicConditionData::AutoGoodCond[at]);
        EXPECT_EQ(Graded(5, rare, 0).CondValue1, MusicConditionData::AutoMissCond[at]);
        // Mode 2 can change its own kind while it is graded, so the whole condition is kept here
        // and not only its threshold.
        const MusicConditionData perfect = Graded(2, rare, 0);
        // Up to index 5 the count of Perfects gives way to a score, so its threshold must come
        // from the score table. Great and combo are compared only above that index.
        if (i <= 5) {
            EXPECT_EQ(perfect.CondType, 2) << "a low index becomes a score condition";
            EXPECT_EQ(perfect.CondValue1, MusicConditionData::AutoScoreCond[at]);
        } else {
            EXPECT_EQ(perfect.CondValue1, MusicConditionData::AutoPerfectCond[at]);
            EXPECT_EQ(Graded(3, rare, 0).CondValue1, MusicConditionData::AutoGreatCond[at]);
            EXPECT_EQ(Graded(6, rare, 0).CondValue1, MusicConditionData::AutoComboCond[at]);
        }
        // The kind is overwritten after construction so that the grading works on a count of kind
        // 3. Its threshold comes from a formula, not a table: index 0 asks for 50 and index 12 for
        // 650.
        MusicConditionData counts(1, 1, -1, 2, -1);
        counts.CondType = 3;
        counts.CondValue1Adjust(rare, 0);
        EXPECT_EQ(counts.CondValue1, (i + 1) * 50);
        // An upper limit has to shrink as the index rises: 80 at index 0, 32 at index 12 and 0 at
        // index 20.
        MusicConditionData atMost(1, 4, -1, 3, -1);
        atMost.CondValue1Adjust(rare, 0);
        EXPECT_EQ(atMost.CondValue1, 80 - 4 * i);
    }
}

TEST(MusicChallengeTest, TheAdjustmentMovesTheIndexAndAScoreConditionStaysOne) {
    EXPECT_EQ(Graded(2, 2, 0).CondValue1, 84) << "index 12";
    EXPECT_EQ(Graded(2, 2, 5).CondValue1, 70) << "index 7";
    // Index 1 + 10 - 6 = 5 is the last one that still turns into a score, which is why a combo
    // mode ends up with 825000 points as its threshold.
    MusicConditionData combo = Graded(6, 1, 6);
    EXPECT_EQ(combo.CondType, 2);
    EXPECT_EQ(combo.CondValue1, 825000);
    // Grading the same object again with ability -10 moves it to the top of the table, where a
    // fresh combo condition would stay a combo. The kind from the first grading decides, so it is
    // not turned back.
    combo.CondValue1Adjust(1, -10);
    EXPECT_EQ(combo.CondType, 2) << "a score condition stays one";
    // 15 + 10 = 25 lies past the end of the table. The index is held at 20 instead of reading
    // beyond the array.
    EXPECT_EQ(Graded(0, 15, 0).CondValue1, 8) << "clamped to index 20";
    EXPECT_EQ(Graded(5, 15, 0).CondValue1, 0);
}

TEST(MusicChallengeTest, TheEightKindsJudgeAPlay) {
    MusicScore score;
    // The four counts below add up to this total of 10 notes, so each note is worth ten percent:
    // 80 % are Perfect or better and 10 % are Miss.
    score.SetNoteTotal(10);
    score.Perfect_P = 6;
    score.Perfect = 2;
    score.Great = 1;
    score.Miss = 1;
    score.MaxCombo = 8;
    struct Case {
        MusicConditionData cond;
        bool passes;
    };
    // Each row holds a condition and its verdict, mostly in pairs on both sides of a limit. Kind 3
    // with 3 as its fourth value counts Great or better: 6 + 2 + 1 = 9, so 9 passes and 10 fails.
    // Kind 5 compares 80 %, so 80 passes and 81 fails. Limits are inclusive, and the kinds 7 and 9
    // fail.
    const std::vector<Case> cases = {
        {{1, 0, 0, 0, -1}, true},   {{1, 1, 0, 0, -1}, true},   {{1, 1, 8, 0, -1}, false},
        {{1, 2, 1, 0, -1}, true},   {{1, 3, 8, 0, -1}, true},   {{1, 3, 9, 3, -1}, true},
        {{1, 3, 10, 3, -1}, false}, {{1, 4, 1, 1, -1}, true},   {{1, 4, 1, 3, -1}, false},
        {{1, 5, 80, 4, -1}, true},  {{1, 5, 81, 4, -1}, false}, {{1, 6, 10, 1, -1}, true},
        {{1, 6, 9, 2, -1}, false},  {{1, 7, 0, 0, -1}, false},  {{1, 9, 0, 0, -1}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("kind " + std::to_string(c.cond.CondType) + " value " +
                     std::to_string(c.cond.CondValue1));
        EXPECT_EQ(MusicChallengeDataLocalManager::CheckConditionResult(c.cond, score), c.passes);
    }
    // A requirement of 0 % would be met by any share, yet with no notes there is no share to
    // compute, and the verdict must be a failure.
    MusicScore none;
    EXPECT_FALSE(MusicChallengeDataLocalManager::CheckConditionResult({1, 5, 0, 4, -1}, none))
        << "no judged note fails a percentage";
}

TEST(MusicChallengeTest, TheDifficultyIsAlwaysAChartThatExists) {
    // Modes 6 and 9 lie above the highest chart and come down to 5. From 10 on the last digit
    // counts, as in 13 giving 3, and a last digit of 0 comes up to 1.
    const std::vector<std::pair<int, int>> cases = {{1, 1},  {5, 5},  {6, 5},  {9, 5},
                                                    {10, 1}, {13, 3}, {20, 1}, {25, 5}};
    for (const auto& [mode, difficulty] : cases)
        EXPECT_EQ(MusicChallengeDataLocalManager::DifficultyOf(mode), difficulty) << mode;
    // The choose mode follows the range the difficulty mode lies in: 0 on its own, then 9, 10 and
    // 20 give 1, 2 and 3.
    EXPECT_EQ(MusicChallengeDataLocalManager::DiffChooseModeOf(0), 0);
    EXPECT_EQ(MusicChallengeDataLocalManager::DiffChooseModeOf(9), 1);
    EXPECT_EQ(MusicChallengeDataLocalManager::DiffChooseModeOf(10), 2);
    EXPECT_EQ(MusicChallengeDataLocalManager::DiffChooseModeOf(20), 3);
}

TEST(MusicChallengeTest, TheFactoriesAndTheWhiteStoneBonus) {
    // A fixed seed makes the 300 draws repeatable, so the comparison of the drawn modes below
    // cannot pass on one run and fail on the next.
    engine::Random::InitState(3);
    std::set<int> modes;
    SearchPointData row;
    row.Rare = 2;
    for (int i = 0; i < 300; ++i) {
        const MusicChallengeData hunt = MusicChallengeDataManager::CreationChallengeData_Hunt(row, 7);
        EXPECT_EQ(hunt.Rare, 2);
        EXPECT_EQ(hunt.DiffMode, 0);
        modes.insert(hunt.CondMode);
    }
    // Comparing whole sets checks both directions: each of the four modes turned up at least once,
    // and no other mode did.
    EXPECT_EQ(modes, (std::set<int>{1, 2, 3, 5}));
    GameTaskData task;
    // The lists run in parallel, and one index picks the song, mode, rarity and difficulty of one
    // challenge. Index 1 therefore yields song 6, rarity 3, mode 2 and difficulty 13.
    task.Pointidlist = {1, 2};
    task.Songlist = {5, 6};
    task.Condmodelist = {-1, 2};
    task.Rarelist = {1, 3};
    task.Conddifflist = {2, 13};
    const auto second = MusicChallengeDataManager::CreationChallengeData_Task(task, 1);
    ASSERT_TRUE(second.has_value());
    EXPECT_EQ(*second, (MusicChallengeData{6, 3, 2, 13}));
    // Entry 0 has -1 as its mode, so no exact mode is expected, only that it is not 4.
    EXPECT_NE(MusicChallengeDataManager::CreationChallengeData_Task(task, 0)->CondMode, 4);
    EXPECT_FALSE(MusicChallengeDataManager::CreationChallengeData_Task(task, 2).has_value());
    // With one song left, index 1 is still valid in the other lists, but a challenge needs its
    // entry in each of them, so nothing is returned.
    task.Songlist = {5};
    EXPECT_FALSE(MusicChallengeDataManager::CreationChallengeData_Task(task, 1).has_value())
        << "a short list";
    EXPECT_EQ(MusicChallengeDataManager::GetRewardValue(-1), 3);
    EXPECT_EQ(MusicChallengeDataManager::GetRewardValue(0), 5);
    EXPECT_EQ(MusicChallengeDataManager::GetRewardValue(20), 30);
}

}  // namespace
