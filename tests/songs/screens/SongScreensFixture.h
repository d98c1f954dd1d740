#pragma once

#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "core/gameapi/IPlayerInfoManager.h"
#include "data/save/getters/PlayerInfoManager_Getter_Client.h"
#include "engine/tasks/Awaitables.h"
#include "player/work/CharacterResultWorkRules.h"
#include "rhythm/MGSysteam.h"
#include "songs/IResultWorkRules.h"
#include "songs/SongLib.h"
#include "songs/SongRecordManager.h"
#include "songs/SongsSetup.h"
#include "songs/screens/ResultServices.h"
#include "songs/screens/SongScreensSetup.h"
#include "tests/screens/ScreenshotFixture.h"
#include "tests/songs/support/QuietSongServices.h"

namespace songs_screens_test {

// Whether the device reports a network connection (set for the whole test).
class SettableNetwork {
public:
    bool reachable = false;
};
// Installs the network switch and the profile manager of the test (SongScreensFixture.cpp).
void InstallNetwork(std::shared_ptr<SettableNetwork> network);
void InstallProfile(std::shared_ptr<IPlayerInfoManager> profile);

// The profile manager with answers the test chooses; every call is counted.
class ScriptedProfile final : public IPlayerInfoManager {
public:
    IPlayerInfoManager_Getter& PlayerInfoManager_Getter() override { return getter; }
    PlayerInfoManager_Getter_Client getter;
    engine::Task<ServerAPIResult> SetNickName(std::string, bool) override {
        co_return ServerAPIResult::Fail(0, "not used");
    }
    engine::Task<ServerAPIResultOf<int>> AddDailyMusicCoin(int add, bool) override {
        asked.push_back(add);
        co_return grant;
    }
    engine::Task<ServerAPIResultOf<bool>> BuyChartUnlock(int, int, int, bool isRepeatApi) override {
        purchases.push_back(isRepeatApi);
        co_return purchase;
    }
    ServerAPIResultOf<int> grant = ServerAPIResultOf<int>::Success(0);
    ServerAPIResultOf<bool> purchase = ServerAPIResultOf<bool>::Success(true);
    std::vector<int> asked;
    std::vector<bool> purchases;
};

// The song screens on the game's set-up (the screens fixture, the song logic, the song screens), with
// the sample catalogue, an offline network and a profile manager of the test's own.
template <class Base>
class SongScreens : public Base {
protected:
    void SetUp() override {
        Base::SetUp();
        if (::testing::Test::HasFatalFailure())
            return;
        SongsSetup::Register();
        SongScreensSetup::Register();
        songs_test::FillMissionReports();
        // The played character's work as the result reads it, without the missions' special points.
        ResultServices::SetWorkRules(std::make_shared<CharacterResultWorkRules>());
        network = std::make_shared<SettableNetwork>();
        InstallNetwork(network);
        profile = std::make_shared<ScriptedProfile>();
        InstallProfile(profile);
        SongRecordManager::initialization();
        SongLib::DataInitialize();
        MGSysteam::Reset();
    }

    // A finished play of song `songId` at `difficulty`: the counts, the rest of the notes Perfect+.
    static void Played(int songId, int difficulty, int notes, int perfect = 0, int great = 0, int good = 0,
                       int miss = 0, int maxCombo = -1) {
        MGSysteam::SongID = songId;
        MGSysteam::Difficulty = difficulty;
        MGSysteam::TasksMode = MGSysteam::GameTasksMode::None;
        MusicScore score(notes);
        score.Perfect = perfect;
        score.Great = great;
        score.Good = good;
        score.Miss = miss;
        score.Perfect_P = notes - perfect - great - good - miss;
        score.MaxCombo = maxCombo >= 0 ? maxCombo : notes - miss;
        MGSysteam::musicScore = score;
    }

    std::shared_ptr<SettableNetwork> network;
    std::shared_ptr<ScriptedProfile> profile;
};

}  // namespace songs_screens_test
