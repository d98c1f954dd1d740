// A play that automatic play judged, started from each kind of work, in each mode: the game runs as a
// program (its screens driven by a script) in local mode with a new local account, and in server mode
// with a new e-mail account against brim_devserver (also a program). A first start registers the account;
// the save is then given the island's tutorial done (and a day for the mission points). The second start
// begins the work, plays its song with the A key's automatic play and ends on the result: the work is
// neither pushed nor decided, no music coin is paid, the result says the play is not recorded, and in
// server mode no push, progress or record reaches the server. A hunt pushed by a song the player plays
// leaves its result photographed in each mode (English on the device, Japanese against the server).
#include <gtest/gtest.h>

#include <filesystem>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <tuple>
#include <vector>

#include "data/save/store/SaveDocument.h"
#include "engine/storage/TextFile.h"
#include "tests/net/e2e/ServerModeFixture.h"
#include "tests/net/e2e/ServerStateEdit.h"
#include "tools/devserver/ServerStateForm.h"
#include "tools/devserver/UserStore.h"

namespace {

using net_test::Slurp;
using net_test::UserIdIn;

constexpr int kHero = 0;

// The work's record after the play: its kind and, for a timed work, how far its end was moved (a push
// moves only the end), for a progress work the points it decided.
struct WorkLeft {
    eWorkType kind = eWorkType::None;
    std::optional<double> secondsShort;
    int progress = 0;
};

WorkLeft WorkOf(const SaveData& save) {
    WorkLeft left;
    const WorkValueStateData* work = save.WorkValueStateDatas.Find(kHero);
    if (work == nullptr)
        return left;
    left.kind = work->WorkType;
    const MapValueStateData* island = save.MapValueStateDatas.Find(work->MapID);
    if (island == nullptr)
        return left;
    if (work->WorkType == eWorkType::AreaExplore) {
        if (const AreaValueStateData* area = island->AreaStateDatas.Find(work->PlaceID))
            left.secondsShort = area->TotalSec - (area->EndTime - area->StartTime).TotalSeconds();
        return left;
    }
    if (const MissionValueStateData* mission = island->MissionStateDatas.Find(work->MissionID)) {
        if (work->WorkType == eWorkType::HuntArea)
            left.secondsShort = mission->TotalSec - (mission->EndTime - mission->StartTime).TotalSeconds();
        left.progress = mission->Progress;
    }
    return left;
}

struct Flow {
    std::string name;
    std::string script;
    eWorkType work;
    // The clock runs this far ahead before the second start (the day's refreshes due).
    double secondsAhead = 0;
};

const std::vector<Flow>& Flows() {
    static const std::vector<Flow> flows = {
        {"Hunt", "automatic_hunt.script", eWorkType::HuntArea},
        {"MissionPoint", "automatic_mission_point.script", eWorkType::MissionPoint, 24 * 3600},
        {"GameTask", "automatic_game_task.script", eWorkType::MissionPoint},
        {"Exploration", "automatic_exploration.script", eWorkType::AreaExplore},
    };
    return flows;
}

// Methods a push, a work's progress, a song's close or a record upload reaches.
const std::vector<std::string>& PayingMethods() {
    static const std::vector<std::string> methods = {
        "IHuntAreaServiceApi/SkipHuntArea",         "IHuntAreaServiceApi/FinishHuntArea_Song",
        "IMissionPointServiceApi/WorkProgressPush", "IMissionPointServiceApi/FinishMissionPoint_Song",
        "IGameTaskServiceApi/FinishGameTask_Song",  "IAreaServiceApi/SkipExplore",
        "IAreaServiceApi/FinishExplore_Song",       "IWorkServiceApi/DoSPChallengeResult",
        "ISongLibRecordServiceApi/SendNewRecord",   "IPlayerInfoServiceApi/AddDailyMusicCoin",
    };
    return methods;
}

class AutomaticPlayRunTest : public net_test::ServerModeFixture {
protected:
    std::string Log(const std::string& name) const { return Slurp(folder / (name + ".log")); }
    std::filesystem::path DeviceSaveFile() const { return folder / "game-data" / "brim" / "BRIM_Save.json"; }

    // One headless start of the game: in server mode against the running server, else in local mode;
    // `locale` is the device's language. Its exit code.
    int Start(bool againstServer, const std::string& name, const std::string& script,
              const std::string& locale) {
        std::vector<std::string> arguments = {BRIM_GAME_PATH, "--headless",     "--frames", "200000",
                                              "--content",    BRIM_CONTENT_DIR, "--script", script};
        if (againstServer) {
            arguments.insert(arguments.end(), {"--server", "http://127.0.0.1:" + std::to_string(port),
                                               "--dev-settings", (folder / "dev-settings.json").string()});
        }
        arguments.insert(arguments.end(), {"--connectivity", page->Url("/generate_204")});
        net_test::ChildProcess game(
            OnTheClock(arguments),
            {{"XDG_DATA_HOME", (folder / "game-data").string()}, {"LC_ALL", locale}, {"LANG", locale}},
            folder / (name + ".log"));
        gameLogs.push_back(name + ".log");
        const std::optional<int> code = game.WaitFor(net_test::kRunLimit);
        return code ? *code : game.Stop();
    }

    // A copy of a script whose screenshots go to the test's folder.
    std::string InFolder(const std::string& script) {
        std::string text = Slurp(std::string(BRIM_SCRIPTS) + "/" + script);
        const std::string shot = "screenshot ";
        for (size_t at = text.find(shot); at != std::string::npos; at = text.find(shot, at + shot.size()))
            text.insert(at + shot.size(), folder.string() + "/");
        EXPECT_TRUE(engine::TextFile::WriteText(folder / script, text));
        return (folder / script).string();
    }

    // A new account in the mode, then the save as the flow needs it (the island's tutorial done, coins
    // already collected today); the user's id in server mode.
    std::string Register(bool againstServer, const std::string& locale, double secondsAhead,
                         int dailyMusicCoins = 0) {
        const auto prepare = [dailyMusicCoins](nlohmann::json& save) {
            save["PlayerInfoData"]["MainProgress"] = 11;
            save["PlayerInfoData"]["DailyMusicCoin"] = dailyMusicCoins;
        };
        if (!againstServer) {
            EXPECT_EQ(Start(false, "register", BRIM_REGISTER_SCRIPT, locale), 0) << Log("register");
            nlohmann::json save = nlohmann::json::parse(Slurp(DeviceSaveFile()), nullptr, false);
            EXPECT_TRUE(save.is_object()) << "the first start wrote the save";
            prepare(save);
            net_test::MoveBack(save, secondsAhead);
            EXPECT_TRUE(engine::TextFile::WriteText(DeviceSaveFile(), save.dump(2), 0600));
            return "";
        }
        StartServer("server-register.log");
        EXPECT_EQ(Start(true, "register", BRIM_REGISTER_SCRIPT, locale), 0) << Log("register");
        const std::string user = UserIdIn(Log("register"));
        EXPECT_FALSE(user.empty()) << Log("register");
        EXPECT_EQ(server->Stop(), 0);
        net_test::ChangeServerSave(folder / "server", user, prepare);
        if (secondsAhead > 0)
            net_test::PassOnServer(folder / "server", user, secondsAhead);
        return user;
    }

    // What the run left: the device's save in local mode, the server's state of the user in server mode.
    SaveData Left(bool againstServer, const std::string& user) {
        std::string document;
        if (againstServer) {
            const std::optional<DevUserState> state = UserStore::Read(folder / "server", user);
            EXPECT_TRUE(state && state->Save) << "the server keeps the user";
            if (state && state->Save)
                document = SaveDocument::Write(ServerStateForm::ToLocal(*state->Save));
        } else {
            document = Slurp(DeviceSaveFile());
        }
        engine::JsonReadResult<SaveData> read = SaveDocument::Read(document);
        EXPECT_EQ(read.status, engine::JsonReadStatus::Ok) << read.error;
        return read.value;
    }

    void RunFlow(const Flow& flow, bool againstServer) {
        SetUpIn(std::string("automatic-play-") + (againstServer ? "server-" : "local-") + flow.name);
        const std::string user = Register(againstServer, "en_US.UTF-8", flow.secondsAhead);
        ASSERT_FALSE(HasFailure());
        if (againstServer)
            StartServer("server-play.log");
        ASSERT_EQ(Start(againstServer, "play", InFolder(flow.script), "en_US.UTF-8"), 0) << Log("play");
        if (againstServer)
            EXPECT_EQ(server->Stop(), 0);

        const std::string log = Log("play");
        EXPECT_NE(log.find("AutoPlay on"), std::string::npos) << "the A key switched automatic play on";
        EXPECT_NE(log.find(", automatic play, not recorded"), std::string::npos) << log;
        EXPECT_EQ(log.find(", recorded"), std::string::npos);
        EXPECT_NE(log.find("PushUploadDone:-1"), std::string::npos) << "nothing handed to the work";
        EXPECT_EQ(log.find("was refused"), std::string::npos) << "no refusal to show";
        const SaveData left = Left(againstServer, user);
        const WorkLeft work = WorkOf(left);
        EXPECT_EQ(work.kind, flow.work) << "the work is still under way";
        if (work.secondsShort)
            EXPECT_NEAR(*work.secondsShort, 0.0, 1.0) << "no push moved its end";
        EXPECT_EQ(work.progress, 0) << "no point decided";
        ASSERT_NE(left.PlayerInfoData, nullptr);
        EXPECT_EQ(left.PlayerInfoData->DailyMusicCoin, 0) << "no music coins paid";
        if (againstServer) {
            const std::string calls = Slurp(folder / "server-play.log");
            for (const std::string& method : PayingMethods())
                EXPECT_EQ(calls.find("call " + method + " "), std::string::npos) << method << " reached:\n"
                                                                                 << calls;
        }
    }
};

class AutomaticPlayFlowTest : public AutomaticPlayRunTest,
                              public ::testing::WithParamInterface<std::tuple<size_t, bool>> {};

TEST_P(AutomaticPlayFlowTest, AnAutomaticPlayPushesAndPaysNothingAndItsResultSaysItIsNotRecorded) {
    const auto [flow, againstServer] = GetParam();
    RunFlow(Flows()[flow], againstServer);
}

INSTANTIATE_TEST_SUITE_P(Works, AutomaticPlayFlowTest,
                         ::testing::Combine(::testing::Range<size_t>(0, Flows().size()), ::testing::Bool()),
                         [](const ::testing::TestParamInfo<std::tuple<size_t, bool>>& info) {
                             return Flows()[std::get<0>(info.param)].name +
                                    (std::get<1>(info.param) ? "AgainstTheServer" : "OnTheDevice");
                         });

// A hunt pushed by the player's own play: the result once the progress popup is closed, photographed (the
// device's in English, the server mode's in Japanese), with the coin area's reset shown; the push took the
// hunt's time.
class PushedResultTest : public AutomaticPlayRunTest, public ::testing::WithParamInterface<bool> {};

TEST_P(PushedResultTest, AHuntPushedByThePlayersSongLeavesItsResultPhotographed) {
    const bool againstServer = GetParam();
    SetUpIn(std::string("pushed-result-") + (againstServer ? "server" : "local"));
    const std::string locale = againstServer ? "ja_JP.UTF-8" : "en_US.UTF-8";
    // Some coins collected earlier today: the coin area shows its reset beside it.
    const std::string user = Register(againstServer, locale, 0, 20);
    ASSERT_FALSE(HasFailure());
    if (againstServer)
        StartServer("server-play.log");
    ASSERT_EQ(Start(againstServer, "play", InFolder("pushed_hunt_result.script"), locale), 0) << Log("play");
    if (againstServer)
        EXPECT_EQ(server->Stop(), 0);
    const WorkLeft work = WorkOf(Left(againstServer, user));
    EXPECT_EQ(work.kind, eWorkType::HuntArea);
    ASSERT_TRUE(work.secondsShort.has_value());
    EXPECT_GT(*work.secondsShort, 60.0) << "the player's play pushed the hunt";
    EXPECT_TRUE(std::filesystem::exists(folder / "pushed_hunt_result.png"));
}

INSTANTIATE_TEST_SUITE_P(Modes, PushedResultTest, ::testing::Bool(),
                         [](const ::testing::TestParamInfo<bool>& info) {
                             return info.param ? std::string("AgainstTheServer") : std::string("OnTheDevice");
                         });

}  // namespace
