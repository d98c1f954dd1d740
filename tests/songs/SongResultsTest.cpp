/*
 * Checks what follows a finished play: its record is stored, coins are worked out and asked for,
 * records are uploaded, missions are reported and the store rating is asked for. Fake managers
 * enter through the APIManager factories and fake mission reports through SongServices, and the
 * tests read back what those fakes noted. Play, settings and save are reached through static
 * classes, so the fixture picks song 1 and difficulty 2 before each test. The full order is
 * ResultSave, CollectMusicCoinSet, FinishResultSave; the last takes the outcome of the first and
 * whether the second already sent the records.
 */
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/gameapi/ISongLibRecordManager.h"
#include "core/services/CoreServices.h"
#include "core/settings/PreferenceSystem.h"
#include "data/save/SaveDataSystem.h"
#include "data/save/getters/PlayerInfoManager_Getter_Client.h"
#include "engine/tasks/TaskCombinators.h"
#include "net/api/APIManager.h"
#include "net/api/GameApiFactories.h"
#include "rhythm/MGSysteam.h"
#include "rhythm/MusicScore.h"
#include "songs/SongData.h"
#include "songs/SongResults.h"
#include "songs/SongServices.h"
#include "tests/net/support/FakeAccounts.h"
#include "tests/net/support/NetFixture.h"
#include "tests/songs/SongsFixture.h"
#include "tests/songs/TestNetwork.h"

namespace songs_test {
namespace {

// A profile manager whose coin grant fails.
class FailingGrant final : public IPlayerInfoManager {
public:
    IPlayerInfoManager_Getter& PlayerInfoManager_Getter() override { return getter; }
    // The fake owns the getter it hands out by reference, so that reference lasts as long as the
    // fake.
    PlayerInfoManager_Getter_Client getter;
    engine::Task<ServerAPIResult> SetNickName(std::string, bool) override {
        return engine::FromResult(ServerAPIResult::Fail(0, "no"));
    }
    engine::Task<ServerAPIResultOf<int>> AddDailyMusicCoin(int, bool) override {
        // Counted before the failure is returned, so a test can tell one refused call from
        // repeated ones.
        ++calls;
        return engine::FromResult(ServerAPIResultOf<int>::Fail(408, "Server Timeout"));
    }
    int calls = 0;
};

// A song-record service that keeps every document sent.
class KeptRecords final : public ISongLibRecordManager {
public:
    engine::Task<PullResult> AsnycRecord(bool) override {
        // The pull succeeds without a document, so no record from elsewhere joins those a test
        // makes.
        return engine::FromResult(PullResult::Success(std::nullopt));
    }
    engine::Task<ServerAPIResult> SendNewRecord(std::string songLibRecord, bool) override {
        sent.push_back(std::move(songLibRecord));
        return engine::FromResult(ServerAPIResult::Success());
    }
    std::vector<std::string> sent;
};

// A profile manager that notes the documents sent before each coin grant.
class GrantAfterRecords final : public IPlayerInfoManager {
public:
    // The service is shared with the test and its factory, so uploads show up here as they arrive.
    // In the initializer the moved name is the parameter; in the methods it is the member.
    explicit GrantAfterRecords(std::shared_ptr<KeptRecords> records) : records(std::move(records)) {}
    IPlayerInfoManager_Getter& PlayerInfoManager_Getter() override { return getter; }
    PlayerInfoManager_Getter_Client getter;
    engine::Task<ServerAPIResult> SetNickName(std::string, bool) override {
        return engine::FromResult(ServerAPIResult::Fail(0, "no"));
    }
    engine::Task<ServerAPIResultOf<int>> AddDailyMusicCoin(int add, bool) override {
        // Copies the whole list as it stands, one snapshot per grant. Later uploads leave the
        // snapshot unchanged, which lets a test tell what came before the grant from what came
        // after.
        sentBefore.push_back(records->sent);
        return engine::FromResult(ServerAPIResultOf<int>::Success(add));
    }
    std::shared_ptr<KeptRecords> records;
    std::vector<std::vector<std::string>> sentBefore;
};

// Turns the reports into text in one list, so a single comparison checks which were made, with
// which arguments and in which order. CheckChallengeClear is a question rather than a report and
// adds nothing to the list.
class RecordingReports final : public IMissionReports {
public:
    void ReportScore_Diff(long long total, int d) override {
        // The difficulty is written before the total, the reverse of the parameters:
        // ReportScore_Diff(400000, 2) becomes "Diff 2 400000".
        calls.push_back("Diff " + std::to_string(d) + " " + std::to_string(total));
    }
    void ReportScore_Total(long long total) override { calls.push_back("Total " + std::to_string(total)); }
    void ReportProgress_FullCombo(int d) override { calls.push_back("FullCombo " + std::to_string(d)); }
    void ReportProgress_AllPerfect() override { calls.push_back("AllPerfect"); }
    void ReportProgress_FinishSong(int d) override { calls.push_back("FinishSong " + std::to_string(d)); }
    void ReportProgress_PlayedCharts() override { calls.push_back("PlayedCharts"); }
    void SetProgressSinger() override { calls.push_back("SetProgressSinger"); }
    // The limit itself passes: 900000 is a clear, 899999 is not.
    bool CheckChallengeClear(double score) override { return score >= 900000; }
    std::vector<std::string> calls;
};

// A play of `notes` notes with the given counts (the rest Perfect+).
MusicScore Play(int notes, int great = 0, int miss = 0, int perfect = 0) {
    MusicScore score(notes);
    score.Great = great;
    score.Miss = miss;
    score.Perfect = perfect;
    // Takes what the other counts leave, so the four add up to `notes`: Play(100, 10) has 10 Great
    // and 90 Perfect+. The given counts must not exceed `notes`, or this turns negative.
    score.Perfect_P = notes - great - miss - perfect;
    return score;
}

// Starts each test online and signed in, with an empty report list and a catalogue of one song
// whose five charts are all open.
class SongResultsTest : public net_test::NetWaiting<SongsFixture> {
protected:
    void SetUp() override {
        NetWaiting::SetUp();
        chooser = std::make_shared<net_test::FakeChooser>();
        chooser->accounts.user = std::make_shared<net_test::FakeUser>("player-a", "token");
        // Installed with its user before ChooseAPI runs below, so the account is already in place
        // when the managers are chosen.
        CoreServices::SetGameApiChooser(chooser);
        SetNetworkReachable(true);
        reports = std::make_shared<RecordingReports>();
        SongServices::SetMissionReports(reports);
        APIManager::ChooseAPI(false);
        BuildCatalogue({Row(1, {10, 10, 10, 10, 10})});
        // ResultSave receives just the score, so the song and chart it stores under come from
        // these statics. A test for another chart must change Difficulty before saving.
        MGSysteam::SongID = 1;
        MGSysteam::Difficulty = 2;
    }
    void TearDown() override {
        APIManager::Reset();
        NetWaiting::TearDown();
    }
    SongResults::CoinGrant Collect(MusicScore score) {
        // Held in a local so that the task lives until Await has its result.
        engine::Task<SongResults::CoinGrant> task = SongResults::CollectMusicCoinSet(score);
        return Await(task);
    }

    // Kept so that a test can change the account midway; a null user means signed out.
    std::shared_ptr<net_test::FakeChooser> chooser;
    std::shared_ptr<RecordingReports> reports;
};

// ---- music coins

struct CoinCase {
    const char* name;
    bool online, signedIn;
    MusicScore play;
    // Coins already counted towards the daily cap, and coins held, both before the play is paid.
    int today, wallet;
    // Stays true when a cap cuts the request to 0; it is false when the play earns nothing, or
    // when the player is offline or signed out.
    bool have;
    int requested;
    // Empty when nothing was added, whether no grant was asked for or the caps left no room.
    std::optional<int> granted;
};

// A full Perfect+ play earns 50, and the smaller of the two remaining allowances limits it. With a
// daily total of cap - 1 there is room for 1, so 1 is requested; with 9990 in a wallet that ends
// at 9999 there is room for 9.
TEST_F(SongResultsTest, TheCoinGrantReturnsWhatTheCapsLeaveAndWasAdded) {
    const int cap = SongResults::DailyMusicCoinMax();
    const std::vector<CoinCase> cases = {
        {"rank 8 all Perfect+", true, true, Play(100), 0, 0, true, 50, 50},
        {"rank 1", true, true, Play(100, 0, 40), 0, 0, false, 0, std::nullopt},
        {"offline", false, true, Play(100), 0, 0, false, 0, std::nullopt},
        {"signed out", true, false, Play(100), 0, 0, false, 0, std::nullopt},
        {"one below the daily cap", true, true, Play(100), cap - 1, 0, true, 1, 1},
        {"at the daily cap", true, true, Play(100), cap, 0, true, 0, std::nullopt},
        {"wallet near full", true, true, Play(100, 10), 0, 9990, true, 9, 9},
        {"wallet full", true, true, Play(100), 0, 9999, true, 0, std::nullopt},
    };
    for (const CoinCase& c : cases) {
        SCOPED_TRACE(c.name);
        // Network, account, daily count and wallet are all set again for each row, because the row
        // before may have changed them: the first one ends with 50 coins in the wallet.
        SetNetworkReachable(c.online);
        chooser->accounts.user =
            c.signedIn ? std::make_shared<net_test::FakeUser>("player-a", "token") : nullptr;
        Save().Get_PlayerInfoData().DailyMusicCoin = c.today;
        Hold(0, SaveDataSystem::MusicCoinID, c.wallet);
        const SongResults::CoinGrant grant = Collect(c.play);
        EXPECT_EQ(grant.HaveCollectMusicCoin, c.have);
        EXPECT_EQ(grant.Requested, c.requested);
        EXPECT_EQ(grant.Granted, c.granted);
        // The wallet must grow by exactly the granted amount, and by 0 when the grant is empty.
        EXPECT_EQ(Save().Get_MusicCoin(), c.wallet + c.granted.value_or(0));
    }
}

// A play helped by automatic play is not the player's: it earns no coins and asks for none.
TEST_F(SongResultsTest, AnAutomaticPlayEarnsNoCoins) {
    MGSysteam::MarkAutoPlayed();
    const SongResults::CoinGrant grant = Collect(Play(100));
    EXPECT_FALSE(grant.HaveCollectMusicCoin);
    EXPECT_EQ(grant.Granted, std::nullopt);
    EXPECT_EQ(Save().Get_MusicCoin(), 0);
    // The mark is static and would outlive this test. The EXPECT checks above do not end the test
    // when they fail, so this line is still reached.
    MGSysteam::Reset();
}

// The amount the caps leave reaches the caller before the grant raises the wallet.
TEST_F(SongResultsTest, TheAmountIsToldBeforeTheGrantChangesTheWallet) {
    Hold(0, SaveDataSystem::MusicCoinID, 100);
    std::vector<std::pair<int, int>> told;  // amount, wallet at that moment
    engine::Task<SongResults::CoinGrant> task = SongResults::CollectMusicCoinSet(
        Play(100), [&](int amount) { told.emplace_back(amount, Save().Get_MusicCoin()); });
    const SongResults::CoinGrant grant = Await(task);
    // A single pair shows that the callback ran once; its 100 is the wallet before the grant,
    // against 150 at the end.
    EXPECT_EQ(told, (std::vector<std::pair<int, int>>{{50, 100}}));
    EXPECT_EQ(grant.Granted, 50);
    EXPECT_EQ(Save().Get_MusicCoin(), 150);
}

// A refused grant keeps the amount that was asked for, so the caller sees Requested 50 beside an
// empty Granted, and the wallet stays as it was. The count of 1 shows that the failed call is not
// repeated on its own.
TEST_F(SongResultsTest, AFailedCoinGrantGrantsNothing) {
    auto failing = std::make_shared<FailingGrant>();
    APIManager::Factories().PlayerInfoManager.local = [failing] {
        return std::static_pointer_cast<IPlayerInfoManager>(failing);
    };
    // SetUp has already chosen the managers, so the choice is made again once the factory has been
    // replaced.
    APIManager::ChooseAPI(false);
    const SongResults::CoinGrant grant = Collect(Play(100));
    EXPECT_EQ(failing->calls, 1);
    EXPECT_TRUE(grant.HaveCollectMusicCoin);
    EXPECT_EQ(grant.Requested, 50);
    EXPECT_EQ(grant.Granted, std::nullopt);
    EXPECT_EQ(Save().Get_MusicCoin(), 0);
}

// The server pays coins only for a play it was told of: the records, holding the play, go first, and
// the record step sends them no more.
TEST_F(SongResultsTest, ThePlaysRecordsAreSentBeforeItsCoinsAreAskedFor) {
    auto records = std::make_shared<KeptRecords>();
    auto profile = std::make_shared<GrantAfterRecords>(records);
    APIManager::Factories().SongLibRecordManager.local = [records] {
        return std::static_pointer_cast<ISongLibRecordManager>(records);
    };
    APIManager::Factories().PlayerInfoManager.local = [profile] {
        return std::static_pointer_cast<IPlayerInfoManager>(profile);
    };
    APIManager::ChooseAPI(false);
    MusicScore play = Play(100, 10);
    const SongResults::RecordOutcome outcome = SongResults::ResultSave(play);
    // The rest of the test needs an improving play, as its score is searched for in the upload.
    ASSERT_TRUE(outcome.Improved);
    const SongResults::CoinGrant grant = Collect(play);
    EXPECT_TRUE(grant.RecordsSent);
    // These two size checks stop the test on failure, since the next check indexes [0][0].
    ASSERT_EQ(profile->sentBefore.size(), 1u);
    ASSERT_EQ(profile->sentBefore[0].size(), 1u) << "one upload before the grant";
    EXPECT_NE(profile->sentBefore[0][0].find(std::to_string(static_cast<int>(play.TotolScore()))),
              std::string::npos)
        << "the upload holds the play";
    // RecordsSent carries the news of the earlier upload into the record step; the list staying at
    // one document shows that it was heeded.
    engine::Task<void> finish =
        SongResults::FinishResultSave(2, play, outcome, nullptr, true, grant.RecordsSent);
    Await(finish);
    EXPECT_EQ(records->sent.size(), 1u) << "the record step sends them no more";
}

// ---- record, rating and reports

TEST_F(SongResultsTest, AnImprovingPlayIsStoredAndRaisesTheRating) {
    MusicScore play = Play(100, 10);
    const SongResults::RecordOutcome outcome = SongResults::ResultSave(play);
    EXPECT_TRUE(outcome.Improved);
    EXPECT_GT(outcome.ChartRating, 0.0f);
    // No record existed before, so the gain from this play is the whole player rating.
    EXPECT_FLOAT_EQ(outcome.RatingAdd(), SongRecordManager::NowRating);
    // Scores are indexed from 0, so difficulty 2 is found at index 1.
    EXPECT_EQ(SongLib::Find(1)->songRecord.Score()[1], static_cast<int>(play.TotolScore()));
    EXPECT_NE(PreferenceSystem::SongLibRecordFile().find("\"1\""), std::string::npos);
}

TEST_F(SongResultsTest, APlayThatImprovesNothingAndRatesZeroStoresNothing) {
    MusicScore good = Play(100, 10);
    SongResults::ResultSave(good);
    // A marker that any write would replace. It is set after the good play, because saving that
    // one writes the file too.
    PreferenceSystem::SetSongLibRecordFile("kept");
    // With 60 misses in 100 notes the play scores below the stored one and its chart rating is 0.
    MusicScore poor = Play(100, 0, 60);
    const SongResults::RecordOutcome outcome = SongResults::ResultSave(poor);
    EXPECT_FALSE(outcome.Improved);
    EXPECT_EQ(outcome.ChartRating, 0.0f);
    EXPECT_EQ(PreferenceSystem::SongLibRecordFile(), "kept");
}

TEST_F(SongResultsTest, TheFirstResultReportsEveryAchievementLaterOnlyImprovingOnesReport) {
    // The flag is static and another test sets it to true, so the first-result state has to be set
    // here.
    SongResults::isInitUploadAchievement = false;
    MusicScore poor = Play(100, 0, 60);
    SongResults::RecordOutcome outcome = SongResults::ResultSave(poor);
    engine::Task<void> first = SongResults::FinishResultSave(2, poor, outcome, nullptr);
    Await(first);
    EXPECT_EQ(reports->calls, (std::vector<std::string>{"Diff 2 400000", "Total 400000", "PlayedCharts"}));
    // Emptied between results, so that each comparison sees the reports of one FinishResultSave
    // call.
    reports->calls.clear();
    // The same score again: equalling the stored best is no improvement, so nothing is reported.
    outcome = SongResults::ResultSave(poor);
    EXPECT_FALSE(outcome.Improved);
    engine::Task<void> again = SongResults::FinishResultSave(2, poor, outcome, nullptr);
    Await(again);
    EXPECT_TRUE(reports->calls.empty());
    MusicScore perfect = Play(100);
    outcome = SongResults::ResultSave(perfect);
    engine::Task<void> improved = SongResults::FinishResultSave(2, perfect, outcome, nullptr);
    Await(improved);
    // An all-perfect play reports AllPerfect without a FullCombo beside it, and it adds the
    // FinishSong that the 400000 play did not get.
    EXPECT_EQ(reports->calls, (std::vector<std::string>{"Diff 2 1000000", "Total 1000000", "AllPerfect",
                                                        "FinishSong 2", "PlayedCharts"}));
}

TEST_F(SongResultsTest, DifficultiesFourAndFiveReportNoLeaderboard) {
    SongResults::isInitUploadAchievement = true;
    // Both places need the 4: ResultSave reads the static, FinishResultSave gets it as an
    // argument. Diff, Total and FinishSong are then missing from the reports.
    MGSysteam::Difficulty = 4;
    MusicScore perfect = Play(100);
    const SongResults::RecordOutcome outcome = SongResults::ResultSave(perfect);
    engine::Task<void> finish = SongResults::FinishResultSave(4, perfect, outcome, nullptr);
    Await(finish);
    EXPECT_EQ(reports->calls, (std::vector<std::string>{"AllPerfect", "PlayedCharts"}));
}

TEST_F(SongResultsTest, AnImprovingPlayIsUploadedOnlineAndSignedIn) {
    std::vector<std::string> texts;
    MusicScore perfect = Play(100);
    const SongResults::RecordOutcome outcome = SongResults::ResultSave(perfect);
    // The callback holds `texts` by reference, so the list is declared before the task and
    // outlives it.
    engine::Task<void> finish = SongResults::FinishResultSave(
        2, perfect, outcome, [&texts](const std::string& text) { texts.push_back(text); });
    Await(finish);
    EXPECT_FALSE(texts.empty());
    EXPECT_TRUE(SongRecordManager::IsSynchronizedFinish());
    // Cleared so that the offline attempt is judged alone: it must return false without showing a
    // single message.
    texts.clear();
    SetNetworkReachable(false);
    engine::Task<bool> offline =
        SongResults::UploadSongLibRecord([&texts](const std::string& text) { texts.push_back(text); });
    EXPECT_FALSE(Await(offline));
    EXPECT_TRUE(texts.empty());
}

TEST_F(SongResultsTest, TheChallengeVerdictOnlyCountsForChallengePlays) {
    // 950000 passes the fake's limit in every row, so the mode alone decides the verdict; 100
    // fails it in each mode.
    const std::vector<std::pair<MGSysteam::GameTasksMode, bool>> cases = {
        {MGSysteam::GameTasksMode::None, false},
        {MGSysteam::GameTasksMode::TimePush, false},
        {MGSysteam::GameTasksMode::GameTasks, true},
        {MGSysteam::GameTasksMode::SPChallenge, true},
    };
    for (const auto& [mode, clear] : cases) {
        MGSysteam::TasksMode = mode;
        EXPECT_EQ(SongResults::CheckChallenge(950000), clear) << static_cast<int>(mode);
        EXPECT_FALSE(SongResults::CheckChallenge(100));
    }
}

// The play count is stored and keeps rising after the prompt, to 6 here, so the third call is the
// one match and later results do not ask again.
TEST_F(SongResultsTest, TheStoreRatingIsAskedOnTheThirdResultOnly) {
    std::vector<bool> asked;
    for (int i = 0; i < 6; ++i)
        asked.push_back(SongResults::RequestReview());
    EXPECT_EQ(asked, (std::vector<bool>{false, false, true, false, false, false}));
    EXPECT_EQ(PreferenceSystem::GamePlayTimes(), 6);
}

}  // namespace
}  // namespace songs_test
