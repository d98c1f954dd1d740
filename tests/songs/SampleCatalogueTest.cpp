/*
 * Checks the shipped sample catalogue against the content directory and against the state of a new
 * player, with locks answered by the profile instead of a test double. Each test walks or looks up
 * the songs that SongLib loaded in SetUp. Between them they cover the asset files, the starting
 * locks and prices, the rating that a first play brings, and the lookup that the popups use. Songs
 * of type UnlockType_NotOpen are skipped in the walks, so they may lack files.
 */
#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <memory>
#include <string>

#include "data/profile/LocalSaveDataSystem.h"
#include "rhythm/MusicScore.h"
#include "songs/ISongOwnership.h"
#include "songs/SongData.h"
#include "songs/SongLib.h"
#include "songs/SongRecordManager.h"
#include "songs/SongResults.h"
#include "songs/SongRewardLookup.h"
#include "tests/songs/SongsFixture.h"
#include "widgets/popups/PopupRulesBase.h"
#include "widgets/popups/PopupServices.h"

namespace songs_test {
namespace {

class SampleCatalogueTest : public SongsFixture {
protected:
    // The ownership goes in before the catalogue is loaded, so whatever the loading asks about
    // locks is answered from the profile.
    void SetUp() override {
        SongsFixture::SetUp();
        SongLib::SetOwnership(std::make_shared<ProfileSongOwnership>());
        SongLib::DataInitialize();
    }
    static bool Exists(const std::string& relative) {
        return std::filesystem::exists(std::filesystem::path(BRIM_CONTENT_DIR) / relative);
    }
    // Puts one integer into a printf pattern: 6 gives "06" with %02d and "006" with %03d. The
    // result is cut at 63 characters, so keep patterns short and with a single int conversion.
    static std::string Padded(const char* format, int value) {
        char text[64];
        std::snprintf(text, sizeof text, format, value);
        return text;
    }
};

TEST_F(SampleCatalogueTest, EverySampleSongHasItsCoverPreviewAndCharts) {
    // Without this floor an empty catalogue would pass, as the loop below would have nothing to
    // check.
    ASSERT_GE(SongLib::Songs().size(), 6u);
    for (const SongLib::SongPtr& song : SongLib::Songs()) {
        if (song->UnlockType() == SongData::UnlockType_NotOpen)
            continue;
        SCOPED_TRACE(song->SongName());
        EXPECT_TRUE(Exists(Padded("Art/AlbumAtlas/AlbumAtlas%02d.jpg", song->Pictureid())));
        EXPECT_TRUE(Exists(Padded("Music/SongPreview/MusicPreview_%03d.mp3", song->SongID)));
        // Charts count from 1 here. Chart 2 of song 6, for example, needs
        // BRIMTrack/BRIMTrack06_Ch1_D2.txt, while a chart that is not open needs no file.
        for (int d = 1; d <= SongData::ChartCount; ++d) {
            if (song->isChartOpen(d))
                EXPECT_TRUE(Exists(Padded("BRIMTrack/BRIMTrack%02d", song->SongID) + "_Ch1_D" +
                                   std::to_string(d) + ".txt"))
                    << d;
        }
    }
}

TEST_F(SampleCatalogueTest, ANewPlayerMeetsLockedSongsAndAChartForSale) {
    int lockedSongs = 0;
    int chartsForSale = 0;
    for (const SongLib::SongPtr& song : SongLib::Songs()) {
        if (song->UnlockType() == SongData::UnlockType_NotOpen)
            continue;
        if (!song->isUnlocked())
            ++lockedSongs;
        // A chart is for sale when its song is already playable, the chart itself is locked, it
        // has a price above zero and it is shown. Charts 2 and 3 are the ones that can be listed
        // before they are bought.
        for (int d = 2; d <= 3; ++d)
            if (song->isUnlocked() && !song->isChartUnlocked(d) && song->GetChartUnlockCoin(d) > 0 &&
                song->isChartShow(d, false))
                ++chartsForSale;
    }
    EXPECT_GE(lockedSongs, 1);
    EXPECT_GE(chartsForSale, 1);
    // The songs of the play tests stay open.
    EXPECT_TRUE(SongLib::Find(1)->isChartUnlocked(1));
    EXPECT_TRUE(SongLib::Find(6)->isChartUnlocked(2));
}

// A good play: no miss, one Great in ten notes (980,000, rank 7).
MusicScore GoodPlay() {
    MusicScore score(100);
    // The two counts add up to the 100 given to the constructor, which leaves no note unjudged.
    score.Perfect_P = 90;
    score.Great = 10;
    return score;
}

TEST_F(SampleCatalogueTest, AFirstGoodPlayOfAnEasyChartOpensTheFirstIsland) {
    MusicScore play = GoodPlay();
    // The ratings below rest on this score, so a changed rank rule stops the test here instead of
    // failing song by song.
    ASSERT_EQ(play.Rank(), 7);
    // Every easy chart a new player has open rates high enough on its own: a first play counts in the
    // best charts and in the recent plays, over the fixed divisor.
    int easyCharts = 0;
    for (const SongLib::SongPtr& song : SongLib::Songs()) {
        if (song->UnlockType() == SongData::UnlockType_NotOpen || !song->isUnlocked() ||
            !song->isChartUnlocked(1))
            continue;
        SCOPED_TRACE(song->SongName());
        ++easyCharts;
        const float rating = MusicScore::CalRating(play.TotolScore(), song->DifficultyValue(0));
        // The same rating is counted twice, once for each of the two places, before the division.
        // Value 0 is the easy chart, the one isChartUnlocked calls 1.
        EXPECT_GE(2.0f * rating / SongRecordManager::RatingDivisor, LocalSaveDataSystem::ExplorationRating);
    }
    EXPECT_GE(easyCharts, 3);
    // The first song's easy chart, played and recorded as the result screen records it, by a new player.
    LocalSaveDataSystem::PlayerInfoData().MainProgress = 0;
    // Exploration must be closed beforehand, or its opening after ResultSave would prove nothing
    // about the play.
    ASSERT_FALSE(LocalSaveDataSystem::Enable_Exploration());
    SongResults::ResultSave(1, 1, play);
    EXPECT_GE(SongRecordManager::HighestRating(), LocalSaveDataSystem::ExplorationRating);
    EXPECT_TRUE(LocalSaveDataSystem::Enable_Exploration());
}

TEST_F(SampleCatalogueTest, TheUnlockPopupsFindCatalogueSongsOnceTheLookupIsRegistered) {
    PopupRulesBase rules;
    PopupServices::SetSongs({});
    // In this style the child process starts the test program afresh, and the abort happens there,
    // so this process carries on with its own state.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    EXPECT_DEATH(rules.Song(1), "service slot PopupServices.Songs was read before it was filled")
        << "nothing answers before the catalogue registers";
    PopupServices::SetSongs(&SongRewardLookup::Find);
    const SongLib::SongPtr song = SongLib::Find(1);
    ASSERT_NE(song, nullptr);
    const std::optional<RewardSongData> shown = rules.Song(1);
    ASSERT_TRUE(shown.has_value());
    EXPECT_EQ(shown->SongName, song->SongName());
    EXPECT_EQ(shown->Pictureid, song->Pictureid());
    EXPECT_EQ(shown->DifficultyString(0), song->DifficultyString(0));
    // An unknown id gives an empty result, whereas an unfilled slot ends the process.
    EXPECT_FALSE(rules.Song(999).has_value());
    // Empties the slot again so that the lookup does not reach into later tests.
    PopupServices::SetSongs({});
}

}  // namespace
}  // namespace songs_test
