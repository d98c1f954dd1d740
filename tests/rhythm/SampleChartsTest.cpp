/*
 * Checks the sample charts twice over: as data, against the songs' beat grid and lyrics, and as
 * play, by running each one to its end automatically. MGSysteam::LoadChart fills static state (the
 * rows, the note total, the BPM), so every check reads it after its own load and before the next
 * one. The first test compares rows with tempos read from a resource file, and the second gathers
 * what all the charts use and asserts after its loops. The last test feeds rows to a note field
 * and steps the play clock by hand.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <set>

#include "RhythmFixture.h"
#include "core/localization/LocalizationManager.h"
#include "core/settings/MGSetting.h"
#include "engine/storage/Resources.h"
#include "engine/text/JsonText.h"
#include "rhythm/BRIMTrack.h"
#include "rhythm/MGTrackSetting.h"
#include "rhythm/SongLyricsLib.h"

namespace rhythm_test {
namespace {

using TT = TrackType;

// Both times are in seconds, the unit of a row's time, so the grid check can subtract them
// directly.
struct Tempo {
    double bpm = 0.0;
    double first = 0.0;
    double length = 0.0;
};

// The beat grid of the generated music.
std::map<int, Tempo> SongTempos() {
    std::map<int, Tempo> tempos;
    const auto text = engine::Resources::LoadText("Music/SongTempo.json");
    // A missing resource gives an empty map, which the size assertion in the grid test turns into
    // a failure.
    if (!text)
        return tempos;
    const auto json = engine::JsonText::Parse(*text);
    for (const auto& song : (*json)["songs"])
        tempos[song["songId"].get<int>()] = {song["bpm"].get<double>(),
                                             song["firstBeatSeconds"].get<double>(),
                                             song["lengthSeconds"].get<double>()};
    return tempos;
}

class SampleChartsTest : public RhythmFixture {
protected:
    // Song and difficulty ids count from 1, so the loops run up to and including these values.
    static constexpr int Songs = 6;
    static constexpr int Difficulties = 5;
};

TEST_F(SampleChartsTest, EveryChartLoadsOnTheSongsBeatGridWithinTheSong) {
    const auto tempos = SongTempos();
    // Has to stop the test here, because at() below throws for a song the map does not hold.
    ASSERT_EQ(tempos.size(), static_cast<size_t>(Songs));
    for (int song = 1; song <= Songs; ++song) {
        const Tempo& tempo = tempos.at(song);
        // A beat lasts 60 / bpm seconds, so half of one is 30 / bpm: 0.25 s at 120 bpm.
        const double halfBeat = 30.0 / tempo.bpm;
        for (int difficulty = 1; difficulty <= Difficulties; ++difficulty) {
            SCOPED_TRACE("song " + std::to_string(song) + " difficulty " + std::to_string(difficulty));
            // Emptied for each chart, so that a warning is counted against the chart that caused
            // it.
            Log().Clear();
            ASSERT_EQ(MGSysteam::LoadChart(song, 1, difficulty), ChartLoadStatus::Loaded);
            EXPECT_EQ(Log().Count(engine::LogLevel::Warning), 0u);
            // The floor rises with difficulty: more than 20 notes at 1, more than 100 at 5.
            EXPECT_GT(MGSysteam::NoteTotal, 20 * difficulty);
            EXPECT_FLOAT_EQ(MGSysteam::BPM, static_cast<float>(tempo.bpm));
            std::set<std::pair<float, int>> seen;
            for (const GameNoteData& row : MGSysteam::GameNoteDatas) {
                // insert reports false when the same time and trackPos are already in the set.
                // Rows at one time on different positions are allowed.
                EXPECT_TRUE(seen.insert({row.time, row.trackPos}).second) << "two rows at " << row.time;
                const TT kind = MGTrackSetting::GetTrackType(static_cast<float>(row.trackPos));
                // Rows that are not judged still count for the duplicate check above, but may lie
                // off the grid.
                if (!MGTrackSetting::IsJudgedKind(kind))
                    continue;
                // With 120 bpm and a first beat at 0.5 s, a row at 1.75 s is slot 5, while one at
                // 1.8 s is slot 5.2 and fails. The tolerance is a fraction of a half beat, not
                // seconds.
                const double slots = (row.time - tempo.first) / halfBeat;
                EXPECT_NEAR(slots, std::round(slots), 1e-3) << "off the grid at " << row.time;
                // A row one half beat early would be slot -1, a whole number, so the grid check
                // alone would let it through.
                EXPECT_GE(row.time, tempo.first);
                // NoteValue is a length in seconds only for a hold (Type 4); an arrow keeps its
                // angle there, which must not be added to a time.
                const double end = row.time + (row.Type == 4 ? row.NoteValue : 0.0);
                // Two half beats leave one full beat of music after the last note: at 120 bpm a 60
                // s song takes notes up to 59.5 s.
                EXPECT_LE(end, tempo.length - 2.0 * halfBeat + 1e-3) << "past the music at " << row.time;
            }
        }
    }
}

// The sets and flags build up over all thirty charts, so no single chart has to use everything.
TEST_F(SampleChartsTest, TogetherTheChartsUseEveryLaneAndNoteKind) {
    std::set<TT> lanes;
    std::set<std::pair<bool, int>> kinds;  // (falling, Type)
    std::set<int> arrowAngles;
    std::set<int> fallLanes;
    std::set<int> cameraTypes;
    std::set<std::string> bigWords;
    bool holdWithTicks = false;
    bool endTip = false;
    bool hiddenLine = false;
    std::set<int> showTypes;
    std::set<TT> bgWordKinds;
    for (int song = 1; song <= Songs; ++song) {
        for (int difficulty = 1; difficulty <= Difficulties; ++difficulty) {
            ASSERT_EQ(MGSysteam::LoadChart(song, 1, difficulty), ChartLoadStatus::Loaded);
            for (const GameNoteData& row : MGSysteam::GameNoteDatas) {
                const TT kind = MGTrackSetting::GetTrackType(static_cast<float>(row.trackPos));
                lanes.insert(kind);
                const bool falling = kind == TT::Fall;
                if (MGTrackSetting::IsJudgedKind(kind)) {
                    kinds.insert({falling, row.Type});
                    if (row.Type == 3 && !falling)
                        arrowAngles.insert(static_cast<int>(row.NoteValue));
                    if (row.Type == 4 && MGSysteam::GetHoldNoteCount(row.time, row.NoteValue) > 1)
                        holdWithTicks = true;
                    if (kind != TT::NoTip && kind != TT::Fall && row.isEndTip)
                        endTip = true;
                }
                if (falling)
                    fallLanes.insert(row.trackPos);
                if (kind == TT::Camera)
                    cameraTypes.insert(row.Type);
                // The isEndTip flag is read by kind: on a judged word row it counts as an end tip,
                // on a CheckLine row as a hidden line.
                if (kind == TT::CheckLine && row.isEndTip)
                    hiddenLine = true;
                if (kind == TT::BigWord && row.Type == 4)
                    bigWords.insert(row.word);
                // Types 11 and 12 are picture rows, so they are kept apart from the words even if
                // they carry text.
                if ((kind == TT::BgWord || kind == TT::BgWordB) && (row.Type == 11 || row.Type == 12))
                    showTypes.insert(row.Type);
                else if ((kind == TT::BgWord || kind == TT::BgWordB) && !row.word.empty())
                    bgWordKinds.insert(kind);
            }
            // Tempo and speed rows sit in lists of their own; without these two loops their lanes
            // would never be gathered.
            for (const auto& row : MGSysteam::BPMNoteDatas)
                lanes.insert(MGTrackSetting::GetTrackType(static_cast<float>(row.trackPos)));
            for (const auto& row : MGSysteam::SpeedNoteDatas) {
                lanes.insert(MGTrackSetting::GetTrackType(static_cast<float>(row.trackPos)));
                EXPECT_EQ(row.Type, 4);
            }
        }
    }
    for (TT kind : {TT::NoTip, TT::MainTrack, TT::Track, TT::FreeTrack, TT::BigWord, TT::BgWord, TT::BgWordB,
                    TT::Fall, TT::BPM, TT::Speed, TT::CheckLine, TT::Camera})
        EXPECT_TRUE(lanes.contains(kind)) << static_cast<int>(kind);
    for (bool falling : {false, true}) {
        for (int type : {0, 1, 2, 3, 4, 5})
            EXPECT_TRUE(kinds.contains({falling, type})) << (falling ? "falling " : "word ") << type;
    }
    for (int angle : {0, 90, 350})
        EXPECT_TRUE(arrowAngles.contains(angle)) << angle;
    EXPECT_EQ(fallLanes.size(), 4u);
    EXPECT_TRUE(holdWithTicks);
    EXPECT_TRUE(endTip);
    EXPECT_TRUE(hiddenLine);
    EXPECT_TRUE(cameraTypes.contains(1) && cameraTypes.contains(3) && cameraTypes.contains(4));
    EXPECT_TRUE(bigWords.contains("a1"));
    EXPECT_TRUE(bigWords.contains("hum"));
    // Only 11 and 12 can enter this set, so equality means that both were seen.
    EXPECT_EQ(showTypes, (std::set<int>{11, 12}));
    EXPECT_EQ(bgWordKinds, (std::set<TT>{TT::BgWord, TT::BgWordB}));
}

TEST_F(SampleChartsTest, TheFirstSongPlaysItsSimplifiedChineseWords) {
    // Chosen before the load, so that the chart and the lyric lists are both read under this
    // language.
    LocalizationManager::LanguageSet(SystemLanguage::ChineseSimplified);
    ASSERT_EQ(MGSysteam::LoadChart(1, 1, 3), ChartLoadStatus::Loaded);
    const auto& a = SongLyricsLib::GetLyricsData(1);
    const auto& b = SongLyricsLib::GetLyricsDataB(1);
    ASSERT_FALSE(a.empty());
    ASSERT_FALSE(b.empty());
    // One cursor for each list: every non-empty word must equal the next entry, so one skipped or
    // swapped word also shows up in the rows after it.
    size_t nextA = 0;
    size_t nextB = 0;
    for (const GameNoteData& row : MGSysteam::GameNoteDatas) {
        if (row.word.empty())
            continue;
        const TT kind = MGTrackSetting::GetTrackType(static_cast<float>(row.trackPos));
        if (kind == TT::BgWordB)
            EXPECT_EQ(row.word, b[nextB++]);
        else if (MGTrackSetting::IsWordKind(kind))
            EXPECT_EQ(row.word, a[nextA++]);
    }
    // Guards against a loop that passes because it met hardly any words.
    EXPECT_GT(nextA, 5u);
    EXPECT_GT(nextB, 2u);
    EXPECT_EQ(a.front(), "潮汐");
}

// The notes of a chart judged by automatic play, frame by frame on the play clock.
TEST_F(SampleChartsTest, AutomaticPlayOfEveryChartIsAllPerfectPlusWithResultThree) {
    MGSetting::AutoPlay = true;
    for (int song = 1; song <= Songs; ++song) {
        for (int difficulty = 1; difficulty <= Difficulties; ++difficulty) {
            SCOPED_TRACE("song " + std::to_string(song) + " difficulty " + std::to_string(difficulty));
            ASSERT_EQ(MGSysteam::LoadChart(song, 1, difficulty), ChartLoadStatus::Loaded);
            // Keeps every result in order, so an end event raised twice fails the comparison with
            // {3} below.
            std::vector<int> results;
            auto connection = MGSysteam::GameEndEvent.Connect([&](int result) { results.push_back(result); });
            std::vector<std::unique_ptr<TestNote>> notes;
            size_t next = 0;
            const auto& rows = MGSysteam::GameNoteDatas();
            Clock().BeginLeadIn(1.0f, 1.0f);
            while (Clock().GameTimer < rows.back().time + 5.0) {
                // Releases rows up to one second ahead of the clock. The scan stops at the first
                // later row, so it relies on rows sorted by time.
                while (next < rows.size() && rows[next].time <= Clock().GameTimer + 1.0) {
                    const GameNoteData& row = rows[next++];
                    const TT kind = MGTrackSetting::GetTrackType(static_cast<float>(row.trackPos));
                    if (!MGTrackSetting::IsJudgedKind(kind))
                        continue;
                    const bool falling = kind == TT::Fall;
                    // This vector owns the notes while the field's lists hold bare pointers, so it
                    // has to outlive the play loop.
                    notes.push_back(std::make_unique<TestNote>(
                        static_cast<NoteType>(row.Type),
                        falling ? NoteMoveType::FallNote : NoteMoveType::WordNote));
                    notes.back()->RestNote(row);
                    (falling ? Field().ActiveFallNoteList : Field().ActiveNoteList)
                        .push_back(notes.back().get());
                }
                // The clock moves before the notes, so they are judged at the new frame's time.
                Clock().NoteDeltaTimeUpdate(Clock().GameTimer, std::nullopt);
                Field().NoteUpdate();
            }
            // The handler refers to the local results vector, so it must be gone before this
            // iteration ends.
            connection.Disconnect();
            EXPECT_EQ(MGSysteam::Perfect_P(), MGSysteam::NoteTotal);
            EXPECT_EQ(MGSysteam::AllNote(), MGSysteam::NoteTotal);
            EXPECT_EQ(MGSysteam::musicScore->MaxCombo, MGSysteam::NoteTotal);
            EXPECT_EQ(MGSysteam::musicScore->IsFullCombo(), 3);
            // Exact comparison works here, since a float holds whole numbers of this size without
            // rounding.
            EXPECT_EQ(MGSysteam::Score(), 1000000.0f);
            EXPECT_EQ(results, std::vector<int>{3});
            EXPECT_FALSE(Field().AnyNoteOnScreen());
            Clock().GameEndClear();
        }
    }
}

}  // namespace
}  // namespace rhythm_test
