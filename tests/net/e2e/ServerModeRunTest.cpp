// The game in server mode against the development server, both started as programs: the first run
// signs in with the development identity and reaches the lobby with the whole-save fetch, and a
// restart fetches the same state back over a local save that was changed in between.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>
#include <string>
#include <thread>

#include "engine/storage/TextFile.h"
#include "engine/testing/TestFolder.h"
#include "net/api/RequestToken.h"
#include "tests/net/e2e/ChildProcess.h"
#include "tools/devserver/UserStore.h"

namespace {

constexpr const char* kUser = "dev-player";
constexpr auto kRunLimit = std::chrono::minutes(4);

std::string Slurp(const std::filesystem::path& file) {
    return engine::TextFile::ReadText(file).value_or(std::string());
}

int CountLines(const std::string& text, const std::string& part) {
    int count = 0;
    std::istringstream lines(text);
    for (std::string line; std::getline(lines, line);)
        count += line.find(part) != std::string::npos ? 1 : 0;
    return count;
}

void WriteOwnerOnly(const std::filesystem::path& file, const std::string& text) {
    ASSERT_TRUE(engine::TextFile::WriteText(file, text, 0600));
}

// What the server holds of the player before the game first runs.
DevUserState SeededState() {
    wire::ApiSaveData save;
    save.SID = kUser;
    save.AppVer = "1.0.0f1";
    save.PlayerInfoData->NickName = "Wren";
    save.PlayerInfoData->PlayerHeadId = 2;
    save.PlayerInfoData->PlayerHeadList = std::vector<int32_t>{0, 1, 2};
    save.ItemValueStateDatas->TryAdd("100000", wire::ItemValueStateData{100000, 1234});
    save.ItemValueStateDatas->TryAdd("100004", wire::ItemValueStateData{100004, 77});
    wire::MapValueStateData island;
    island.ID = 0;
    island.Level = 1;
    save.MapValueStateDatas->TryAdd("0", island);
    DevUserState state;
    state.Save = save;
    return state;
}

class ServerModeRunTest : public ::testing::Test {
protected:
    void SetUp() override {
        folder = engine::testing::FreshFolderFor(BRIM_TEST_OUTPUT_DIR, "net-e2e");
        token = RequestToken::New() + RequestToken::New();
        const nlohmann::json users = nlohmann::json::array({{{"UserId", kUser}, {"Token", token}}});
        const nlohmann::json settings = {
            {"Host", "127.0.0.1"},
            {"Port", 0},
            {"DataFolder", (folder / "server").string()},
            {"ActivityTaskTable", std::string(BRIM_CONTENT_DIR) + "/GData/ActivityTaskDataGroup.json"},
            {"Users", users}};
        WriteOwnerOnly(folder / "devserver.json", settings.dump(2));
        WriteOwnerOnly(folder / "identity.json", nlohmann::json{{"UserId", kUser}, {"Token", token}}.dump());
        ASSERT_TRUE(UserStore::Write(folder / "server", kUser, SeededState()));
    }

    // Starts the server on a free port and waits until it takes calls.
    void StartServer() {
        server = std::make_unique<net_test::ChildProcess>(
            std::vector<std::string>{BRIM_DEVSERVER_PATH, "--settings", (folder / "devserver.json").string(),
                                     "--port-file", (folder / "port").string()},
            std::vector<std::pair<std::string, std::string>>{}, folder / "server.log");
        const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(60);
        while (std::chrono::steady_clock::now() < end) {
            const std::string text = Slurp(folder / "port");
            if (!text.empty() && text.back() == '\n') {
                port = std::stoi(text);
                return;
            }
            ASSERT_TRUE(server->Running()) << "the server ended: " << Slurp(folder / "server.log");
            std::this_thread::sleep_for(std::chrono::milliseconds(20));
        }
        FAIL() << "the server did not start: " << Slurp(folder / "server.log");
    }

    // One run of the game to the lobby; its exit code.
    int RunGame(const std::string& name) {
        net_test::ChildProcess game(
            {BRIM_GAME_PATH, "--headless", "--frames", "3000", "--content", BRIM_CONTENT_DIR, "--script",
             BRIM_LOBBY_SCRIPT, "--server", "http://127.0.0.1:" + std::to_string(port), "--dev-identity",
             (folder / "identity.json").string()},
            {{"XDG_DATA_HOME", (folder / "game-data").string()}}, folder / (name + ".log"));
        const std::optional<int> code = game.WaitFor(kRunLimit);
        return code ? *code : game.Stop();
    }

    nlohmann::json LocalSave() {
        const nlohmann::json save = nlohmann::json::parse(Slurp(SaveFile()), nullptr, false);
        EXPECT_TRUE(save.is_object()) << "the game left a save";
        return save;
    }
    std::filesystem::path SaveFile() const { return folder / "game-data" / "brim" / "BRIM_Save.json"; }
    std::string Fetches() const {
        return "call ITavrinGenealServiceApi/FetchAllSaveDataAsync user=dev-player status=0";
    }

    std::filesystem::path folder;
    std::string token;
    std::unique_ptr<net_test::ChildProcess> server;
    int port = 0;
};

TEST_F(ServerModeRunTest, TheGameReachesTheLobbyWithTheServersStateAndARestartFetchesItAgain) {
    StartServer();
    ASSERT_GT(port, 0);

    ASSERT_EQ(RunGame("first-run"), 0) << Slurp(folder / "first-run.log");
    EXPECT_EQ(CountLines(Slurp(folder / "server.log"), Fetches()), 1) << Slurp(folder / "server.log");
    nlohmann::json save = LocalSave();
    EXPECT_EQ(save["SID"], kUser);
    EXPECT_EQ(save["PlayerInfoData"]["NickName"], "Wren");
    EXPECT_EQ(save["PlayerInfoData"]["PlayerHeadId"], 2);
    const std::string firstLog = Slurp(folder / "first-run.log");
    EXPECT_NE(firstLog.find("NetSetup: signing in as the development user dev-player"), std::string::npos);
    EXPECT_EQ(firstLog.find(token), std::string::npos) << "the token is never logged";

    // The device's copy drifts; the restart signs in again and takes the server's state back.
    save["PlayerInfoData"]["NickName"] = "Tampered";
    save["PlayerInfoData"]["PlayerHeadId"] = 0;
    WriteOwnerOnly(SaveFile(), save.dump(2));
    const std::string serverStateBefore = Slurp(folder / "server" / "users" / kUser / "state.msgpack");

    ASSERT_EQ(RunGame("second-run"), 0) << Slurp(folder / "second-run.log");
    EXPECT_EQ(CountLines(Slurp(folder / "server.log"), Fetches()), 2);
    const nlohmann::json again = LocalSave();
    EXPECT_EQ(again["PlayerInfoData"]["NickName"], "Wren");
    EXPECT_EQ(again["PlayerInfoData"]["PlayerHeadId"], 2);
    EXPECT_EQ(Slurp(folder / "server" / "users" / kUser / "state.msgpack"), serverStateBefore)
        << "fetching changes nothing on the server";
    EXPECT_EQ(CountLines(Slurp(folder / "server.log"), "status=16"), 0) << "every call was signed in";

    EXPECT_EQ(server->Stop(), 0) << "the server ends cleanly on SIGTERM";
}

}  // namespace
