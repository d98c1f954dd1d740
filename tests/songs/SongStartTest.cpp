/*
 * Checks what pressing start leads to, what a started play leaves behind and how a locked chart is
 * bought. ClickStart only gives a decision, ToGame stores the choice, and DoBuyChartUnlock goes
 * through the profile manager that APIManager chose. The tests steer these through the account,
 * the network, the wallet and the song records, and the fixture's catalogue supplies one chart
 * with a price, one not for sale and one song that must be owned.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "core/services/CoreServices.h"
#include "core/settings/PreferenceKeys.h"
#include "core/settings/PreferenceSystem.h"
#include "data/profile/LocalSaveDataSystem.h"
#include "data/profile/services/DesktopNetworkReachability.h"
#include "data/profile/services/ProfileServices.h"
#include "data/save/SaveDataSystem.h"
#include "data/save/getters/PlayerInfoManager_Getter_Client.h"
#include "engine/tasks/TaskCombinators.h"
#include "net/api/APIManager.h"
#include "net/api/GameApiFactories.h"
#include "rhythm/MGSysteam.h"
#include "songs/ISongOwnership.h"
#include "songs/SongData.h"
#include "songs/SongResults.h"
#include "songs/SongStart.h"
#include "tests/net/support/FakeAccounts.h"
#include "tests/net/support/NetFixture.h"
#include "tests/songs/SongsFixture.h"
#include "tests/songs/TestNetwork.h"

namespace songs_test {
namespace {

// A profile manager whose chart purchase fails, recording whether each call was a repeat.
class FailingPurchase final : public IPlayerInfoManager {
public:
    IPlayerInfoManager_Getter& PlayerInfoManager_Getter() override { return getter; }
    PlayerInfoManager_Getter_Client getter;
    engine::Task<ServerAPIResult> SetNickName(std::string, bool) override {
        return engine::FromResult(ServerAPIResult::Fail(0, "no"));
    }
    engine::Task<ServerAPIResultOf<bool>> BuyChartUnlock(int SID, int Diff, int CoinLv,
                                                         bool isRepeatApi) override {
        // The flag is stored as 1 or 0 so that a call fits in one list of ints: song, difficulty,
        // price level, repeat.
        calls.push_back({SID, Diff, CoinLv, isRepeatApi ? 1 : 0});
        return engine::FromResult(ServerAPIResultOf<bool>::Fail(408, "Server Timeout"));
    }
    std::vector<std::vector<int>> calls;
};

// Starts each test online and signed in, with the fake ownership owning nothing, so song 2 and the
// coded charts of song 1 begin locked.
class SongStartTest : public net_test::NetWaiting<SongsFixture> {
protected:
    void SetUp() override {
        NetWaiting::SetUp();
        chooser = std::make_shared<net_test::FakeChooser>();
        chooser->accounts.user = std::make_shared<net_test::FakeUser>("player-a", "token");
        CoreServices::SetGameApiChooser(chooser);
        SetNetworkReachable(true);
        APIManager::ChooseAPI(false);
        // Chart 2 costs 100 coins (level 3), chart 3 is not for sale, song 2 must be owned.
        BuildCatalogue({Row(1, {1, 2, 3, 4, 5}, {"C3", "X1", "0", "0"}), Row(2, {1, 2, 3, 4, 5}, Open, 1)});
    }
    void TearDown() override {
        APIManager::Reset();
        NetWaiting::TearDown();
    }
    SongStart::BuyResult Buy(int difficulty, bool repeat = false) {
        // Buys on song 1 in every case; `repeat` arrives at the manager as isRepeatApi.
        engine::Task<SongStart::BuyResult> task =
            SongStart::DoBuyChartUnlock(SongLib::Find(1), difficulty, repeat);
        return Await(task);
    }

    std::shared_ptr<net_test::FakeChooser> chooser;
};

using Decision = SongStart::StartDecision;

struct StartCase {
    const char* name;
    int song, difficulty;
    bool signedIn, online;
    int coins;
    // Goes to the first chart of song 2, not to the song being pressed, so the row with 900000
    // shows that a score on any song ends the tutorial offer.
    int bestScore;
    bool tutorialSeen;
    Decision decision;
};

// The refusals have an order. The signed-out and offline rows hold 500 coins for a chart costing
// 100, so the wallet cannot be the reason, and the song lock is met before the tutorial.
TEST_F(SongStartTest, WhatAStartPressDoes) {
    const std::vector<StartCase> cases = {
        {"locked song", 2, 1, true, true, 0, 0, true, Decision::SongLocked},
        {"first play ever", 1, 1, true, true, 0, 0, false, Decision::Tutorial},
        {"tutorial seen", 1, 1, true, true, 0, 0, true, Decision::Play},
        {"a score somewhere", 1, 1, true, true, 0, 900000, false, Decision::Play},
        {"locked chart signed out", 1, 2, false, true, 500, 0, true, Decision::NotLoggedIn},
        {"locked chart offline", 1, 2, true, false, 500, 0, true, Decision::NotConnected},
        {"not for sale", 1, 3, true, true, 500, 0, true, Decision::ChartNotOpen},
        {"coins equal to the price", 1, 2, true, true, 100, 0, true, Decision::BuyChart},
        {"one coin short", 1, 2, true, true, 99, 0, true, Decision::AddMusicCoin},
    };
    for (const StartCase& c : cases) {
        SCOPED_TRACE(c.name);
        chooser->accounts.user =
            c.signedIn ? std::make_shared<net_test::FakeUser>("player-a", "token") : nullptr;
        SetNetworkReachable(c.online);
        Hold(0, SaveDataSystem::MusicCoinID, c.coins);
        SongLib::Find(2)->songRecord.SetScore({c.bestScore, 0, 0, 0, 0});
        // SetScore changes the record directly, so the library's figures are worked out again
        // before the press is judged.
        SongRecordManager::SongDataLibStats();
        PreferenceSystem::SetPlayTutorialGame(c.tutorialSeen);
        EXPECT_EQ(SongStart::ClickStart(*SongLib::Find(c.song), c.difficulty), c.decision);
    }
    // Uses what the last row left behind: 99 coins against a price of 100 leaves 1 missing.
    EXPECT_EQ(SongStart::MissingMusicCoin(*SongLib::Find(1), 2), 1);
}

// On the desktop the reachability is the connectivity check's answer: after a failed check a locked chart
// tells that there is no network and a result is neither uploaded nor paid.
TEST_F(SongStartTest, AfterAFailedConnectivityCheckALockedChartSaysThereIsNoNetwork) {
    // Replaces the network that SetNetworkReachable controls, so from here RecordCheck gives the
    // answer.
    ProfileServices::SetNetwork(std::make_shared<DesktopNetworkReachability>());
    chooser->accounts.user = std::make_shared<net_test::FakeUser>("player-a", "token");
    Hold(0, SaveDataSystem::MusicCoinID, 500);
    PreferenceSystem::SetPlayTutorialGame(true);
    EXPECT_EQ(SongStart::ClickStart(*SongLib::Find(1), 2), Decision::BuyChart);
    EXPECT_TRUE(SongResults::IsOnlineAndSignedIn());
    DesktopNetworkReachability::RecordCheck(false);
    EXPECT_EQ(SongStart::ClickStart(*SongLib::Find(1), 2), Decision::NotConnected);
    EXPECT_FALSE(SongResults::IsOnlineAndSignedIn());
    // Shows that a later good check lifts the refusal. RecordCheck is static, so this also leaves
    // the network reachable for the tests that follow.
    DesktopNetworkReachability::RecordCheck(true);
    EXPECT_EQ(SongStart::ClickStart(*SongLib::Find(1), 2), Decision::BuyChart);
}

TEST_F(SongStartTest, AStartStoresTheChoiceAndTheReasonOfThePlay) {
    // ToGame has no difficulty parameter; the stored LastDifficulty comes from this static.
    MGSysteam::Difficulty = 3;
    SongStart::ToGame(*SongLib::Find(1), SongStart::PlayMode::Map);
    EXPECT_EQ(MGSysteam::SongID, 1);
    EXPECT_EQ(MGSysteam::TasksMode, MGSysteam::GameTasksMode::TimePush);
    // The fallback is 0, so a key that was never written cannot pass as 1 or 3.
    EXPECT_EQ(PreferenceSystem::Store().GetInt(PreferenceKeys::LastSongID, 0), 1);
    EXPECT_EQ(PreferenceSystem::Store().GetInt(PreferenceKeys::LastDifficulty, 0), 3);
    // The second start must replace the TimePush reason left by the first, or a normal play would
    // count as a map play.
    SongStart::ToGame(*SongLib::Find(2), SongStart::PlayMode::Song);
    EXPECT_EQ(MGSysteam::TasksMode, MGSysteam::GameTasksMode::None);
}

TEST_F(SongStartTest, APurchaseUnlocksTheChartAndTakesItsPrice) {
    // The fixture's fake ownership never learns of a purchase. This one follows the profile, so
    // isChartUnlocked can turn true after buying.
    SongLib::SetOwnership(std::make_shared<ProfileSongOwnership>());
    Hold(0, SaveDataSystem::MusicCoinID, 150);
    const SongStart::BuyResult bought = Buy(2);
    EXPECT_EQ(bought.Outcome, SongStart::BuyOutcome::Unlocked);
    EXPECT_EQ(Save().Get_MusicCoin(), 50);
    EXPECT_TRUE(SongLib::Find(1)->isChartUnlocked(2));
    // Again: already unlocked, nothing changes.
    EXPECT_EQ(Buy(2).Outcome, SongStart::BuyOutcome::NotUnlocked);
    EXPECT_EQ(Save().Get_MusicCoin(), 50);
}

// One coin short of the price ends as NotUnlocked with the wallet intact; Failed is the outcome
// for a manager call that fails, as in the next test.
TEST_F(SongStartTest, TooFewCoinsBuyNothing) {
    Hold(0, SaveDataSystem::MusicCoinID, 99);
    EXPECT_EQ(Buy(2).Outcome, SongStart::BuyOutcome::NotUnlocked);
    EXPECT_EQ(Save().Get_MusicCoin(), 99);
}

TEST_F(SongStartTest, AFailedPurchaseReportsItsFailureAndItsRepeatIsMarked) {
    auto failing = std::make_shared<FailingPurchase>();
    APIManager::Factories().PlayerInfoManager.local = [failing] {
        return std::static_pointer_cast<IPlayerInfoManager>(failing);
    };
    APIManager::ChooseAPI(false);
    // No coins are held here, yet the call reaches the fake, so this path does not stop at the
    // wallet beforehand.
    const SongStart::BuyResult first = Buy(2);
    EXPECT_EQ(first.Outcome, SongStart::BuyOutcome::Failed);
    EXPECT_EQ(first.Result.FailCode, 408);
    Buy(2, true);
    // Song 1, chart 2, level 3 from the code "C3"; the last number is 0 for the first try and 1
    // for the repeat.
    EXPECT_EQ(failing->calls, (std::vector<std::vector<int>>{{1, 2, 3, 0}, {1, 2, 3, 1}}));
    // Cleared first so that the true below can come from GiveUpPurchase alone, and cleared again
    // at the end because the flag is static.
    LocalSaveDataSystem::IsNeedReFetchData = false;
    SongStart::GiveUpPurchase();
    EXPECT_TRUE(LocalSaveDataSystem::IsNeedReFetchData);
    LocalSaveDataSystem::IsNeedReFetchData = false;
}

}  // namespace
}  // namespace songs_test
