/*
 * Drives one condition panel with hand-set scores and checks the margin left, the rate, the text
 * and the clear and fail images. Most tests put a condition straight into the panel's data, change
 * a counter of a MusicScore and call ProgressUpdate, which works the panel's values out from that
 * score. The score is built with the chart's note total, and its counters are set to absolute
 * values, so one object can go through several steps. A margin of 0 has not failed yet; failure
 * starts below it.
 */
#include <gtest/gtest.h>

#include "rhythm/GroupConditionRateGame.h"
#include "rhythm/MusicScore.h"
#include "tests/rhythm/RhythmFixture.h"
#include "ui/flow/FlowLayout.h"

namespace rhythm_test {
namespace {

class ConditionPanelTest : public RhythmFixture {
protected:
    void SetUp() override {
        RhythmFixture::SetUp();
        panel = &GroupConditionRateGame::Build(FlowLayout::Canvas("Panel", 0));
    }
    // Writes the data field directly, without SetData, so what the panel shows belongs to the
    // earlier condition until the next ProgressUpdate.
    void Set(int type, int value1, int value2 = 0) { panel->data = MusicConditionData{type, value1, value2}; }
    bool Failed() const { return panel->IsFailed(); }
    bool ClearShown() const { return panel->ImageClear->GetGameObject().ActiveSelf(); }
    GroupConditionRateGame* panel = nullptr;
};

TEST_F(ConditionPanelTest, AtLeastACountOfPerfectNotesOnAFiveHundredNoteChart) {
    // With 500 notes and 100 needed, 400 may be lost. The expected rates fit the margin left
    // divided by the notes lost, capped at 1: 200 lost gives 200/200 = 1, 300 lost gives 100/300 =
    // 1/3, and 400 lost gives 0.
    Set(3, 100, 4);
    MusicScore score(500);
    panel->ProgressUpdate(score);
    EXPECT_FLOAT_EQ(panel->SafeValue, 400.0f);
    EXPECT_FLOAT_EQ(panel->ReverseRate, 1.0f);
    score.Great = 200;
    panel->ProgressUpdate(score);
    EXPECT_FLOAT_EQ(panel->ReverseRate, 1.0f);
    score.Great = 300;
    panel->ProgressUpdate(score);
    EXPECT_NEAR(panel->ReverseRate, 1.0f / 3.0f, 1e-6);
    score.Great = 400;
    panel->ProgressUpdate(score);
    EXPECT_FLOAT_EQ(panel->ReverseRate, 0.0f);
    EXPECT_FALSE(Failed());
    // One note more takes the margin from 0 to -1, the first value that counts as failed.
    score.Great = 401;
    panel->ProgressUpdate(score);
    EXPECT_TRUE(Failed());
    EXPECT_EQ(panel->TextNowPoint->GetText(), "Failed");
    EXPECT_TRUE(panel->ImageFail->GetGameObject().ActiveSelf());
}

TEST_F(ConditionPanelTest, AtMostThreeMissesCountsDownAndFailsAtTheFourth) {
    Set(4, 3, 1);
    MusicScore score(100);
    // Each row holds the miss count, the margin 3 - miss, and the two states. At 3 misses neither
    // state holds: the clear image is gone, but the condition is not yet failed.
    const struct {
        int miss;
        float safe;
        bool clear;
        bool failed;
    } steps[] = {{0, 3, true, false},
                 {1, 2, true, false},
                 {2, 1, true, false},
                 {3, 0, false, false},
                 {4, -1, false, true}};
    for (const auto& step : steps) {
        score.Miss = step.miss;
        panel->ProgressUpdate(score);
        EXPECT_FLOAT_EQ(panel->SafeValue, step.safe);
        EXPECT_EQ(ClearShown(), step.clear) << step.miss;
        EXPECT_EQ(Failed(), step.failed);
    }
    // At most 0 misses: never clear, failure at the first miss.
    Set(4, 0, 1);
    score.Miss = 0;
    panel->ProgressUpdate(score);
    EXPECT_FALSE(ClearShown());
    score.Miss = 1;
    panel->ProgressUpdate(score);
    EXPECT_TRUE(Failed());
}

TEST_F(ConditionPanelTest, ScoreAndRankConditions) {
    // The margin is what can still be lost from 1,000,000: 1,000,000 - 900,000 = 100,000. With 100
    // notes a miss costs 10,000, so 11 misses exceed it by 10,000.
    Set(2, 900000);
    MusicScore score(100);
    panel->ProgressUpdate(score);
    EXPECT_FLOAT_EQ(panel->SafeValue, 100000.0f);
    EXPECT_FLOAT_EQ(panel->ReverseRate, 1.0f);
    EXPECT_EQ(panel->TextNowPoint->GetText(), "+100000");
    score.Miss = 11;  // 110,000 lost
    panel->ProgressUpdate(score);
    EXPECT_EQ(panel->TextNowPoint->GetText(), "Failed");

    // Rank 8 needs 1,000,000: full until anything is lost, then at once failed.
    Set(1, 8);
    MusicScore clean(100);
    // Ten Perfect_P notes cost nothing, so the margin is still whole; the single Great below is
    // the first loss.
    clean.Perfect_P = 10;
    panel->ProgressUpdate(clean);
    EXPECT_FLOAT_EQ(panel->ReverseRate, 1.0f);
    EXPECT_FALSE(Failed());
    clean.Great = 1;
    panel->ProgressUpdate(clean);
    EXPECT_TRUE(Failed());
    EXPECT_FLOAT_EQ(panel->ReverseRate, -1.0f);
}

TEST_F(ConditionPanelTest, PercentagesPrintTwoDecimalsAndAChartWithoutNotesNeverFails) {
    // One of 8 notes is a Great, so at best 7/8 = 87.5 % can still be reached, which is 37.5 above
    // the 50 asked for.
    Set(5, 50, 5);
    MusicScore score(8);
    score.Perfect_P = 1;
    score.Great = 1;
    panel->ProgressUpdate(score);
    EXPECT_FLOAT_EQ(panel->SafeValue, 37.5f);
    EXPECT_EQ(panel->TextNowPoint->GetText(), "+37.50%");
    // Kinds 5 and 6 with a note total of 0 show 0 % and do not fail.
    MusicScore empty;
    panel->ProgressUpdate(empty);
    EXPECT_FALSE(Failed());
    EXPECT_FLOAT_EQ(panel->NowValue, 0.0f);
    Set(6, 10, 1);
    panel->ProgressUpdate(empty);
    EXPECT_FALSE(Failed());
    EXPECT_FLOAT_EQ(panel->NowValue, 0.0f);
}

TEST_F(ConditionPanelTest, FullComboAndNoCondition) {
    Set(7, 0);
    MusicScore score(10);
    panel->ProgressUpdate(score);
    EXPECT_TRUE(ClearShown());
    score.Miss = 1;
    panel->ProgressUpdate(score);
    EXPECT_TRUE(Failed());
    EXPECT_FLOAT_EQ(panel->ReverseRate, -1.0f);
    EXPECT_FALSE(ClearShown());

    // SetData refreshes the display by itself: the failed state left by the miss gives way to the
    // clear image and the dashes before any ProgressUpdate.
    panel->SetData(MusicConditionData{0, 0, 0});
    EXPECT_TRUE(ClearShown());
    EXPECT_EQ(panel->TextNowPoint->GetText(), "----");
    panel->ProgressUpdate(score);
    EXPECT_FLOAT_EQ(panel->SafeValue, 1.0f) << "kind 0 changes nothing";
}

TEST_F(ConditionPanelTest, AnUnknownCountLeavesTheMeasuredValue) {
    // The third value picks which count is measured, and 9 matches none. The preset 4 makes this
    // visible: 50 Perfect_P notes would otherwise have replaced it.
    Set(3, 10, 9);
    panel->NowValue = 4.0f;
    MusicScore score(100);
    score.Perfect_P = 50;
    panel->ProgressUpdate(score);
    EXPECT_FLOAT_EQ(panel->NowValue, 4.0f);
}

}  // namespace
}  // namespace rhythm_test
