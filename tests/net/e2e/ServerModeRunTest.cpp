// The game in server mode against the development server, both started as programs: the first run
// registers an e-mail account through the title's sign-in popup and reaches the lobby with the
// whole-save fetch (the server checks the identity tokens the game's local identity service signs with
// the shared development key), and a restart signs the same account in again by itself and fetches its
// state from the server over a local save that was changed in between.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>
#include <string>
#include <thread>

#include "engine/storage/TextFile.h"
#include "engine/testing/TestFolder.h"
#include "engine/text/DateTime.h"
#include "net/api/RequestToken.h"
#include "tests/engine/net/LoopbackHttpServer.h"
#include "tests/net/e2e/ServerModeFixture.h"
#include "tools/devserver/UserStore.h"

namespace {

using net_test::Slurp;
using net_test::UserIdIn;

// The encoded header every identity token starts with.
constexpr const char* kTokenStart = "eyJhbGciOiJIUzI1NiIsInR5cCI6IkpXVCJ9";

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

// What the server comes to hold of the player between the two runs.
DevUserState SeededState(const std::string& user) {
    wire::ApiSaveData save;
    save.SID = user;
    save.AppVer = "1.0.0f1";
    save.PlayerInfoData->NickName = "Wren";
    save.PlayerInfoData->PlayerHeadId = 2;
    save.PlayerInfoData->PlayerHeadList = std::vector<int32_t>{0, 1, 2};
    save.ItemValueStateDatas->TryAdd("100000", wire::ItemValueStateData{100000, 1234});
    save.ItemValueStateDatas->TryAdd("100004", wire::ItemValueStateData{100004, 77});
    // Refreshed a day ahead: the lobby's daily refresh is not due in this run, so nothing but the fetch
    // reaches the server.
    const auto tomorrow =
        wire::UtcTime::FromUnix(engine::DateTime::UtcNow().ToUnixMilliseconds() / 1000 + 86400);
    save.LoginTime = *tomorrow;
    save.RefreshPointTime = *tomorrow;
    wire::MapValueStateData island;
    island.ID = 0;
    island.Level = 1;
    save.MapValueStateDatas->TryAdd("0", island);
    DevUserState state;
    state.Save = save;
    return state;
}

class ServerModeRunTest : public net_test::ServerModeFixture {
protected:
    void SetUp() override { SetUpIn("net-e2e"); }

    nlohmann::json LocalSave() {
        const nlohmann::json save = nlohmann::json::parse(Slurp(SaveFile()), nullptr, false);
        EXPECT_TRUE(save.is_object()) << "the game left a save";
        return save;
    }
    std::filesystem::path SaveFile() const { return folder / "game-data" / "brim" / "BRIM_Save.json"; }
    static std::string Fetches(const std::string& user) {
        return "call ITavrinGenealServiceApi/FetchAllSaveDataAsync user=" + user + " status=0";
    }
    // No token in a file of the game's data folder or in any output.
    void ExpectNoTokenKept(const std::vector<std::string>& logs) {
        for (const auto& entry : std::filesystem::recursive_directory_iterator(folder / "game-data")) {
            if (entry.is_regular_file())
                EXPECT_EQ(Slurp(entry.path()).find(kTokenStart), std::string::npos) << entry.path();
        }
        for (const std::string& log : logs) {
            EXPECT_EQ(Slurp(folder / log).find(kTokenStart), std::string::npos) << log;
            EXPECT_EQ(Slurp(folder / log).find(key), std::string::npos) << "the key is never logged: " << log;
        }
    }
};

TEST_F(ServerModeRunTest, TheGameReachesTheLobbyWithTheServersStateAndARestartFetchesTheSameAccountsSave) {
    StartServer("server-1.log");
    ASSERT_GT(port, 0);

    ASSERT_EQ(RunGame("first-run", BRIM_REGISTER_SCRIPT), 0) << Slurp(folder / "first-run.log");
    const std::string user = UserIdIn(Slurp(folder / "first-run.log"));
    ASSERT_FALSE(user.empty());
    EXPECT_EQ(CountLines(Slurp(folder / "server-1.log"), Fetches(user)), 1) << Slurp(folder / "server-1.log");
    EXPECT_EQ(LocalSave()["SID"], user);
    EXPECT_EQ(CountLines(Slurp(folder / "server-1.log"), "status=16"), 0) << "every call was signed in";
    EXPECT_EQ(server->Stop(), 0) << "the server ends cleanly on SIGTERM";

    // The server comes to hold more of the account; the device's copy drifts.
    ASSERT_TRUE(UserStore::Write(folder / "server", user, SeededState(user)));
    nlohmann::json save = LocalSave();
    save["PlayerInfoData"]["NickName"] = "Tampered";
    save["PlayerInfoData"]["PlayerHeadId"] = 0;
    WriteOwnerOnly(SaveFile(), save.dump(2));
    StartServer("server-2.log");
    const std::string serverStateBefore = Slurp(folder / "server" / "users" / user / "state.msgpack");

    ASSERT_EQ(RunGame("second-run", BRIM_RESTART_SCRIPT), 0) << Slurp(folder / "second-run.log");
    EXPECT_NE(Slurp(folder / "second-run.log").find("AutoLogin LoginPlatform Email"), std::string::npos);
    EXPECT_EQ(UserIdIn(Slurp(folder / "second-run.log")), user);
    EXPECT_EQ(CountLines(Slurp(folder / "server-2.log"), Fetches(user)), 1) << Slurp(folder / "server-2.log");
    const nlohmann::json again = LocalSave();
    EXPECT_EQ(again["SID"], user);
    EXPECT_EQ(again["PlayerInfoData"]["NickName"], "Wren");
    EXPECT_EQ(again["PlayerInfoData"]["PlayerHeadId"], 2);
    EXPECT_EQ(Slurp(folder / "server" / "users" / user / "state.msgpack"), serverStateBefore)
        << "fetching changes nothing on the server";
    EXPECT_EQ(CountLines(Slurp(folder / "server-2.log"), "status=16"), 0) << "every call was signed in";
    ExpectNoTokenKept({"first-run.log", "second-run.log", "server-1.log", "server-2.log"});

    EXPECT_EQ(server->Stop(), 0) << "the server ends cleanly on SIGTERM";
}

}  // namespace
