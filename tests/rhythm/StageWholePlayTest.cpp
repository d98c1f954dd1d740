#include <gtest/gtest.h>

#include <string>

#include "tests/rhythm/StageFixture.h"

namespace rhythm_test {
namespace {

// Whole plays of the sample charts by automatic play, on slow frames and on slow frames that vary by
// 8 ms either way: automatic play judges each note at its own time, so the frames do not matter.
class StageWholePlayTest : public StageFixture, public ::testing::WithParamInterface<Frames> {};

TEST_P(StageWholePlayTest, AutomaticPlayOfEverySampleChartEndsAllPerfectPlusWithResult3) {
    const Frames frames = GetParam();
    SetStep(frames.delta);
    Backend().SetFrameJitter(frames.jitter, 5);
    // The clock steps with the engine's frame times.
    MGControlSystem::SetFrameTimeSource(nullptr);
    MGSetting::AutoPlay = true;
    for (int song = 1; song <= 6; ++song) {
        for (int difficulty = 1; difficulty <= 5; ++difficulty) {
            SCOPED_TRACE("song " + std::to_string(song) + " difficulty " + std::to_string(difficulty));
            endResults.clear();
            LoadSample(song, difficulty);
            const int total = MGSysteam::NoteTotal;
            stage->StartGame();
            ASSERT_TRUE(
                StepUntilEnd(static_cast<int>((stage->MaxTime + 10.0f) / (frames.delta - frames.jitter))))
                << "judged " << MGSysteam::AllNote() << " of " << total << " clock " << stage->PhaseTimer()
                << " rows " << stage->GameNoteId << "/" << stage->GameNoteDatas.size() << " falls "
                << stage->FallGameNoteId << "/" << stage->FallGameNoteDatas.size() << " pause "
                << MGSysteam::Pause << " music " << stage->MusicStarted() << " on screen " << NotesOnScreen();
            EXPECT_EQ(endResults, std::vector<int>{3});
            EXPECT_EQ(MGSysteam::Perfect_P(), total);
            EXPECT_EQ(MGSysteam::musicScore->MaxCombo, total);
            EXPECT_EQ(MGSysteam::Miss() + MGSysteam::Good() + MGSysteam::Great() + MGSysteam::Perfect(), 0);
            EXPECT_EQ(MGSysteam::musicScore->IsFullCombo(), 3);
            EXPECT_TRUE(stage->AllRowsReleased());
            // The next chart starts from a clean stage.
            stage->GameEnd(true);
            MGSysteam::Pause = true;
            music->Stop();
            MGSysteam::Reset();
            StepFrame();
            EXPECT_EQ(NotesOnScreen(), 0u);
        }
    }
}

INSTANTIATE_TEST_SUITE_P(SlowFrames, StageWholePlayTest,
                         ::testing::Values(Frames{"At30", 1.0 / 30.0, 0.0},
                                           Frames{"At25Jittered", 0.04, 0.008}),
                         FramesName);

}  // namespace
}  // namespace rhythm_test
