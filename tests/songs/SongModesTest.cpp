/*
 * Plays the same charts in local mode and against the development server's handler, then compares
 * records, rating, coin grant and uploaded text. The fixture puts fake chooser and ownership
 * objects behind the static song services. NewDevice wipes the device's records and picks the
 * mode, PlayAndRecord takes a finished play through the result code, and ServerDocument reads what
 * the handler stored. Because the services are static, a test has to pass through NewDevice before
 * it plays in another mode.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <string>

#include "core/services/CoreServices.h"
#include "core/settings/PreferenceSystem.h"
#include "engine/text/Gzip.h"
#include "rhythm/BRIMTrack.h"
#include "rhythm/ChartPreparation.h"
#include "rhythm/MGSysteam.h"
#include "rhythm/MusicScore.h"
#include "songs/SongData.h"
#include "songs/SongLib.h"
#include "songs/SongRecordManager.h"
#include "songs/SongResults.h"
#include "songs/SongsSetup.h"
#include "tests/player/server/ServerModeFixture.h"
#include "tests/songs/SongsFixture.h"
#include "tests/songs/TestNetwork.h"
#include "tests/songs/support/QuietSongServices.h"

namespace songs_test {
namespace {

// The song logic against the development server's handler, and the same in local mode.
class SongModesTest : public player_test::ServerModeFixture {
protected:
    void SetUp() override {
        ServerModeFixture::SetUp();
        SongsSetup::Register();
        songs_test::FillMissionReports();
        chooser = std::make_shared<net_test::FakeChooser>();
        // The chooser gets its own copy of the pointer, so resetting accounts->user later does not
        // sign the chooser's user out.
        chooser->accounts.user = accounts->user;
        CoreServices::SetGameApiChooser(chooser);
        SetNetworkReachable(true);
        ownership = std::make_shared<FakeOwnership>();
        SongLib::SetOwnership(ownership);
    }
    void TearDown() override {
        // SongLib holds the ownership statically; cleared here so that it does not outlive this
        // test.
        SongLib::SetOwnership(nullptr);
        ServerModeFixture::TearDown();
    }

    // A new device in the given mode: no stored records, the catalogue built again.
    void NewDevice(bool server) {
        SongRecordManager::Reset();
        // The stored text goes before initialization, which reads it: otherwise the old device's
        // records would come straight back.
        PreferenceSystem::DeleteSongLibRecord();
        APIManager::ChooseAPI(server);
        SongRecordManager::initialization();
        SongLib::Build({Row(1, {10, 11, 12, 13, 14}), Row(2, {3, 4, 5, 6, 7})}, {});
        SongLib::isInitialized = true;
        SongLib::ResetSorting();
        // Comes last, since the rating and totals are worked out from the records of the catalogue
        // just built.
        SongRecordManager::SongDataLibStats();
    }
    void Pull() { Finish(SongRecordManager::PullSongLibRecord(nullptr)); }
    // One finished play of the chart recorded as the result screen does: `great` notes Great, the rest
    // Perfect+.
    SongResults::CoinGrant PlayAndRecord(int songId, int difficulty, int great) {
        MGSysteam::SongID = songId;
        MGSysteam::Difficulty = difficulty;
        const std::optional<BRIMTrackData> chart =
            BRIMTrack::LoadResourcesJSONTracks("", songId, 1, difficulty);
        EXPECT_TRUE(chart.has_value());
        // Without a chart the expectation above has already failed; 100 notes let the play go on
        // instead of reading an empty optional.
        const int notes = chart ? ChartPreparation::Prepare(*chart).noteTotal : 100;
        MusicScore play(notes);
        play.Great = great;
        play.Perfect_P = notes - great;
        const SongResults::RecordOutcome outcome = SongResults::ResultSave(play);
        const SongResults::CoinGrant grant = Finish(SongResults::CollectMusicCoinSet(play));
        // Runs last, as it needs both the outcome of the save and what the coin request reported
        // as sent.
        Finish(SongResults::FinishResultSave(difficulty, play, outcome, nullptr, false, grant.RecordsSent));
        return grant;
    }
    // The server's copy as text ("" when it holds none).
    std::string ServerDocument() {
        const DevUserState& state = store->State(User);
        if (!state.SongLibRecord)
            return "";
        const std::span<const uint8_t> bytes(reinterpret_cast<const uint8_t*>(state.SongLibRecord->data()),
                                             state.SongLibRecord->size());
        engine::GzipTextResult text = engine::Gzip::DecompressText(bytes);
        // The word can equal neither a record's JSON nor the empty text, so a copy that does not
        // unzip fails the comparison.
        return text.Ok() ? *text.text : "unreadable";
    }

    std::shared_ptr<net_test::FakeChooser> chooser;
    std::shared_ptr<FakeOwnership> ownership;
};

TEST_F(SongModesTest, BothModesGiveTheSameRecordAfterTheSamePlays) {
    NewDevice(false);
    const SongResults::CoinGrant localGrant = PlayAndRecord(1, 2, 10);
    PlayAndRecord(2, 4, 0);
    const std::string local = SongRecordManager::GetSongLibRecordString();
    const float localRating = SongRecordManager::NowRating;

    NewDevice(true);
    // The coins of the local run must not weigh on this grant, which is compared with the first
    // one.
    Save().Get_PlayerInfoData().DailyMusicCoin = 0;
    const SongResults::CoinGrant serverGrant = PlayAndRecord(1, 2, 10);
    PlayAndRecord(2, 4, 0);
    EXPECT_EQ(SongRecordManager::GetSongLibRecordString(), local);
    EXPECT_EQ(SongRecordManager::NowRating, localRating);
    EXPECT_EQ(serverGrant.Granted, localGrant.Granted);
    // Two empty grants would be equal too; this rules that out.
    EXPECT_TRUE(serverGrant.Granted.has_value());
    // The upload reached the server.
    EXPECT_EQ(ServerDocument(), local);
}

TEST_F(SongModesTest, ANewDeviceFetchesTheRecordsBackFromTheServer) {
    NewDevice(true);
    Pull();
    ASSERT_TRUE(SongRecordManager::IsSynchronizedFinish());
    PlayAndRecord(1, 3, 5);
    const std::string played = SongRecordManager::GetSongLibRecordString();
    ASSERT_EQ(ServerDocument(), played);

    NewDevice(true);
    // Chart 3 sits at index 2. Zero here shows that the score found after the pull came from the
    // server.
    EXPECT_EQ(SongLib::Find(1)->songRecord.Score()[2], 0);
    Pull();
    EXPECT_TRUE(SongRecordManager::IsSynchronizedFinish());
    EXPECT_GT(SongLib::Find(1)->songRecord.Score()[2], 0);
    EXPECT_EQ(SongRecordManager::GetSongLibRecordString(), played);
    EXPECT_EQ(PreferenceSystem::SongLibRecordFile(), played);
}

TEST_F(SongModesTest, WithoutASignedInUserNothingIsSentAndTheServerCopyStays) {
    NewDevice(true);
    PlayAndRecord(1, 3, 5);
    const std::string kept = ServerDocument();
    ASSERT_FALSE(kept.empty());
    NewDevice(true);
    accounts->user.reset();
    Pull();
    EXPECT_FALSE(SongRecordManager::IsSynchronizedFinish());
    // Starts as true, so the check below passes only if the callback ran and reported false.
    bool sent = true;
    Finish(SongRecordManager::UploadSongLibRecord([&sent](bool ok) { sent = ok; }, nullptr));
    EXPECT_FALSE(sent);
    EXPECT_EQ(ServerDocument(), kept);
}

}  // namespace
}  // namespace songs_test
