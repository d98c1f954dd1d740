/*
 * Follows the song records on one device from a finished play to the stored document: a chart's
 * best results, the rating with its table of best charts and its recent list, the counters, and
 * saving and loading. The records live in static managers, and the catalogue's songs share them
 * with the document, so a test builds a catalogue first and can then read a result from either
 * side. Chart numbers passed to the calls run from 1 to 5, while Score, PlayTag and Perfect_P are
 * indexed from 0. The fixture swaps in a preferences store with its own file, which lets a test
 * act out a restart.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "core/settings/PreferenceSystem.h"
#include "engine/storage/Preferences.h"
#include "engine/testing/TestFolder.h"
#include "rhythm/MusicScore.h"
#include "songs/SongData.h"
#include "songs/SongLib.h"
#include "songs/SongLibRecord.h"
#include "songs/SongRecordCounters.h"
#include "songs/SongRecordManager.h"
#include "tests/songs/SongsFixture.h"

namespace songs_test {
namespace {

class SongRecordTest : public SongsFixture {
protected:
    void SetUp() override {
        SongsFixture::SetUp();
        folder_ = engine::testing::FreshFolderFor(BRIM_TEST_OUTPUT_DIR, "songs-records");
        OpenStore();
    }
    void TearDown() override {
        // Detached before it is destroyed, as PreferenceSystem holds a bare pointer; the folder
        // goes once no store is using it.
        PreferenceSystem::SetStore(nullptr);
        store_.reset();
        std::filesystem::remove_all(folder_);
        SongsFixture::TearDown();
    }
    // A store read from its file, as at a start of the game.
    void OpenStore() {
        // Assigning store_ below destroys the old store, so PreferenceSystem has to let go of it
        // first.
        PreferenceSystem::SetStore(nullptr);
        store_ = std::make_unique<engine::Preferences>(folder_ / "Preferences.json");
        PreferenceSystem::SetStore(store_.get());
    }
    // The records forgotten and read again from a reopened store.
    void Restart() {
        SongRecordManager::Reset();
        OpenStore();
        SongRecordManager::initialization();
    }
    static std::vector<SongSheet> Catalogue(int songs, float value = 10.0f) {
        std::vector<SongSheet> rows;
        for (int id = 1; id <= songs; ++id)
            rows.push_back(Row(id, {value, value, value, value, value}));
        return rows;
    }

    std::filesystem::path folder_;
    std::unique_ptr<engine::Preferences> store_;
};

// ---- one chart's best result

struct SaveCase {
    const char* name;
    int score, perfectPlus, completion;
    bool improved;
    int bestScore, bestTag, bestPerfectPlus;
};

// Score, tag and Perfect+ count are kept apart, each at its largest: 800000 with 60 Perfect+
// leaves 900000 but lifts 50 to 60. Completion 1, 2 and 3 give the tags 2, 3 and 4.
TEST_F(SongRecordTest, APlayKeepsTheBestScoreTagAndPerfectPlusOfItsChart) {
    // Each case plays after a first play of 900,000 with 50 Perfect+ and a full combo (tag 2).
    const std::vector<SaveCase> cases = {
        {"better score", 950000, 10, 0, true, 950000, 2, 50},
        {"lower score more Perfect+", 800000, 60, 0, true, 900000, 2, 60},
        {"all Perfect after full combo", 700000, 0, 2, true, 900000, 3, 50},
        {"all Perfect+ mark", 700000, 0, 3, true, 900000, 4, 50},
        {"full combo again", 900000, 50, 1, false, 900000, 2, 50},
        {"worse in every way", 100, 1, 0, false, 900000, 2, 50},
    };
    for (const SaveCase& c : cases) {
        SCOPED_TRACE(c.name);
        BuildCatalogue({Row(1)});
        SongRecord& record = SongLib::Find(1)->songRecord;
        record.SetScore({});
        record.SetPlayTag({});
        record.SetPerfect_P({});
        ASSERT_TRUE(record.ResultSave(900000, 50, 1, 3));
        EXPECT_EQ(record.ResultSave(c.score, c.perfectPlus, c.completion, 3), c.improved);
        EXPECT_EQ(record.Score()[2], c.bestScore);
        EXPECT_EQ(record.PlayTag()[2], c.bestTag);
        EXPECT_EQ(record.Perfect_P()[2], c.bestPerfectPlus);
        // The document sees the catalogue's record.
        EXPECT_EQ(SongRecordManager::songRecordDatas().Find(1)->Score[2], c.bestScore);
    }
}

TEST_F(SongRecordTest, AFullComboAfterAnAllPerfectMarkLeavesTheMark) {
    BuildCatalogue({Row(1)});
    SongRecord& record = SongLib::Find(1)->songRecord;
    record.ResultSave(990000, 10, 2, 1);
    // Same score and count with a lower completion: tag 2 would be a step down from 3, so nothing
    // improves.
    EXPECT_FALSE(record.ResultSave(990000, 10, 1, 1));
    EXPECT_EQ(record.PlayTag()[0], 3);
    // Charts 0 and 6 lie outside 1 to 5. They are refused with false instead of reaching past the
    // arrays of five.
    EXPECT_FALSE(record.ResultSave(990000, 10, 1, 0));
    EXPECT_FALSE(record.ResultSave(990000, 10, 1, 6));
}

TEST_F(SongRecordTest, APlayFromTheScoreRecordsItsCounts) {
    BuildCatalogue({Row(1)});
    MusicScore play(10);
    // All 10 notes Perfect+: the score works out at 1000000 and the play gets tag 4 without the
    // caller passing a completion.
    play.Perfect_P = 10;
    EXPECT_TRUE(SongLib::Find(1)->ResultSave(play, 5));
    const SongRecord& record = SongLib::Find(1)->songRecord;
    EXPECT_EQ(record.Score()[4], 1000000);
    EXPECT_EQ(record.Perfect_P()[4], 10);
    EXPECT_EQ(record.PlayTag()[4], 4);
}

// ---- the rating

TEST_F(SongRecordTest, TheFirstRatedPlayCountsTwiceInTheRating) {
    BuildCatalogue(Catalogue(1));
    EXPECT_EQ(SongRecordManager::NowRating, 0.0f);
    EXPECT_EQ(SongRecordManager::HighestRating(), 0.0f);
    SongRecordManager::UploadHighestRatingTop(1, 2, 8.0f, 900000);
    EXPECT_EQ(SongRecordManager::NewRatingIndex(), 1);
    // The 8.0 enters both the best table and the recent list: (8 + 8) / 40 = 0.4.
    EXPECT_FLOAT_EQ(SongRecordManager::NowRating, 2 * 8.0f / 40);
    EXPECT_FLOAT_EQ(SongRecordManager::HighestRating(), 2 * 8.0f / 40);
}

TEST_F(SongRecordTest, ARatingOfZeroChangesNothing) {
    BuildCatalogue(Catalogue(1));
    SongRecordManager::UploadHighestRatingTop(1, 2, 0.0f, 500000);
    EXPECT_TRUE(SongRecordManager::NewRatingTop().empty());
    EXPECT_TRUE(SongRecordManager::HighestRatingTopDic().empty());
    EXPECT_EQ(SongRecordManager::NowRating, 0.0f);
}

TEST_F(SongRecordTest, ChartsOneToThreeShareABestEntryFourAndFiveHaveTheirOwn) {
    BuildCatalogue(Catalogue(1));
    SongRecordManager::UploadHighestRatingTop(1, 1, 5.0f, 900000);
    SongRecordManager::UploadHighestRatingTop(1, 3, 7.0f, 900000);
    // Comes after the 7.0 and is lower, so the shared entry keeps 7.0 whatever the order of plays.
    SongRecordManager::UploadHighestRatingTop(1, 2, 6.0f, 900000);
    SongRecordManager::UploadHighestRatingTop(1, 4, 9.0f, 900000);
    SongRecordManager::UploadHighestRatingTop(1, 5, 10.0f, 900000);
    const auto& table = SongRecordManager::HighestRatingTopDic();
    ASSERT_EQ(table.size(), 3u);
    auto value = [&table](const std::string& key) {
        for (const auto& [k, v] : table)
            if (k == key)
                return v;
        return -1.0f;
    };
    // Charts 1 to 3 use the bare song id as key, chart 4 adds M and chart 5 adds S.
    EXPECT_EQ(value("1"), 7.0f);
    EXPECT_EQ(value("1M"), 9.0f);
    EXPECT_EQ(value("1S"), 10.0f);
}

// The table built again from the stored records, as at a start: a song with scores on both chart 3 and
// chart 4 counts chart 3 among charts 1 to 3 and chart 4 apart, never chart 4 as its best of three.
TEST_F(SongRecordTest, TheStoredRecordsRebuildTheTableWithChartFourApartFromChartsOneToThree) {
    BuildCatalogue({Row(1, {8.0f, 9.0f, 10.0f, 11.0f, 12.0f})});
    SongRecord& record = SongLib::Find(1)->songRecord;
    // Chart 2 has a value of 9 and a lower score, so chart 3, at 10 with the full score, takes the
    // entry shared by the two.
    ASSERT_TRUE(record.ResultSave(990000, 0, 1, 2));
    ASSERT_TRUE(record.ResultSave(1000000, 0, 1, 3));
    ASSERT_TRUE(record.ResultSave(1000000, 0, 1, 4));
    SongRecordManager::UpdateHighestRating();
    const auto& table = SongRecordManager::HighestRatingTopDic();
    const float chart3 = MusicScore::CalRating(1000000.0f, 10.0f);
    const float chart4 = MusicScore::CalRating(1000000.0f, 11.0f);
    ASSERT_GT(chart4, chart3);
    const std::map<std::string, float> entries(table.begin(), table.end());
    // Checked on the table itself, because the map above would fold a doubled key into one entry.
    EXPECT_EQ(table.size(), 2u);
    EXPECT_EQ(entries, (std::map<std::string, float>{{"1", chart3}, {"1M", chart4}}));
    // ResultSave on the record adds nothing to the recent list, so each chart counts once here and
    // not twice.
    EXPECT_FLOAT_EQ(SongRecordManager::NowRating, (chart3 + chart4) / SongRecordManager::RatingDivisor);
}

TEST_F(SongRecordTest, TheBestTableHoldsThirtyChartsAndOnlyALargerOneReplacesTheSmallest) {
    BuildCatalogue(Catalogue(40));
    // Ratings rise from 5.1 for song 1 to 8.1 for song 31. The table is full after song 30, so
    // song 31 pushes out 5.1 and 5.2 becomes the smallest.
    for (int id = 1; id <= 31; ++id)
        SongRecordManager::UploadHighestRatingTop(id, 2, 5.0f + id * 0.1f, 900000);
    const auto& table = SongRecordManager::HighestRatingTopDic();
    EXPECT_EQ(table.size(), 30u);
    // The smallest (song 1) left for song 31.
    auto has = [&table](const std::string& key) {
        for (const auto& [k, v] : table)
            if (k == key)
                return true;
        return false;
    };
    EXPECT_FALSE(has("1"));
    EXPECT_TRUE(has("31"));
    EXPECT_FLOAT_EQ(SongRecordManager::minRating, 5.2f);
    // Equal to the smallest: no entry.
    SongRecordManager::UploadHighestRatingTop(32, 2, 5.2f, 900000);
    EXPECT_FALSE(has("32"));
    EXPECT_EQ(table.size(), 30u);
}

TEST_F(SongRecordTest, TheRecentListIsARingOfThirtyWithItsSafeScoreAndIgnoreRules) {
    BuildCatalogue(Catalogue(1));
    for (int i = 0; i < 30; ++i)
        SongRecordManager::UploadHighestRatingTop(1, 2, 10.0f, 900000);
    ASSERT_EQ(SongRecordManager::NewRatingTop().size(), 30u);
    EXPECT_EQ(SongRecordManager::NewRatingIndex(), 30);
    // A low score overwrites position index % 30 after the increment: 31 % 30 = 1.
    SongRecordManager::UploadHighestRatingTop(1, 2, 9.0f, 900000);
    EXPECT_EQ(SongRecordManager::NewRatingIndex(), 31);
    EXPECT_EQ(SongRecordManager::NewRatingTop()[1], 9.0f);
    // A safe score replaces the smallest only when larger, without moving the index.
    SongRecordManager::UploadHighestRatingTop(1, 2, 9.5f, 995000);
    EXPECT_EQ(SongRecordManager::NewRatingIndex(), 31);
    // 995000 counts as safe where 900000 did not. The 9.5 takes the place of the 9.0, the smallest
    // among the tens; the 9.0 that follows is below 9.5 and is dropped.
    EXPECT_EQ(SongRecordManager::NewRatingTop()[1], 9.5f);
    SongRecordManager::UploadHighestRatingTop(1, 2, 9.0f, 999000);
    EXPECT_EQ(SongRecordManager::NewRatingTop()[1], 9.5f);
    // More than 4 below the rating: ignored.
    const float now = SongRecordManager::NowRating;
    SongRecordManager::UploadHighestRatingTop(1, 2, now - 4.5f, 900000);
    // A play at 900000 that counted would have moved the index to 32.
    EXPECT_EQ(SongRecordManager::NewRatingIndex(), 31);
}

TEST_F(SongRecordTest, TheHighestRatingNeverFalls) {
    BuildCatalogue(Catalogue(2));
    SongRecordManager::UploadHighestRatingTop(1, 2, 12.0f, 900000);
    const float highest = SongRecordManager::HighestRating();
    // Takes away both sources of the rating, the stored score and the recent list, so the rebuild
    // arrives at 0.
    SongLib::Find(1)->songRecord.SetScore({});
    SongRecordManager::Document().NewRatingTop.clear();
    SongRecordManager::UpdateHighestRating();
    EXPECT_EQ(SongRecordManager::NowRating, 0.0f);
    EXPECT_EQ(SongRecordManager::HighestRating(), highest);
    // The setter ignores a value below the present one, so a caller cannot lower it by passing an
    // older rating.
    SongRecordManager::SetHighestRating(highest - 1.0f);
    EXPECT_EQ(SongRecordManager::HighestRating(), highest);
}

TEST_F(SongRecordTest, TheRatingComesFromTheStoredBestScoresAtStartUp) {
    BuildCatalogue(Catalogue(3, 10.0f));
    SongLib::Find(1)->songRecord.SetScore({1000000, 0, 0, 0, 0});
    SongLib::Find(2)->songRecord.SetScore({0, 0, 0, 1000000, 0});
    SongRecordManager::SongDataLibStats();
    const float chart = MusicScore::CalRating(1000000, 10.0f);
    // Each of the two charts counts once, from the best table; no play has entered the recent
    // list.
    EXPECT_FLOAT_EQ(SongRecordManager::NowRating, 2 * chart / 40);
    EXPECT_EQ(SongRecordManager::TotalScore[0], 2000000);
    EXPECT_EQ(SongRecordManager::TotalScore[4], 1000000);
    EXPECT_EQ(SongRecordManager::MaxChartCount, 15);
    EXPECT_EQ(SongRecordManager::RankStats[0][8], 2);
}

// The player missions' song counters count what the statistics count: the charts the player is
// shown, each with its stored result. Every chart of songs 1 to 4 is stored ranked S with a full combo,
// chart 5 at the full score; song 2 is hidden, song 3 locked until owned, chart 4 of song 1 sold.
TEST_F(SongRecordTest, TheSongCountersCountTheChartsThePlayerIsShownAsTheStatisticsDo) {
    struct Case {
        std::string what;
        std::function<void(FakeOwnership&)> own;
        SongRecordCounters counted;
    };
    // The counts after 0.0f are rank S, full combo and full perfect. A new player is shown four
    // charts of song 1 and five of song 4: 9 in all, and the two fifth charts are the full
    // perfects. The bought chart makes it 10; song 3 brings five, so 14 and 3. Tag 4 counts as a
    // full combo too.
    const std::vector<Case> cases = {
        {"a new player", [](FakeOwnership&) {}, {0.0f, 9, 9, 2}},
        {"song 1's fourth chart bought",
         [](FakeOwnership& o) {
             o.charts.insert({1, 4});
         },
         {0.0f, 10, 10, 2}},
        {"song 3 owned", [](FakeOwnership& o) { o.songs.insert(3); }, {0.0f, 14, 14, 3}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Ownership is emptied, then set before the catalogue is built and counted, so the cases
        // do not add up.
        ownership->songs.clear();
        ownership->charts.clear();
        c.own(*ownership);
        BuildCatalogue({Row(1, {1, 2, 3, 4, 5}, {"0", "0", "C1", "0"}), Row(2, {1, 2, 3, 4, 5}, Open, -1),
                        Row(3, {1, 2, 3, 4, 5}, Open, 1), Row(4, {1, 2, 3, 4, 5})});
        for (const int id : {1, 2, 3, 4}) {
            SongLib::Find(id)->songRecord.SetScore({960000, 960000, 960000, 960000, 1000000});
            SongLib::Find(id)->songRecord.SetPlayTag({2, 2, 2, 2, 4});
        }
        SongRecordManager::SongDataLibStats();
        const SongRecordCounters counted = SongRecordCounters::Of(SongRecordManager::songRecordDatas(), 0.0f);
        EXPECT_EQ(counted, c.counted);
        EXPECT_EQ(counted.RankS, SongRecordManager::TotalS[0]) << "the Singer page's count";
        EXPECT_EQ(counted.FullCombo, SongRecordManager::TotalFullCombo[0]);
        EXPECT_EQ(counted.FullPerfect, SongRecordManager::TotalFullPerfect[0]);
    }
}

// ---- the stored document

TEST_F(SongRecordTest, TheStoredDocumentSurvivesARestartByteForByte) {
    BuildCatalogue(Catalogue(3));
    SongLib::Find(2)->songRecord.ResultSave(987654, 321, 2, 4);
    // 13.37 and 0.1 have no exact float value, so the text has to be precise enough to read back
    // and print the same again.
    SongRecordManager::UploadHighestRatingTop(2, 4, 13.37f, 987654);
    SongRecordManager::UploadHighestRatingTop(3, 1, 0.1f, 700001);
    SongRecordManager::SaveSongLibRecord();
    // SaveSongLibRecord hands the text to the store; this writes it to the file that Restart
    // opens.
    store_->Save();
    const std::string stored = PreferenceSystem::SongLibRecordFile();
    EXPECT_NE(stored.find("\"songRecordDatas\": {"), std::string::npos);
    EXPECT_NE(stored.find("    \"2\": {"), std::string::npos);
    Restart();
    EXPECT_EQ(PreferenceSystem::SongLibRecordFile(), stored);
    EXPECT_EQ(SongRecordManager::GetSongLibRecordString(), stored);
    EXPECT_EQ(SongRecordManager::songRecordDatas().Find(2)->Score[3], 987654);
}

TEST_F(SongRecordTest, ABrokenStoredDocumentGivesANewOneAndIsKeptAside) {
    // The flag says whether the text is logged as a format error. Both null and the empty text
    // give a new document without one.
    const std::vector<std::pair<std::string, bool>> cases = {
        {"{ not json", true}, {"null", false}, {"", false}, {"[1, 2]", true}};
    for (const auto& [text, keptAside] : cases) {
        SCOPED_TRACE(text);
        Log().Clear();
        PreferenceSystem::SetSongLibRecordFile(text);
        SongRecordManager::LoadSongLibRecord();
        EXPECT_TRUE(SongRecordManager::songRecordDatas().empty());
        EXPECT_EQ(SongRecordManager::NewRatingIndex(), 0);
        EXPECT_EQ(Log().Contains("SongLibRecord格式錯誤"), keptAside);
    }
    // The log is cleared for each case, so this counts what the last one, [1, 2], left behind.
    EXPECT_TRUE(Log().Count(engine::LogLevel::Warning) >= 1);
}

TEST_F(SongRecordTest, AStoredArrayOfOtherThanFiveEntriesKeepsItsGoodParts) {
    // Score is two entries short and PlayTag one too long. A stored text like this is still
    // loaded, while a server document with such arrays is refused whole.
    PreferenceSystem::SetSongLibRecordFile(
        R"({"songRecordDatas": {"4": {"Score": [1, 2, 3], "PlayTag": [0, 0, 0, 0, 2, 9], "Perfect_P": [5, 5, 5, 5, 5]}},)"
        R"( "NewRatingTop": [1.5], "NewRatingIndex": 1, "HighestRating": 0.5})");
    SongRecordManager::LoadSongLibRecord();
    const auto data = SongRecordManager::songRecordDatas().Find(4);
    ASSERT_NE(data, nullptr);
    EXPECT_EQ(data->Perfect_P[4], 5);
    EXPECT_EQ(data->Score[0], 1);
    EXPECT_EQ(data->Score[4], 0);
    EXPECT_EQ(SongRecordManager::NewRatingIndex(), 1);
    EXPECT_TRUE(Log().Contains("SongLibRecord格式錯誤"));
}

}  // namespace
}  // namespace songs_test
