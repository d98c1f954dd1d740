#include <gtest/gtest.h>

#include <string>

#include "tests/rhythm/StageFixture.h"

namespace rhythm_test {
namespace {

// Whole plays of the sample charts by automatic play, stepped at 30 frames a second (the judgement
// of automatic play does not depend on the step).
class StageWholePlayTest : public StageFixture {};

TEST_F(StageWholePlayTest, AutomaticPlayOfEverySampleChartEndsAllPerfectPlusWithResult3) {
    SetStep(1.0 / 30.0);
    MGSetting::AutoPlay = true;
    for (int song = 1; song <= 6; ++song) {
        for (int difficulty = 1; difficulty <= 5; ++difficulty) {
            SCOPED_TRACE("song " + std::to_string(song) + " difficulty " + std::to_string(difficulty));
            endResults.clear();
            LoadSample(song, difficulty);
            const int total = MGSysteam::NoteTotal;
            stage->StartGame();
            ASSERT_TRUE(StepUntilEnd(static_cast<int>((stage->MaxTime + 10.0f) * 30.0f)))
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

}  // namespace
}  // namespace rhythm_test
