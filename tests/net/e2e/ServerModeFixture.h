#pragma once

// The game and the development server started as programs, for the end-to-end tests of server mode.
// The including test target defines BRIM_GAME_PATH, BRIM_DEVSERVER_PATH, BRIM_CONTENT_DIR and
// BRIM_TEST_OUTPUT_DIR.

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <memory>
#include <nlohmann/json.hpp>
#include <optional>
#include <set>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include "engine/storage/TextFile.h"
#include "engine/testing/TestFolder.h"
#include "engine/text/DateTime.h"
#include "net/api/RequestToken.h"
#include "tests/engine/net/LoopbackHttpServer.h"
#include "tests/net/e2e/ChildProcess.h"
#include "tests/net/e2e/RunLogs.h"

namespace net_test {

// A folder of the test's own with the server's settings and the game's development settings (one
// fresh identity key, owner-only files), and a loopback page for the connectivity check. The last
// server ends cleanly; no log of the server or the game tells of a slot read before it was filled, and
// the server refused no call with a status beside those the test expects.
//
// The test, the server and every run of the game go by one clock of the test's: it reads 06:00 UTC of
// today's date when the folder is made and runs on from there at the real pace (each program is started
// with --clock at the clock's time). The daily refresh at 19:00 and the point refreshes at 04:00,
// 10:00, 16:00 and 22:00 then fall where the test moves the time, never where the hour it runs at
// puts them.
class ServerModeFixture : public ::testing::Test {
protected:
    static constexpr double kClockStartHour = 6;

    void TearDown() override {
        engine::DateTime::ResetClock();
        if (server)
            EXPECT_EQ(server->Stop(), 0) << "brim_devserver ends cleanly:\n"
                                         << Slurp(folder / serverLogs.back());
        for (const std::string& log : serverLogs) {
            const std::string text = Slurp(folder / log);
            EXPECT_EQ(UnfilledSlotsIn(text), std::vector<std::string>{}) << "brim_devserver stopped:\n"
                                                                         << text;
            for (const std::string& refused : RefusedCallsIn(text))
                if (!expectedRefusals.contains(refused))
                    ADD_FAILURE() << "brim_devserver refused " << refused
                                  << ", which the run did not expect (" << log << ")";
        }
        for (const std::string& log : gameLogs)
            EXPECT_EQ(UnfilledSlotsIn(Slurp(folder / log)), std::vector<std::string>{})
                << "the game stopped:\n"
                << Slurp(folder / log);
    }

    void SetUpIn(const std::string& area) {
        clockStart = engine::DateTime::UtcNow().Date().Add(engine::TimeSpan::FromHours(kClockStartHour));
        clockStartedAt = std::chrono::steady_clock::now();
        engine::DateTime::SetClock([this] { return ClockNow().Ticks(); });
        folder = engine::testing::FreshFolderFor(BRIM_TEST_OUTPUT_DIR, area);
        key = RequestToken::New() + RequestToken::New();
        const nlohmann::json settings = {
            {"Host", "127.0.0.1"},
            {"Port", 0},
            {"DataFolder", (folder / "server").string()},
            {"ActivityTaskTable", std::string(BRIM_CONTENT_DIR) + "/GData/ActivityTaskDataGroup.json"},
            {"Content", BRIM_CONTENT_DIR},
            {"IdentityKey", key}};
        ASSERT_TRUE(engine::TextFile::WriteText(folder / "devserver.json", settings.dump(2), 0600));
        ASSERT_TRUE(engine::TextFile::WriteText(folder / "dev-settings.json",
                                                nlohmann::json{{"IdentityKey", key}}.dump(), 0600));
        page = std::make_unique<LoopbackHttpServer>(
            [](const std::string&) { return LoopbackHttpServer::Respond(204, ""); });
    }

    // The test's clock now.
    engine::DateTime ClockNow() const {
        const auto elapsed = std::chrono::steady_clock::now() - clockStartedAt;
        return clockStart.Add(engine::TimeSpan::FromTicks(
            std::chrono::duration_cast<std::chrono::nanoseconds>(elapsed).count() / 100));
    }
    // The arguments that start a program on the test's clock.
    std::vector<std::string> OnTheClock(std::vector<std::string> arguments) const {
        arguments.push_back("--clock");
        arguments.push_back(ClockNow().ToIsoString());
        return arguments;
    }

    // Starts the server on a free port and waits until it takes calls.
    void StartServer(const std::string& log) {
        serverLogs.push_back(log);
        std::filesystem::remove(folder / "port");
        server = std::make_unique<ChildProcess>(
            OnTheClock({BRIM_DEVSERVER_PATH, "--settings", (folder / "devserver.json").string(),
                        "--port-file", (folder / "port").string()}),
            std::vector<std::pair<std::string, std::string>>{}, folder / log);
        const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(60);
        while (std::chrono::steady_clock::now() < end) {
            const std::string text = Slurp(folder / "port");
            if (!text.empty() && text.back() == '\n') {
                port = std::stoi(text);
                return;
            }
            ASSERT_TRUE(server->Running()) << "the server ended: " << Slurp(folder / log);
            std::this_thread::sleep_for(std::chrono::milliseconds(20));
        }
        FAIL() << "the server did not start: " << Slurp(folder / log);
    }

    // One headless run of the game in server mode with its data in `device` (a folder of the test's
    // folder); its exit code.
    int RunGame(const std::string& name, const std::string& script, const std::string& device = "game-data") {
        ChildProcess game(
            OnTheClock({BRIM_GAME_PATH, "--headless", "--frames", "200000", "--content", BRIM_CONTENT_DIR,
                        "--script", script, "--server", "http://127.0.0.1:" + std::to_string(port),
                        "--dev-settings", (folder / "dev-settings.json").string(), "--connectivity",
                        page->Url("/generate_204")}),
            {{"XDG_DATA_HOME", (folder / device).string()}}, folder / (name + ".log"));
        gameLogs.push_back(name + ".log");
        const std::optional<int> code = game.WaitFor(kRunLimit);
        return code ? *code : game.Stop();
    }

    std::filesystem::path folder;
    std::string key;
    std::unique_ptr<LoopbackHttpServer> page;
    std::unique_ptr<ChildProcess> server;
    std::vector<std::string> serverLogs;
    std::vector<std::string> gameLogs;
    // The refusals with a status the test provokes, as "<method> status=<n>".
    std::set<std::string> expectedRefusals;
    int port = 0;
    engine::DateTime clockStart;
    std::chrono::steady_clock::time_point clockStartedAt;
};

}  // namespace net_test
