/*
 * Checks the static play state of MGSysteam: hit counts, score, combo, events, note lead times and
 * song selection. The calls go straight to MGSysteam, and the fixtures record the end and
 * combo-clear events so that a test can see how often each was raised as well as what it carried.
 * BaseScoreReset sets the note total that decides when play ends, so the counting tests call it
 * before the first hit. The selection tests add a small fake song catalogue, and its song and
 * chart lists explain every position and song number they expect.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "RhythmFixture.h"
#include "core/settings/MGSetting.h"
#include "core/settings/PreferenceKeys.h"
#include "rhythm/MGSysteam.h"

namespace rhythm_test {
namespace {

class MGSysteamTest : public RhythmFixture {
protected:
    void SetUp() override {
        RhythmFixture::SetUp();
        // Every raise is appended, so comparing the whole vector catches a second raise as well as
        // a wrong result.
        MGSysteam::GameEndEvent.Connect([this](int results) { ends.push_back(results); });
        MGSysteam::ComboClear.Connect([this] { ++comboClears; });
    }
    // The results seen here are 1 when there is a Miss, 2 when the worst hit is a Great or Good,
    // and 3 when there are only Perfect+ and Perfect.
    std::vector<int> ends;
    int comboClears = 0;
};

TEST_F(MGSysteamTest, StartValues) {
    EXPECT_TRUE(MGSysteam::Pause);
    EXPECT_EQ(MGSysteam::NowGameStatus, MGSysteam::GameStatus::Ready);
    EXPECT_EQ(MGSysteam::SongID, 6);
    EXPECT_EQ(MGSysteam::Difficulty, 2);
    EXPECT_EQ(MGSysteam::NoteTotal, 100);
    EXPECT_EQ(MGSysteam::TasksMode, MGSysteam::GameTasksMode::TimePush);
    EXPECT_FLOAT_EQ(MGSysteam::WordNoteTime, 1.07f);
    EXPECT_FLOAT_EQ(MGSysteam::BPMRate(), 1.0f);
    EXPECT_FALSE(MGSysteam::isChallengeMode());
    MGSysteam::TasksMode = MGSysteam::GameTasksMode::SPChallenge;
    EXPECT_TRUE(MGSysteam::isChallengeMode());
}

TEST_F(MGSysteamTest, SettingACountToItsValueChangesNothing) {
    MGSysteam::BaseScoreReset(1);
    // The count is already 0, so this must not run the end check. The step to 1 reaches the total
    // of 1 and raises the end once, and storing 1 again raises nothing.
    MGSysteam::SetPerfect(0);
    EXPECT_TRUE(ends.empty());
    EXPECT_EQ(MGSysteam::AllNote(), 0);
    MGSysteam::SetPerfect(1);
    EXPECT_EQ(ends, std::vector<int>{3});
    MGSysteam::SetPerfect(1);
    EXPECT_EQ(ends, std::vector<int>{3});
}

TEST_F(MGSysteamTest, NegativeCountsAreStoredAsZero) {
    MGSysteam::BaseScoreReset(10);
    MGSysteam::SetGreat(-3);
    EXPECT_EQ(MGSysteam::Great(), 0);
    // The sum of hits follows a count down as well as up: 2 and then -1, stored as 0, brings
    // AllNote back to 0.
    MGSysteam::SetGreat(2);
    MGSysteam::SetGreat(-1);
    EXPECT_EQ(MGSysteam::Great(), 0);
    EXPECT_EQ(MGSysteam::AllNote(), 0);
    MGSysteam::SetAllNote(-4);
    EXPECT_EQ(MGSysteam::AllNote(), 0);
}

TEST_F(MGSysteamTest, TheEndOfPlayComesWithTheLastHitWithTheResultOfTheCounts) {
    struct Case {
        const char* name;
        int perfectPlus, perfect, great, good, miss;
        int result;
    };
    const Case cases[] = {
        {"nine Perfect+ and one Miss", 9, 0, 0, 0, 1, 1},
        {"Perfect+ and Perfect", 6, 4, 0, 0, 0, 3},
        {"a Great", 9, 0, 1, 0, 0, 2},
        {"a Good", 9, 0, 0, 1, 0, 2},
        {"all Miss", 0, 0, 0, 0, 10, 1},
    };
    for (const auto& c : cases) {
        ends.clear();
        // Puts the counts back to zero for each case. Without it the ten hits of one case would
        // add to those of the case before, and the end would come at the wrong hit.
        MGSysteam::BaseScoreReset(10);
        // The last hit comes last.
        for (int i = 0; i < c.perfectPlus; ++i)
            MGSysteam::AddCount(HitGrade::PerfectPlus);
        for (int i = 0; i < c.perfect; ++i)
            MGSysteam::AddCount(HitGrade::Perfect);
        for (int i = 0; i < c.great; ++i)
            MGSysteam::AddCount(HitGrade::Great);
        for (int i = 0; i < c.good; ++i)
            MGSysteam::AddCount(HitGrade::Good);
        for (int i = 0; i < c.miss; ++i)
            MGSysteam::AddCount(HitGrade::Miss);
        // A vector of exactly one entry proves that the first nine hits raised nothing and the
        // tenth raised the end once.
        EXPECT_EQ(ends, std::vector<int>{c.result}) << c.name;
        EXPECT_EQ(MGSysteam::AllNote(), 10) << c.name;
    }
    // One more hit after the end raises it again by the same rule.
    MGSysteam::AddCount(HitGrade::PerfectPlus);
    // The last case left ten misses, so the extra Perfect+ still gives result 1: one Miss decides
    // the result whatever else was hit.
    EXPECT_EQ(ends, (std::vector<int>{1, 1}));
}

TEST_F(MGSysteamTest, ScoreFollowsTheCounts) {
    // With 4 notes a full hit is worth 1000000 / 4 = 250000. A Great is worth eight tenths of
    // that, 200000, which makes 450000 after the second hit.
    MGSysteam::BaseScoreReset(4);
    MGSysteam::AddCount(HitGrade::PerfectPlus);
    EXPECT_EQ(MGSysteam::Score(), 250000.0f);
    MGSysteam::AddCount(HitGrade::Great);
    EXPECT_EQ(MGSysteam::Score(), 450000.0f);
}

TEST_F(MGSysteamTest, ComboBreaksOnceAndMaxComboNeverFalls) {
    MGSysteam::BaseScoreReset(10);
    // The clear event belongs to a combo falling from above zero. Setting 0 on a combo of 0 is
    // silent, both here and after the Miss below.
    MGSysteam::SetCombo(0);
    EXPECT_EQ(comboClears, 0);
    for (int i = 0; i < 5; ++i)
        MGSysteam::ComboStep(HitGrade::Great);
    EXPECT_EQ(MGSysteam::Combo(), 5);
    MGSysteam::ComboStep(HitGrade::Miss);
    EXPECT_EQ(comboClears, 1);
    MGSysteam::SetCombo(0);
    EXPECT_EQ(comboClears, 1);
    // A Good carries the combo on, so it restarts at 1, while MaxCombo keeps the 5 reached before
    // the Miss.
    MGSysteam::ComboStep(HitGrade::Good);
    EXPECT_EQ(MGSysteam::Combo(), 1);
    EXPECT_EQ(MGSysteam::musicScore->MaxCombo, 5);
}

TEST_F(MGSysteamTest, AtTheLastHitTheEndComesBeforeTheComboAndItsEvent) {
    MGSysteam::BaseScoreReset(1);
    std::vector<std::string> order;
    // Both listeners write into one list, which fixes their relative order. The combo is read
    // inside the end handler to show what a listener sees there: still 0, because the last hit has
    // not been added to the combo yet.
    MGSysteam::GameEndEvent.Connect(
        [&](int) { order.push_back("end combo " + std::to_string(MGSysteam::Combo())); });
    MGSysteam::ComboSetEvent.Connect(
        [&](int grade) { order.push_back("combo event " + std::to_string(grade)); });
    TestNote note;
    SetClock(0.0);
    note.Spawn(0.0f);
    MGSetting::AutoPlay = true;
    note.AutoPlay();
    EXPECT_EQ(order, (std::vector<std::string>{"end combo 0", "combo event 4"}));
    // The combo is still stepped after the end was raised, so the final MaxCombo is only complete
    // once the whole hit has been handled, not inside GameEndEvent.
    EXPECT_EQ(MGSysteam::musicScore->MaxCombo, 1);
}

TEST_F(MGSysteamTest, RetryKeepsTheNoteTotalAndResetClearsIt) {
    float rate = 0.0f;
    // Starts at 0 and follows the event, so the 1.0 expected after Retry must have been sent by
    // Retry itself and not be left from the 2.0 set before it.
    MGSysteam::BPMRateSetEvent.Connect([&](float value) { rate = value; });
    MGSysteam::BaseScoreReset(10);
    for (int i = 0; i < 3; ++i) {
        MGSysteam::AddCount(HitGrade::Great);
        MGSysteam::ComboStep(HitGrade::Great);
    }
    MGSysteam::NowGameStatus = MGSysteam::GameStatus::Run;
    MGSysteam::SetBPMRate(2.0f);
    // Taken before Retry for comparison. The test asks only that the number grows, not by how
    // much.
    const unsigned generation = MGSysteam::PlayGeneration();
    MGSysteam::Retry();
    EXPECT_EQ(MGSysteam::NowGameStatus, MGSysteam::GameStatus::Ready);
    EXPECT_EQ(Counts(), (std::vector<int>{0, 0, 0, 0, 0}));
    EXPECT_EQ(MGSysteam::musicScore->MaxCombo, 0);
    EXPECT_EQ(MGSysteam::Combo(), 0);
    // Retry takes the combo from 3 to 0 without the clear event, unlike a Miss, so listeners do
    // not show a broken combo when a play restarts.
    EXPECT_EQ(comboClears, 0);
    EXPECT_EQ(MGSysteam::Score(), 0.0f);
    EXPECT_EQ(MGSysteam::AllNote(), 0);
    EXPECT_EQ(MGSysteam::musicScore->NoteTotal(), 10);
    EXPECT_EQ(rate, 1.0f);
    EXPECT_GT(MGSysteam::PlayGeneration(), generation);

    // These three values are moved away from what Reset should leave, so that the checks below
    // cannot pass by chance.
    MGSysteam::TasksMode = MGSysteam::GameTasksMode::GameTasks;
    MGSysteam::Pause = false;
    SetClock(12.0);
    MGSysteam::Reset();
    EXPECT_TRUE(MGSysteam::Pause);
    EXPECT_EQ(MGSysteam::TasksMode, MGSysteam::GameTasksMode::None);
    EXPECT_EQ(Clock().GameTimer, 0.0);
    // Reads the stored total itself, because a record without a total takes one from its counts.
    EXPECT_EQ(MGSysteam::musicScore->StoredNoteTotal(), 0);
    // A score read after Reset treats the counts as the total.
    MGSysteam::AddCount(HitGrade::Good);
    // One Good with no stored total makes the total 1, so the score is 5 × 100000 / 1 = 500000.
    EXPECT_EQ(MGSysteam::Score(), 500000.0f);
    // With no total stored, this first hit already counts as the end of play, with 2 for a Good.
    EXPECT_EQ(ends.back(), 2);
}

TEST_F(MGSysteamTest, RetryResetsThePlaySpeedAndTheClockTolerance) {
    // The tolerance grows with the play speed: 0.3 × 1.5 = 0.45. Going back to speed 1.0 leaves it
    // at 0.45, and it is Retry that restores 0.3.
    MGControlSystem::SetEditPlaySpeed(1.5f);
    EXPECT_FLOAT_EQ(MGControlSystem::deltaTimeCorrectValue(), 0.45f);
    MGControlSystem::SetEditPlaySpeed(1.0f);
    EXPECT_FLOAT_EQ(MGControlSystem::deltaTimeCorrectValue(), 0.45f);
    MGSysteam::Retry();
    EXPECT_FLOAT_EQ(MGControlSystem::EditPlaySpeed(), 1.0f);
    EXPECT_FLOAT_EQ(MGControlSystem::deltaTimeCorrectValue(), 0.3f);
}

TEST_F(MGSysteamTest, LeadTimesFollowTheSpeedLevels) {
    // The expected values fit a speed of 60 + 40 × level, with level 3 as the default: 180. The
    // word time is 150 / 180 = 15 / 18 seconds and the fall time 200 / 180.
    MGSysteam::NoteDelayTimeReset();
    EXPECT_FLOAT_EQ(MGSysteam::WordNoteTime, 15.0f / 18.0f);
    EXPECT_FLOAT_EQ(MGSysteam::FallSpeed, 180.0f);
    EXPECT_FLOAT_EQ(MGSysteam::FallNoteTime, 200.0f / 180.0f);
    EXPECT_FLOAT_EQ(MGSysteam::DownSpeed, 100.0f);
    EXPECT_FLOAT_EQ(MGSysteam::EditDown_Speed, 100.0f);
    EXPECT_FLOAT_EQ(MGSysteam::DownNoteTime, 2.5f);
    EXPECT_FLOAT_EQ(MGSysteam::EditDownNoteTime, 2.5f);
    EXPECT_FLOAT_EQ(MGSysteam::NoteDelayTime(NoteMoveType::FallNote), 200.0f / 180.0f);
    EXPECT_FLOAT_EQ(MGSysteam::NoteDelayTime(NoteMoveType::Down), 2.5f);
    // A move type outside the enumeration gets a lead of one second.
    EXPECT_FLOAT_EQ(MGSysteam::NoteDelayTime(static_cast<NoteMoveType>(9)), 1.0f);

    // Levels wrap round instead of stopping at the ends: above 7 goes to 1, where the word time is
    // 150 / 100 = 1.5, and below 1 goes to 7.
    MGSysteam::SetWordSpeedLv(7.5f);
    EXPECT_FLOAT_EQ(MGSysteam::WordSpeedLv(), 1.0f);
    EXPECT_FLOAT_EQ(MGSysteam::WordNoteTime, 1.5f);
    MGSysteam::SetWordSpeedLv(0.5f);
    EXPECT_FLOAT_EQ(MGSysteam::WordSpeedLv(), 7.0f);
    // Setting the word level leaves the fall values; setting the fall level recomputes them.
    EXPECT_FLOAT_EQ(MGSysteam::FallSpeed, 180.0f);
    MGSysteam::SetFallSpeedLv(7.0f);
    EXPECT_FLOAT_EQ(MGSysteam::FallSpeed, 340.0f);

    // The delay is added to both leads, and a negative one can take a lead below zero: at level 7
    // the word lead is about 0.441 - 0.5 = -0.059 seconds, the fall lead about 0.088.
    MGSetting::SetBgDelay(-0.5f);
    MGSysteam::NoteDelayTimeReset();
    EXPECT_NEAR(MGSysteam::WordLead(), 15.0f / 34.0f - 0.5f, 1e-6);
    EXPECT_NEAR(MGSysteam::FallLead(), 200.0f / 340.0f - 0.5f, 1e-6);
}

TEST_F(MGSysteamTest, ABadStoredSpeedLevelReadsAsTheDefault) {
    // Written straight into the store, past the setter and its wrapping. A level out of range
    // found there is not wrapped but replaced by the default 3, with a warning that names the key.
    PreferenceSystem::Store().SetFloat(PreferenceKeys::FallSpeedLv, 40.0f);
    EXPECT_FLOAT_EQ(MGSysteam::FallSpeedLv(), 3.0f);
    EXPECT_TRUE(Log().Contains(engine::LogLevel::Warning, "FallSpeedLv"));
}

// ---- selection ----

class SelectionTest : public MGSysteamTest {
protected:
    void SetUp() override {
        MGSysteamTest::SetUp();
        // Each entry is a song number, the difficulties it is listed at and the difficulties whose
        // chart is unlocked. Difficulty 1 lists songs 1 and 4, difficulty 2 all four, difficulty 3
        // songs 1 and 2, and difficulty 5 none.
        library.songs = {{1, {1, 2, 3}, {1, 2}}, {2, {2, 3}, {}}, {3, {2}, {2}}, {4, {1, 2}, {1, 2}}};
        // Only the address is handed over; the fixture keeps ownership of the catalogue.
        MGSysteam::SetSongCatalogue(&library);
    }
    FakeSongCatalogue library;
};

TEST_F(SelectionTest, SongIDResetKeepsAStoredSelectionTheCatalogueOffers) {
    MGSysteam::SetSongID(3);
    MGSysteam::Difficulty = 2;
    MGSysteam::SaveDifficulty();
    // Changes the live value only. Getting 3 back after SongIDReset shows that it was read from
    // the stored selection.
    MGSysteam::SongID = 1;
    MGSysteam::SongIDReset();
    EXPECT_EQ(MGSysteam::SongID, 3);
    EXPECT_EQ(library.defaultCalls, 0);
}

TEST_F(SelectionTest, SongIDResetRepairsWhatTheCatalogueLacks) {
    // The repair keeps what it can: an unknown song leaves difficulty 2 alone, a difficulty
    // without songs becomes 2, and song 3, which is not listed at difficulty 1, gives way to song
    // 1 there.
    struct Case {
        const char* name;
        int storedSong, storedDifficulty;
        const char* warning;
        int song, difficulty;
    };
    const Case cases[] = {
        {"unknown song", 99, 2, MGSysteam::SongIdMissingWarning, 1, 2},
        {"empty difficulty", 1, 5, MGSysteam::EmptyDifficultyWarning, 1, 2},
        {"song not shown there", 3, 1, MGSysteam::SongNotSelectableWarning, 1, 1},
    };
    for (const auto& c : cases) {
        // Without clearing, a warning left by an earlier case could satisfy the check of this one.
        Log().Clear();
        MGSysteam::SetSongID(c.storedSong);
        MGSysteam::Difficulty = c.storedDifficulty;
        MGSysteam::SaveDifficulty();
        MGSysteam::SongIDReset();
        EXPECT_TRUE(Log().Contains(engine::LogLevel::Warning, c.warning)) << c.name;
        EXPECT_EQ(MGSysteam::SongID, c.song) << c.name;
        EXPECT_EQ(MGSysteam::Difficulty, c.difficulty) << c.name;
        // SortingID is the position in the list of the chosen difficulty. Song 1 comes first in
        // both lists used here, hence 0.
        EXPECT_EQ(MGSysteam::SortingID, 0) << c.name;
    }
}

TEST_F(SelectionTest, NextSongSkipsLockedChartsAndWraps) {
    // Difficulty 2 lists songs 1, 2, 3, 4; song 2's chart is locked.
    MGSysteam::Difficulty = 2;
    // Position and song must agree before a step. From 0 the walk passes locked position 1 and
    // stops at 2, song 3; then comes 3, song 4, and then 0 again.
    MGSysteam::SortingID = 0;
    MGSysteam::SongID = 1;
    EXPECT_TRUE(MGSysteam::NextSong(true));
    EXPECT_EQ(MGSysteam::SortingID, 2);
    EXPECT_EQ(MGSysteam::SongID, 3);
    EXPECT_TRUE(MGSysteam::NextSong(true));
    EXPECT_TRUE(MGSysteam::NextSong(true));  // wraps from the last to the first
    EXPECT_EQ(MGSysteam::SortingID, 0);
    EXPECT_EQ(MGSysteam::SongID, 1);
    EXPECT_TRUE(MGSysteam::NextSong(false));  // back to the last
    EXPECT_EQ(MGSysteam::SongID, 4);
    EXPECT_TRUE(Log().Contains("SortingID:"));
    // The preference is not written.
    EXPECT_EQ(PreferenceSystem::Store().HasKey(PreferenceKeys::LastSongID), false);
}

TEST_F(SelectionTest, NextSongWithoutAnotherUnlockedChartKeepsTheSong) {
    MGSysteam::Difficulty = 3;  // songs 1 and 2, neither unlocked at 3
    // The only other entry, position 0, is locked at this difficulty, so the walk comes back to
    // where it began and must leave both values as they were.
    MGSysteam::SortingID = 1;
    MGSysteam::SongID = 2;
    EXPECT_FALSE(MGSysteam::NextSong(true));
    EXPECT_EQ(MGSysteam::SongID, 2);
    EXPECT_EQ(MGSysteam::SortingID, 1);
}

TEST_F(SelectionTest, NextSongOnAnEmptyListReturnsFalse) {
    MGSysteam::Difficulty = 5;
    // An empty list has no position to step to, so both directions must return at once.
    EXPECT_FALSE(MGSysteam::NextSong(true));
    EXPECT_FALSE(MGSysteam::NextSong(false));
    // A position outside the list ends too.
    MGSysteam::Difficulty = 3;
    // The list has two entries, so a walk that waits to meet its starting position again would
    // never see 7. The call must still end, and leave the position unchanged.
    MGSysteam::SortingID = 7;
    EXPECT_FALSE(MGSysteam::NextSong(true));
    EXPECT_EQ(MGSysteam::SortingID, 7);
}

}  // namespace
}  // namespace rhythm_test
