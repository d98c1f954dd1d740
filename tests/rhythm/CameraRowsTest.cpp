/*
 * Checks how the camera rows and judgement line rows of a chart move the stage. The first two
 * tests call plain angle and field of view functions with fixed numbers; the others drive a stage
 * from the fixture and read the transforms of the camera holder, the camera and the line. Rows go
 * in either through calls that set a pose at once, read back without a step, or through timed
 * calls, after which StepSeconds has to run the tweens before an end value can be checked.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "engine/tween/Tweens.h"
#include "rhythm/CameraRowMath.h"
#include "tests/rhythm/StageFixture.h"

namespace rhythm_test {
namespace {

TEST(CameraRowMathTest, HeightAndShiftOfTheTiltAndRollAngles) {
    struct Case {
        int angle;
        float height;
        float shift;
    };
    // The expected heights rise from 130 by half a unit per degree up to 90 and fall again beyond
    // it: 120 folds to 180 - 120 = 60, giving 130 + 30 = 160. The sign of the angle leaves the
    // height alone but turns the shift around: 20 gives -30 and -20 gives 30.
    const Case cases[] = {{0, 130.0f, 0.0f},     {30, 145.0f, -45.0f}, {90, 175.0f, 0.0f},
                          {120, 160.0f, -45.0f}, {20, 140.0f, -30.0f}, {-20, 140.0f, 30.0f},
                          {200, 140.0f, 30.0f},  {-3, 131.5f, 4.5f}};
    for (const Case& c : cases) {
        EXPECT_FLOAT_EQ(CameraRowMath::Height(c.angle), c.height) << c.angle;
        EXPECT_FLOAT_EQ(CameraRowMath::Shift(c.angle), c.shift) << c.angle;
    }
    // The smallest int has no positive counterpart, so negating it overflows. The result is
    // compared with itself, which asks only that the call returns and that the value is not NaN.
    EXPECT_FLOAT_EQ(CameraRowMath::Shift(-2147483647 - 1), CameraRowMath::Shift(-2147483647 - 1));
}

TEST(CameraRowMathTest, TheFieldOfViewWidensBelowSixteenByNine) {
    EXPECT_NEAR(CameraRowMath::FieldOfView(4.0f / 3.0f, 60.0f), 75.0f, 1e-3);
    EXPECT_NEAR(CameraRowMath::FieldOfView(16.0f / 9.0f, 60.0f), 60.0f, 1e-3);
    EXPECT_FLOAT_EQ(CameraRowMath::FieldOfView(2.0f, 52.0f), 52.0f) << "the scene's own value";
}

class CameraRowsTest : public StageFixture {
protected:
    // The turn and the sideways shift are read from the holder, the height from the camera, so one
    // pose can touch both transforms.
    engine::Transform& Holder() { return stage->CameraHolder()->GetTransform(); }
    engine::Transform& Camera() { return stage->MainCamera->GetTransform(); }
    // Type 3 rows carry their turn in value; types 1 and 4 carry angles in SPValue, and for type 4
    // value is the length of the move in seconds.
    static GameNoteData Pose(int type, Vector3Int angles, float value = 0.0f) {
        GameNoteData row = Row(CameraLane, 1.0f, type, {}, value);
        row.SPValue = angles;
        return row;
    }
};

TEST_F(CameraRowsTest, PosesAppliedAtOnce) {
    struct Case {
        Vector3Int angles;
        float height;
        float shift;
    };
    // All cases run on one stage, so each pose must also replace the one before: after 120 has put
    // the camera at 160, the roll of 20 has to bring it back to 130.
    const Case cases[] = {{{30, 0, 0}, 145.0f, 0.0f},
                          {{120, 0, 0}, 160.0f, 0.0f},
                          {{0, 0, 20}, 130.0f, -30.0f},
                          {{0, 0, -20}, 130.0f, 30.0f}};
    for (const Case& c : cases) {
        const GameNoteData row = Pose(1, c.angles);
        stage->CameraInitShowSet(&row);
        EXPECT_FLOAT_EQ(Camera().LocalPosition().y, c.height);
        EXPECT_FLOAT_EQ(Holder().LocalPosition().x, c.shift);
    }
    const GameNoteData turn = Pose(3, {}, 45.0f);
    stage->CameraInitShowSet(&turn);
    EXPECT_NEAR(Holder().LocalEulerAngles().y, 45.0f, 1e-3);
    EXPECT_FLOAT_EQ(Camera().LocalPosition().y, 130.0f);
    // Without a row the camera goes to rest, which also clears the turn of 45 set just before.
    stage->CameraInitShowSet(nullptr);
    EXPECT_NEAR(Holder().LocalEulerAngles().y, 0.0f, 1e-3);
    EXPECT_FLOAT_EQ(Camera().LocalPosition().y, 130.0f);
    EXPECT_FLOAT_EQ(Holder().LocalPosition().x, 0.0f);
}

TEST_F(CameraRowsTest, ATimedMoveTurnsTheHolderAndASmallTiltLeavesTheHeight) {
    const GameNoteData move = Pose(4, {3, 20, 0}, 1.0f);
    stage->CameraShowSet(move, nullptr);
    StepSeconds(0.5);
    const float halfway = Holder().LocalEulerAngles().y;
    EXPECT_GT(halfway, 5.0f);
    EXPECT_LT(halfway, 20.0f);
    // 0.5 + 0.6 s runs past the 1 s move, so the turn must have arrived.
    StepSeconds(0.6);
    EXPECT_NEAR(Holder().LocalEulerAngles().y, 20.0f, 1e-2);
    EXPECT_FLOAT_EQ(Camera().LocalPosition().y, 130.0f) << "3 is no tilt above 4 and the holder stood level";

    const GameNoteData tilt = Pose(4, {30, 0, 0}, 0.5f);
    stage->CameraShowSet(tilt, &move);
    StepSeconds(0.6);
    EXPECT_NEAR(Camera().LocalPosition().y, 145.0f, 1e-2);
}

TEST_F(CameraRowsTest, ATurnAfterATurnStartsFromTheEarlierRowsAngle) {
    const GameNoteData first = Pose(3, {}, 400.0f);
    const GameNoteData second = Pose(3, {}, 90.0f);
    // The holder is put at 10 to tell the two possible starting angles apart.
    Holder().SetLocalEulerAngles({0.0f, 10.0f, 0.0f});
    stage->CameraShowSet(second, &first);
    StepFrame();
    StepFrame();
    // From 40 (400 modulo 360) toward 90, not from the holder's 10.
    const float angle = Holder().LocalEulerAngles().y;
    EXPECT_GT(angle, 40.0f);
    StepSeconds(0.4);
    EXPECT_NEAR(Holder().LocalEulerAngles().y, 90.0f, 1e-2);
}

TEST_F(CameraRowsTest, PauseFreezesTheCameraMovesAndResumeContinuesThem) {
    const GameNoteData move = Pose(4, {30, 40, 0}, 1.0f);
    stage->CameraShowSet(move, nullptr);
    StepSeconds(0.3);
    stage->PauseGame();
    const float angle = Holder().LocalEulerAngles().y;
    const float height = Camera().LocalPosition().y;
    // Longer than the 0.7 s the move has left, so a tween that ignored the pause would have
    // reached its end.
    StepSeconds(1.0);
    EXPECT_FLOAT_EQ(Holder().LocalEulerAngles().y, angle);
    EXPECT_FLOAT_EQ(Camera().LocalPosition().y, height);
    stage->NoteAnimationPlay();
    StepSeconds(1.0);
    EXPECT_NEAR(Holder().LocalEulerAngles().y, 40.0f, 1e-2);
    EXPECT_NEAR(Camera().LocalPosition().y, 145.0f, 1e-2);
}

TEST_F(CameraRowsTest, PauseFreezesTheJudgementLineAndTheLinksToo) {
    stage->CheckLineShow(true);
    StepSeconds(0.2);
    stage->PauseGame();
    const float scale = stage->CheckLineObj->GetTransform().LocalScale().x;
    StepSeconds(1.0);
    EXPECT_FLOAT_EQ(stage->CheckLineObj->GetTransform().LocalScale().x, scale);
    stage->NoteAnimationPlay();
    StepSeconds(1.0);
    EXPECT_NEAR(stage->CheckLineObj->GetTransform().LocalScale().x, 1.0f, 1e-3);
}

TEST_F(CameraRowsTest, ARetryPutsTheCameraAtRestAndStopsEveryMove) {
    // Tilt, turn and roll together, so that the height, the holder's angle and its shift all have
    // something to undo.
    const GameNoteData move = Pose(4, {30, 40, 20}, 1.0f);
    stage->CameraShowSet(move, nullptr);
    StepSeconds(0.3);
    stage->RetryEvent();
    StepSeconds(1.0);
    EXPECT_NEAR(Holder().LocalEulerAngles().y, 0.0f, 1e-3);
    EXPECT_FLOAT_EQ(Camera().LocalPosition().y, 130.0f);
    EXPECT_FLOAT_EQ(Holder().LocalPosition().x, 0.0f);
}

TEST_F(CameraRowsTest, TheJudgementLineGrowsOnceAndShrinksAway) {
    engine::GameObject& line = *stage->CheckLineObj;
    EXPECT_FALSE(line.ActiveSelf());
    stage->CheckLineShow(true);
    EXPECT_TRUE(line.ActiveSelf());
    EXPECT_FLOAT_EQ(line.GetTransform().LocalScale().x, 0.0f);
    StepSeconds(0.2);
    const float growing = line.GetTransform().LocalScale().x;
    stage->CheckLineShow(true);
    EXPECT_FLOAT_EQ(line.GetTransform().LocalScale().x, growing) << "showing twice grows once";
    StepSeconds(0.4);
    EXPECT_NEAR(line.GetTransform().LocalScale().x, 1.0f, 1e-3);
    GameNoteData hide = Row(CheckLineLane, 1.0f);
    hide.isEndTip = true;
    stage->CheckLineShowSet(hide);
    EXPECT_TRUE(line.ActiveSelf()) << "it shrinks first";
    StepSeconds(0.6);
    EXPECT_FALSE(line.ActiveSelf());
    // Hiding a line that is already hidden must not bring it back for another shrink.
    stage->CheckLineShow(false);
    EXPECT_FALSE(line.ActiveSelf());
    // At once: a row shows it at full size, a row with isEndTip hides it.
    GameNoteData show = Row(CheckLineLane, 1.0f);
    stage->CheckLineInitShowSet(&show);
    EXPECT_TRUE(line.ActiveSelf());
    EXPECT_FLOAT_EQ(line.GetTransform().LocalScale().x, 1.0f);
    stage->CheckLineInitShowSet(&hide);
    EXPECT_FALSE(line.ActiveSelf());
}

TEST_F(CameraRowsTest, AJudgementLineRowOfType2FollowsTheLeadShiftedClock) {
    GameNoteData early = Row(CheckLineLane, 5.0f, 2);
    GameNoteData late = Row(CheckLineLane, 6.0f, 1);
    LoadRows({early, late, Row(NoTipLane, 8.0f)}, 1, 10.0);
    MGSysteam::Pause = false;
    stage->SetPhaseTimer(4.5);
    // Playtime and PlaytimeFall run ahead of the phase timer by their leads. The Type 2 row at 5 s
    // is taken while the timer itself still stands at 4.5.
    stage->Playtime = 4.5f + stage->NoteDelayTime;
    stage->PlaytimeFall = 4.5f + stage->FallNoteDelayTime;
    stage->Check_EtcNoteList();
    EXPECT_EQ(stage->CheckLineId, 1) << "a lead has passed 5 s";
    stage->SetPhaseTimer(5.9);
    stage->Playtime = 5.9f + stage->NoteDelayTime;
    stage->Check_EtcNoteList();
    EXPECT_EQ(stage->CheckLineId, 1) << "Type 1 waits for the clock itself";
    // Only the phase timer moves here; Playtime keeps its earlier value, so the Type 1 row at 6 s
    // is released by the timer alone.
    stage->SetPhaseTimer(6.0);
    stage->Check_EtcNoteList();
    EXPECT_EQ(stage->CheckLineId, 2);
}

TEST_F(CameraRowsTest, TheFieldOfViewFitsAFourByThreeScreen) {
    engine::Platform::SetScreen(1440, 1080);
    stage->CameraFOVSet();
    EXPECT_NEAR(stage->MainCamera->FieldOfView(), 75.0f, 1e-3);
}

}  // namespace
}  // namespace rhythm_test
