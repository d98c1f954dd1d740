/*
 * Drives whole plays frame by frame and checks that starting, pausing, resuming, retrying and
 * ending leave clock, music, notes and score in agreement. A play runs through the ready count,
 * then a lead-in with a negative clock, then the music from clock 0. A hook at the end of each
 * frame notes the clock whenever the music begins to be heard, so a test can tell how often and
 * when it started. Retry and test run are routines that span frames, so the tests have to step on
 * before looking at their results.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "engine/base/FrameHooks.h"
#include "engine/tasks/Routines.h"
#include "rhythm/CheckArea_Word.h"
#include "rhythm/TouchJudgement.h"
#include "tests/rhythm/StageFixture.h"

namespace rhythm_test {
namespace {

// Matches the frame time set by the base fixture; the tolerances below are counted in these
// frames.
constexpr double FrameStep = 1.0 / 60.0;

// Pause, resume, retry and the end of play through the stage's operations, as the play screen
// calls them, during the lead-in and during play.
class StageFlowTest : public StageFixture {
protected:
    void SetUp() override {
        StageFixture::SetUp();
        // Hooked at the end of the frame, so that clock and music are read together after the
        // frame's updates.
        startConnection_ = engine::FrameHooks::Add(engine::FramePhase::EndOfFrame, [this] { WatchMusic(); });
    }
    void TearDown() override {
        // Removed before the base class tears down, because WatchMusic reads the music source that
        // the base releases there.
        engine::FrameHooks::Remove(startConnection_);
        StageFixture::TearDown();
    }

    // Every start of the music, the first frame in which it is heard, with the play clock at that
    // moment (the music is started ahead, timed for the clock's 0).
    void WatchMusic() {
        // The time may be absent or still below 0 while a start lies ahead; neither counts as
        // heard.
        const std::optional<double> heard = music->HeardTimeSeconds();
        const bool playing = heard && *heard >= 0.0;
        // Records the change from silent to heard, so a play running over many frames counts as
        // one start.
        if (playing && !wasPlaying_)
            musicStarts.push_back(stage->PhaseTimer());
        wasPlaying_ = playing;
    }

    void StartRetry() {
        engine::Routines::Start({stage->Lifetime(), stage}, [this] { return stage->RetryGame(); });
    }

    // A short chart: taps at 2, 3 and 4 s on the word plane, one falling tap at 3.5 s.
    void LoadShortChart() {
        // Four notes in total, which the score test depends on: one PerfectPlus hit is worth
        // 250000 here.
        LoadRows({Row(NoTipLane, 2.0f, 1, {-40, 0, 0}), Row(NoTipLane, 3.0f, 1, {0, 0, 20}),
                  Row(FallLane, 3.5f, 1), Row(NoTipLane, 4.0f, 1, {40, 0, -20})},
                 4, 8.0);
    }

    std::vector<double> musicStarts;

private:
    int startConnection_ = -1;
    bool wasPlaying_ = false;
};

TEST_F(StageFlowTest, TheMusicStartsOnceWhenTheLeadInEndsWithTheClockAtZero) {
    LoadShortChart();
    stage->StartGame();
    EXPECT_EQ(MGSysteam::NowGameStatus, MGSysteam::GameStatus::Wait);
    ASSERT_TRUE(StepUntilLeadIn());
    // The longer of the two delays decides, so that word notes and falling notes both have time to
    // arrive before clock 0. The clock starts at minus this value.
    const float lead = std::max(stage->NoteDelayTime, stage->FallNoteDelayTime);
    EXPECT_NEAR(stage->PhaseTimer(), -lead, 2 * FrameStep);
    ASSERT_TRUE(StepUntilMusic());
    StepFrame();
    ASSERT_EQ(musicStarts.size(), 1u);
    EXPECT_NEAR(musicStarts[0], 0.0, 2 * FrameStep);
    EXPECT_EQ(MGSysteam::NowGameStatus, MGSysteam::GameStatus::Run);
}

TEST_F(StageFlowTest, APauseDuringTheLeadInHoldsItAndTheMusicWaitsForTheResume) {
    LoadShortChart();
    stage->StartGame();
    ASSERT_TRUE(StepUntilLeadIn());
    StepFrames(5);
    stage->PauseGame();
    const double held = stage->PhaseTimer();
    // Steps on for 3 s of paused frames; a start already timed for clock 0 has to be held back
    // along with the clock.
    StepSeconds(3.0);
    EXPECT_TRUE(musicStarts.empty()) << "the music started while the play was paused";
    EXPECT_DOUBLE_EQ(stage->PhaseTimer(), held);
    stage->ResumeGame(nullptr);
    EXPECT_DOUBLE_EQ(stage->PhaseTimer(), held) << "the lead-in keeps its clock";
    ASSERT_TRUE(StepUntilMusic());
    StepFrame();
    ASSERT_EQ(musicStarts.size(), 1u);
    EXPECT_NEAR(musicStarts[0], 0.0, 3 * FrameStep);
}

TEST_F(StageFlowTest, ARetryDuringTheLeadInStartsAgainAndNeverPlaysTheOldLeadInsMusic) {
    LoadShortChart();
    stage->StartGame();
    ASSERT_TRUE(StepUntilLeadIn());
    StepFrames(10);
    stage->PauseGame();
    StartRetry();
    // Through the retry's waits: nothing plays, nothing is on screen once the handler ran.
    StepSeconds(0.9);
    EXPECT_TRUE(musicStarts.empty());
    EXPECT_EQ(NotesOnScreen(), 0u);
    EXPECT_EQ(MGSysteam::NowGameStatus, MGSysteam::GameStatus::Wait);
    // The new start: its ready count, its lead-in, then the music exactly once at clock 0.
    ASSERT_TRUE(StepUntilMusic());
    // Half a second more gives a leftover start from the old lead-in the chance to appear as a
    // second entry.
    StepFrames(30);
    ASSERT_EQ(musicStarts.size(), 1u);
    EXPECT_NEAR(musicStarts[0], 0.0, 2 * FrameStep);
}

TEST_F(StageFlowTest, AQuitDuringTheLeadInLeavesNoMusicNoteOrHitBehind) {
    LoadShortChart();
    stage->StartGame();
    ASSERT_TRUE(StepUntilLeadIn());
    StepSeconds(0.4);
    stage->PauseGame();
    // Passing true takes the notes off the screen. The play state is reset after the end, so the
    // zero counts below also show that nothing scores later.
    stage->GameEnd(true);
    MGSysteam::Reset();
    StepSeconds(4.0);
    EXPECT_TRUE(musicStarts.empty());
    EXPECT_FALSE(music->IsPlaying());
    EXPECT_EQ(NotesOnScreen(), 0u);
    EXPECT_EQ(MGSysteam::AllNote(), 0);
    EXPECT_EQ(stage->CheckArea->Judgement().PendingHitCount(), 0u);
}

TEST_F(StageFlowTest, APauseDuringPlayFreezesClockMusicAndNotesAndTheResumeContinuesFromTheMusic) {
    LoadShortChart();
    stage->StartGame();
    ASSERT_TRUE(StepUntilMusic());
    // At 1.5 s the tap due at 2 s is already on its way, so there is a note to watch during the
    // pause.
    ASSERT_TRUE(StepUntil([this] { return stage->PhaseTimer() >= 1.5; }));
    ASSERT_GT(NotesOnScreen(), 0u);
    stage->PauseGame();
    const double clock = stage->PhaseTimer();
    const double position = music->TimeSeconds();
    BasisNote* note = Field().ActiveNoteList.front();
    const engine::Vector3 where = note->WorldPosition();
    StepSeconds(2.0);
    EXPECT_DOUBLE_EQ(stage->PhaseTimer(), clock);
    EXPECT_NEAR(music->TimeSeconds(), position, 1e-6);
    EXPECT_FALSE(music->IsPlaying());
    EXPECT_EQ(note->WorldPosition().x, where.x);
    EXPECT_EQ(MGSysteam::AllNote(), 0);
    stage->ResumeGame(nullptr);
    // The clock is taken from the music's position on resume, not from the value kept at the
    // pause.
    EXPECT_NEAR(stage->PhaseTimer(), music->TimeSeconds(), 1e-6);
    // The pause flag stays set for some frames after ResumeGame; music and notes go on once it
    // clears.
    ASSERT_TRUE(StepUntil([] { return !MGSysteam::Pause; }));
    EXPECT_TRUE(music->IsPlaying());
    // From here the hits are automatic, so the play can reach its end without touches.
    MGSetting::AutoPlay = true;
    ASSERT_TRUE(StepUntilEnd(600));
    EXPECT_EQ(endResults, std::vector<int>{3});
}

TEST_F(StageFlowTest, ARetryDuringPlayTakesEverythingAwayAndStartsFromTheReadyCount) {
    LoadShortChart();
    MGSetting::AutoPlay = true;
    stage->StartGame();
    ASSERT_TRUE(StepUntil([] { return MGSysteam::AllNote() >= 1; }, 1200));
    stage->PauseGame();
    StartRetry();
    StepSeconds(0.75);
    // The retry handler ran: counts, score text, cursors, clock and the field are back at the start.
    EXPECT_EQ(MGSysteam::AllNote(), 0);
    EXPECT_EQ(MGSysteam::Combo(), 0);
    EXPECT_EQ(stage->ScoreText->GetText(), "0");
    EXPECT_EQ(stage->GameNoteId, 0);
    EXPECT_EQ(stage->FallGameNoteId, 0);
    EXPECT_EQ(NotesOnScreen(), 0u);
    EXPECT_DOUBLE_EQ(stage->PhaseTimer(), 0.0);
    EXPECT_FALSE(music->IsPlaying());
    EXPECT_NEAR(music->TimeSeconds(), 0.0, 1e-9);
    EXPECT_FALSE(stage->CheckLineObj->ActiveSelf());
    // The retry starts the next play by itself, and AutoPlay is still on. All four notes are hit
    // again, so a hit carried over from the first play would make the count larger than 4. The two
    // music starts are the first play's and the retry's.
    ASSERT_TRUE(StepUntilEnd(1200));
    EXPECT_EQ(endResults, std::vector<int>{3});
    EXPECT_EQ(MGSysteam::Perfect_P(), 4);
    EXPECT_EQ(musicStarts.size(), 2u);
}

// A drag hit made early is kept as pending until the note's own time. A retry in that gap has to
// drop it, or it would score in the next play.
TEST_F(StageFlowTest, ARetryRightAfterADragHitLeavesNoPendingHitInTheNextPlay) {
    // A drag note at 3 s in the middle of the field, and a tap later.
    LoadRows({Row(NoTipLane, 3.0f, 0, {0, 0, 0}), Row(NoTipLane, 5.0f, 1, {40, 0, 0})}, 2, 8.0);
    stage->StartGame();
    ASSERT_TRUE(StepUntilMusic());
    ASSERT_TRUE(StepUntil([this] { return stage->PhaseTimer() >= 2.9; }));
    // The finger comes down away from the note and slides onto it before its time.
    const engine::Vector3 away =
        stage->MainCamera->WorldToScreenPoint(stage->OriginPosition + engine::Vector3{0, 0, -60});
    const engine::Vector3 screen = stage->MainCamera->WorldToScreenPoint(stage->OriginPosition);
    BeginTouch({away.x, away.y}, 0);
    // The touch gets a frame of its own away from the note, so that the hit comes from the slide.
    // This frame and the two after the move take 0.05 s, which keeps the clock below the note's 3
    // s when the pending hit is checked.
    StepFrame();
    MoveTouch({screen.x, screen.y}, 0);
    StepFrames(2);
    ASSERT_EQ(stage->CheckArea->Judgement().PendingHitCount(), 1u) << "the drag note waits for its time";
    EndTouch({screen.x, screen.y}, 0);
    stage->PauseGame();
    StartRetry();
    StepSeconds(0.75);
    EXPECT_EQ(stage->CheckArea->Judgement().PendingHitCount(), 0u);
    EXPECT_EQ(MGSysteam::AllNote(), 0);
    // Through the next ready count and lead-in up to the old drag note's time: nothing scores.
    ASSERT_TRUE(StepUntilMusic());
    ASSERT_TRUE(StepUntil([this] { return stage->PhaseTimer() >= 2.5; }));
    EXPECT_EQ(MGSysteam::AllNote(), 0);
    EXPECT_EQ(MGSysteam::Perfect_P(), 0);
}

TEST_F(StageFlowTest, TheScoreCountUpRestsWhileThePlayIsPaused) {
    LoadShortChart();
    stage->StartGame();
    ASSERT_TRUE(StepUntilMusic());
    // The hit is entered straight into the play state, without a touch. The shown score climbs to
    // its value in steps, 250000 / 5 = 50000 for the first.
    MGSysteam::AddCount(HitGrade::PerfectPlus);
    MGSysteam::ComboStep(HitGrade::PerfectPlus);
    MGSysteam::ComboSet(ComboValue(HitGrade::PerfectPlus));
    EXPECT_EQ(stage->ScoreText->GetText(), "50000") << "the first step at once: a fifth of 250000";
    stage->PauseGame();
    // Longer than the 0.2 s that is enough to finish the count after the resume, so a count still
    // running would be seen.
    StepSeconds(0.5);
    EXPECT_EQ(stage->ScoreText->GetText(), "50000");
    stage->ResumeGame(nullptr);
    ASSERT_TRUE(StepUntil([] { return !MGSysteam::Pause; }));
    StepSeconds(0.2);
    EXPECT_EQ(stage->ScoreText->GetText(), "250000");
    EXPECT_FALSE(stage->isShowScore);
}

TEST_F(StageFlowTest, ADebugPlaySpeedDoesNotCarryIntoTheNextStart) {
    LoadShortChart();
    music->SetPitch(1.5f);
    MGControlSystem::SetEditPlaySpeed(1.5f);
    stage->StartGame();
    // The pitch is back at once, while the edit speed is checked when the lead-in runs.
    EXPECT_FLOAT_EQ(music->Pitch(), 1.0f);
    ASSERT_TRUE(StepUntilLeadIn());
    EXPECT_FLOAT_EQ(MGControlSystem::EditPlaySpeed(), 1.0f);
    EXPECT_FLOAT_EQ(MGControlSystem::deltaTimeCorrectValue(), MGControlSystem::DefaultCorrectValue);
}

TEST_F(StageFlowTest, TheTestRunPlaysFromTheMusicsPosition) {
    LoadRows({Row(NoTipLane, 20.0f), Row(NoTipLane, 30.0f, 1, {20, 0, 0}), Row(NoTipLane, 32.0f)}, 3, 40.0);
    // Set before the run starts, since the run takes its starting point from the music's position.
    music->SetTime(30.0);
    engine::Routines::Start({stage->Lifetime(), stage}, [this] { return stage->EditStart_RunGame(1); });
    const float lead = std::max(stage->NoteDelayTime, stage->FallNoteDelayTime);
    // Checked without stepping a frame: the routine gets this far within Start. The clock begins a
    // full lead before 30 s, so the row at 30 s still has its whole way to go.
    EXPECT_NEAR(stage->PhaseTimer(), 30.0 - lead, 1e-6);
    EXPECT_EQ(stage->GameNoteId, 1) << "the row at 20 s is not shown; the one at 30 s is";
    EXPECT_FALSE(MGSysteam::Pause);
    EXPECT_FALSE(stage->CheckLineObj->ActiveSelf());
    MGControlSystem::Instance().MGUpdate = true;
    ASSERT_TRUE(StepUntilMusic(200));
    StepFrame();
    ASSERT_EQ(musicStarts.size(), 1u);
    EXPECT_NEAR(musicStarts[0], 30.0, 3 * FrameStep);
    stage->EditStopGame();
    EXPECT_TRUE(MGSysteam::Pause);
    EXPECT_EQ(NotesOnScreen(), 0u);
    EXPECT_FALSE(stage->MainScene->ActiveSelf());
}

TEST_F(StageFlowTest, TheEndOfPlayKeepsOrTakesTheNotesOnScreen) {
    LoadShortChart();
    stage->StartGame();
    ASSERT_TRUE(StepUntilMusic());
    ASSERT_TRUE(StepUntil([this] { return NotesOnScreen() > 0; }));
    stage->GameEnd(false);
    EXPECT_EQ(MGSysteam::NowGameStatus, MGSysteam::GameStatus::End);
    EXPECT_GT(NotesOnScreen(), 0u) << "left to finish their own animations";
    // Ending a second time with true still clears the field, even though the play has already
    // ended.
    stage->GameEnd(true);
    EXPECT_EQ(NotesOnScreen(), 0u);
}

}  // namespace
}  // namespace rhythm_test
