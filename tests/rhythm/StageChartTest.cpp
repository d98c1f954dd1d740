/*
 * Builds small charts row by row and checks what the stage makes of them. LoadRows hands the rows
 * to PatternLoad, which splits them into lists by lane, links simultaneous notes and sets the song
 * length. A cursor per list then marks the next row to release; the tests move the cursors with
 * single release steps at a chosen clock, with a retry or with a seek. No frames are stepped in
 * the test bodies, so the cursor values follow from the calls alone.
 */
#include <gtest/gtest.h>

#include <vector>

#include "rhythm/BRIMShowNote_Obj.h"
#include "rhythm/GameBigWord.h"
#include "rhythm/Note_Word2.h"
#include "tests/rhythm/StageFixture.h"

namespace rhythm_test {
namespace {

// Reduces a split list to its times. The split test gives its rows distinct times, so a time
// identifies a row and the comparison also proves the order.
std::vector<float> TimesOf(const BRIMMainGame::Rows& rows) {
    std::vector<float> times;
    for (const GameNoteData* row : rows)
        times.push_back(row->time);
    return times;
}

std::vector<float> TimesOf(const std::vector<const GameNoteData*>& rows) {
    std::vector<float> times;
    for (const GameNoteData* row : rows)
        times.push_back(row->time);
    return times;
}

// The chart split, the linked notes, the song length and the release of rows by cursor.
class StageChartTest : public StageFixture {
protected:
    // Runs the release steps of one frame at the clock `clock` (the stage's leads added).
    void ReleaseAt(double clock) {
        stage->SetPhaseTimer(clock);
        // The release clocks run ahead of the song by the time a note needs to arrive, which is
        // why falling rows at 1.0 s already come out at a clock of 0.5. They are set before the
        // checks, since the falling, background and other checks take no time argument.
        stage->Playtime = static_cast<float>(clock) + stage->NoteDelayTime;
        stage->PlaytimeFall = static_cast<float>(clock) + stage->FallNoteDelayTime;
        stage->Check_MainNote(stage->Playtime, clock);
        stage->Check_FallGameNoteDatas();
        stage->Check_EtcNoteList();
    }
    // Opens the two switches by hand that a started play would have open, without going through
    // the ready count.
    void Play() {
        MGSysteam::Pause = false;
        MGControlSystem::Instance().MGUpdate = true;
    }
};

// One row or more for each lane role tested, 15 in total. Word, main, track and free rows share
// GameNoteDatas, and the main, track and free ones appear a second time in the tip lists. The
// logged 9 is the 7 word rows plus the 2 falling rows; the other lanes are not part of it.
TEST_F(StageChartTest, PatternLoadSplitsTheRowsByLaneRoleInChartOrder) {
    LoadRows(
        {Row(NoTipLane, 1.0f), Row(MainLane, 1.5f), Row(TrackLane, 2.0f), Row(TrackLane + 20, 2.2f),
         Row(TrackLane + 40, 2.4f), Row(FreeLane, 3.0f), Row(BigWordLane, 3.5f, 4), Row(BgWordLane, 4.0f),
         Row(BgWordBLane, 4.5f, 11), Row(FallLane, 5.0f), Row(FallLane + 20, 5.5f), Row(CheckLineLane, 6.0f),
         Row(CameraLane, 6.5f, 1), Row(SpeedLane, 7.0f, 4), Row(NoTipLane, 8.0f)},
        10, 10.0);
    EXPECT_EQ(TimesOf(stage->GameNoteDatas), (std::vector<float>{1.0f, 1.5f, 2.0f, 2.2f, 2.4f, 3.0f, 8.0f}));
    // Slot 0 takes the main lane, slots 1 to 3 the three track lanes from left to right.
    EXPECT_EQ(TimesOf(stage->TipGuides.TipMoveDatas[0]), std::vector<float>{1.5f});
    EXPECT_EQ(TimesOf(stage->TipGuides.TipMoveDatas[1]), std::vector<float>{2.0f});
    EXPECT_EQ(TimesOf(stage->TipGuides.TipMoveDatas[2]), std::vector<float>{2.2f});
    EXPECT_EQ(TimesOf(stage->TipGuides.TipMoveDatas[3]), std::vector<float>{2.4f});
    EXPECT_EQ(TimesOf(stage->TipGuides.TipPoolDatas), std::vector<float>{3.0f});
    EXPECT_EQ(TimesOf(stage->BigWordDatas), std::vector<float>{3.5f});
    EXPECT_EQ(TimesOf(stage->BgNoteDatas), (std::vector<float>{4.0f, 4.5f}));
    EXPECT_EQ(TimesOf(stage->FallGameNoteDatas), (std::vector<float>{5.0f, 5.5f}));
    EXPECT_EQ(TimesOf(stage->CheckLineDatas), std::vector<float>{6.0f});
    EXPECT_EQ(TimesOf(stage->CameraDatas), std::vector<float>{6.5f});
    EXPECT_TRUE(Log().Contains("ALLNOTE15"));
    EXPECT_TRUE(Log().Contains("GameNote:7"));
    EXPECT_TRUE(Log().Contains("FallGameNote:2"));
    EXPECT_TRUE(Log().Contains("TempGameNote:9"));
    EXPECT_EQ(stage->ScoreText->GetText(), "0");

    // A second chart replaces the lists and starts its cursors from its first row.
    stage->GameNoteId = 5;
    // The cursor was left at 5, which would lie past the end of this one-row chart.
    LoadRows({Row(NoTipLane, 2.0f)}, 1, 4.0);
    EXPECT_EQ(TimesOf(stage->GameNoteDatas), std::vector<float>{2.0f});
    EXPECT_TRUE(stage->TipGuides.TipMoveDatas[0].empty());
    EXPECT_EQ(stage->GameNoteId, 0);
}

TEST_F(StageChartTest, NotesWithinOneHundredthOfASecondAreLinkedExceptDragAndShowNotes) {
    LoadRows({Row(NoTipLane, 1.0f), Row(FallLane, 1.01f), Row(NoTipLane, 2.0f), Row(NoTipLane, 2.005f, 0),
              Row(NoTipLane, 3.0f, 5), Row(NoTipLane, 3.02f), Row(NoTipLane, 4.0f)},
             7, 6.0);
    const auto& rows = MGSysteam::GameNoteDatas;
    // Finds a row by exact time and type. Comparing floats with == works because both sides come
    // from the same literals. A missing row fails the test by itself, so the false returned
    // afterwards can't hide it.
    auto linked = [&](float time, int type) {
        for (const GameNoteData& row : rows)
            if (row.time == time && row.Type == type)
                return row.isLinke;
        ADD_FAILURE() << "no row at " << time;
        return false;
    };
    EXPECT_TRUE(linked(1.0f, 1));
    EXPECT_TRUE(linked(1.01f, 1)) << "a word and a falling note are linked too";
    EXPECT_FALSE(linked(2.0f, 1)) << "a drag note links nothing";
    EXPECT_FALSE(linked(2.005f, 0));
    EXPECT_FALSE(linked(3.0f, 5));
    EXPECT_FALSE(linked(3.02f, 1));
}

// The length is the later end of the last word row and the last falling row, where a row ends at
// its time plus NoteValue. In the first case 96 + 3 = 99 beats 95; in the second 90 + 3 = 93 loses
// to 95; in the third the word row itself ends at 95 + 2 = 97.
TEST_F(StageChartTest, TheSongLengthComesFromTheLastWordAndFallingRows) {
    struct Case {
        std::vector<GameNoteData> rows;
        float expected;
    };
    const Case cases[] = {
        {{Row(NoTipLane, 95.0f), Row(FallLane, 96.0f, 4, {}, 3.0f)}, 99.0f},
        {{Row(NoTipLane, 95.0f), Row(FallLane, 90.0f, 4, {}, 3.0f)}, 95.0f},
        {{Row(NoTipLane, 95.0f, 4, {}, 2.0f), Row(FallLane, 90.0f)}, 97.0f},
        {{Row(NoTipLane, 40.0f), Row(FallLane, 41.0f)}, 41.0f},
    };
    for (const Case& c : cases) {
        // The clip lasts 100 s in each case, so a length taken from the music would show up as a
        // mismatch.
        LoadRows(c.rows, 2, 100.0);
        EXPECT_FLOAT_EQ(stage->MaxTime, c.expected);
    }
    // Without word rows the length kept from before stays unless a falling row is later.
    stage->MaxTime = 50.0f;
    // The falling row ends at 20 s, before the 50 s set by hand, so 50 stays.
    LoadRows({Row(FallLane, 20.0f)}, 1, 30.0);
    EXPECT_FLOAT_EQ(stage->MaxTime, 50.0f);
}

TEST_F(StageChartTest, WordRowsAreReleasedByChordsChainedWithinOneHundredthOfASecond) {
    LoadRows({Row(NoTipLane, 10.0f), Row(NoTipLane, 10.008f, 1, {20, 0, 0}),
              Row(NoTipLane, 10.016f, 1, {40, 0, 0}), Row(NoTipLane, 12.0f),
              Row(NoTipLane, 12.02f, 1, {20, 0, 0})},
             5, 14.0);
    Play();
    stage->Check_GameNoteDatas(10.5f);
    EXPECT_EQ(stage->GameNoteId, 3) << "one chain of three";
    stage->Check_GameNoteDatas(12.5f);
    EXPECT_EQ(stage->GameNoteId, 4) << "12.00 and 12.02 are two chains";
    stage->Check_GameNoteDatas(12.5f);
    EXPECT_EQ(stage->GameNoteId, 5);
    stage->Check_GameNoteDatas(20.0f);
    EXPECT_EQ(stage->GameNoteId, 5) << "never twice";
    EXPECT_EQ(Field().ActiveNoteList.size(), 5u);
}

TEST_F(StageChartTest, BackgroundAndBigWordRowsComeOneAFrameFallingRowsAllAtOnce) {
    LoadRows({Row(BgWordLane, 1.0f), Row(BgWordLane, 1.0f), Row(BigWordLane, 1.0f, 4, {}, 1.0f),
              Row(BigWordLane, 1.0f, 4, {}, 1.0f), Row(FallLane, 1.0f), Row(FallLane + 20, 1.0f),
              Row(FallLane + 40, 1.0f), Row(NoTipLane, 5.0f)},
             4, 8.0);
    Play();
    ReleaseAt(1.0);
    EXPECT_EQ(stage->BgNoteId, 1);
    EXPECT_EQ(stage->BigWordId, 1);
    EXPECT_EQ(stage->FallGameNoteId, 3);
    EXPECT_EQ(Field().ActiveBgNoteList.size(), 1u);
    // The same clock again: the second background and big word rows were due before but had to
    // wait for another call.
    ReleaseAt(1.0);
    EXPECT_EQ(stage->BgNoteId, 2);
    EXPECT_EQ(stage->BigWordId, 2);
    EXPECT_TRUE(stage->BigWordObj->isShowBgWord);
}

// The falling lanes start at 80 and lie 20 apart on the chart, so 120 is the third one. On the
// stage they begin at -100 and lie 25 apart: -100 + 2 * 25 = -50.
TEST_F(StageChartTest, FallingNotesStartOnTheirLanes25UnitsApart) {
    LoadRows({Row(FallLane, 1.0f), Row(FallLane + 40, 1.0f)}, 2, 4.0);
    Play();
    ReleaseAt(0.5);
    const auto& falls = Field().ActiveFallNoteList;
    ASSERT_EQ(falls.size(), 2u);
    EXPECT_FLOAT_EQ(falls[0]->StartPos.x, stage->OriginPosition.x - 100.0f);
    EXPECT_FLOAT_EQ(falls[1]->StartPos.x, stage->OriginPosition.x - 50.0f);
}

// The angle is counted from +z toward +x and stays positive: a next note at x = 30 gives 90, one
// at x = -30 gives 270 and not -90.
TEST_F(StageChartTest, DragNotesTurnTowardTheNextDragNote) {
    struct Case {
        engine::Vector3 next;
        float angle;
    };
    const Case cases[] = {{{0, 0, 30}, 0.0f}, {{30, 0, 0}, 90.0f}, {{-30, 0, 0}, 270.0f}};
    for (const Case& c : cases) {
        LoadRows(
            {Row(NoTipLane, 1.0f, 0), Row(NoTipLane, 1.5f, 0, c.next), Row(NoTipLane, 2.0f, 1, {50, 0, 0})},
            3, 4.0);
        Play();
        Note_Word2* note = stage->AddNote(*stage->GameNoteDatas[0]);
        ASSERT_NE(note, nullptr);
        EXPECT_NEAR(stage->DragAngle, c.angle, 1e-3);
        Field().ClearActiveNote();
    }
    // A drag note before a tap keeps the direction of the last pair.
    stage->GameNoteId = 1;
    // The next row is a tap at x = 50, which would give 90 if taps counted.
    stage->AddNote(*stage->GameNoteDatas[1]);
    EXPECT_NEAR(stage->DragAngle, 270.0f, 1e-3);
}

TEST_F(StageChartTest, ARetryReleasesFromTheFirstRowAgain) {
    LoadRows({Row(NoTipLane, 1.0f), Row(NoTipLane, 2.0f, 1, {30, 0, 0}), Row(BgWordLane, 1.0f),
              Row(CheckLineLane, 0.5f), Row(CameraLane, 0.5f, 1)},
             2, 4.0);
    Play();
    ReleaseAt(1.5);
    ReleaseAt(2.5);
    EXPECT_EQ(stage->GameNoteId, 2);
    EXPECT_EQ(stage->CheckLineId, 1);
    EXPECT_EQ(stage->CameraId, 1);
    MGSysteam::OnRetryEvent();
    EXPECT_EQ(stage->GameNoteId, 0);
    EXPECT_EQ(stage->BgNoteId, 0);
    EXPECT_EQ(stage->CheckLineId, 0);
    EXPECT_EQ(stage->CameraId, 0);
    EXPECT_EQ(NotesOnScreen(), 0u);
    Play();
    ReleaseAt(0.5);
    EXPECT_EQ(stage->GameNoteId, 1);
}

TEST_F(StageChartTest, TheTimeBarFollowsTheClockOnlyForSongsLongerThanTenSeconds) {
    LoadRows({Row(NoTipLane, 8.0f)}, 1, 10.0);
    stage->SetPhaseTimer(4.0);
    // At 4 s of 8 the bar would stand at 0.5 if short songs were shown.
    stage->TimeBarSet();
    EXPECT_FLOAT_EQ(stage->TimeBar->FillAmount(), 0.0f);
    LoadRows({Row(NoTipLane, 40.0f)}, 1, 42.0);
    stage->SetPhaseTimer(10.0);
    stage->TimeBarSet();
    EXPECT_FLOAT_EQ(stage->TimeBar->FillAmount(), 0.25f);
    EXPECT_FLOAT_EQ(stage->TimePoint->GetRectTransform()->AnchoredPosition().x, -0.25f * stage->BarL);
    EXPECT_FLOAT_EQ(stage->SongProgressRatio(), 0.25f);
    EXPECT_FLOAT_EQ(stage->EndCountdown(), 30.0f);
}

TEST_F(StageChartTest, SeekingMovesEveryCursorAndAppliesTheLastCameraAndLineRows) {
    LoadRows(
        {Row(NoTipLane, 10.0f), Row(NoTipLane, 30.0f, 1, {20, 0, 0}), Row(NoTipLane, 35.0f),
         Row(FallLane, 29.0f), Row(FallLane, 30.0f), Row(BgWordLane, 20.0f), Row(BgWordLane, 31.0f),
         Row(BigWordLane, 5.0f, 1), Row(BigWordLane, 25.0f, 4, {}, 4.0f),
         Row(BigWordLane, 28.0f, 4, {}, 5.0f), Row(CheckLineLane, 12.0f), Row(CheckLineLane, 20.0f),
         Row(CameraLane, 8.0f, 1), Row(CameraLane, 15.0f, 1), Row(FreeLane, 31.0f), Row(FreeLane, 32.0f)},
        6, 40.0);
    // Rows can still be changed after the split, because the split lists hold pointers to these
    // rows. Index 11 is the second line row, index 13 the second camera row.
    MGSysteam::GameNoteDatas()[11].isEndTip = true;  // the line row at 20 s hides the line
    MGSysteam::GameNoteDatas()[13].SPValue = {30, 0, 0};
    stage->NoteIdReset(30.0f);
    EXPECT_EQ(stage->GameNoteId, 1) << "the row at 10 s skipped, the row at exactly 30 s kept";
    EXPECT_EQ(stage->FallGameNoteId, 1);
    EXPECT_EQ(stage->BgNoteId, 1);
    // The plain word at 5 s is past, and the hold from 25 s ended at 29 s; the one from 28 s lasts
    // to 33 s, so the cursor stops there.
    EXPECT_EQ(stage->BigWordId, 2) << "the 28-33 s hold is still on show";
    EXPECT_EQ(stage->CheckLineId, 2);
    EXPECT_FALSE(stage->CheckLineObj->ActiveSelf());
    EXPECT_EQ(stage->CameraId, 2);
    EXPECT_FLOAT_EQ(stage->MainCamera->GetTransform().LocalPosition().y, 145.0f)
        << "the pose of the row at 15 s";
    EXPECT_EQ(stage->TipGuides.TipPoolMoveId, 1) << "31 - 1.5 is before 30";

    // A seek before the first line row hides the line; one at 0 skips only big words that are no holds.
    stage->NoteIdReset(0.0f);
    EXPECT_EQ(stage->GameNoteId, 0);
    EXPECT_EQ(stage->BigWordId, 1);
    EXPECT_FALSE(stage->CheckLineObj->ActiveSelf());
    EXPECT_FLOAT_EQ(stage->MainCamera->GetTransform().LocalPosition().y, 130.0f);
}

}  // namespace
}  // namespace rhythm_test
