// The game in server mode against the development server, both started as programs. One test: a first
// run registers an account; the server then comes to hold song records for it (as another device would
// have uploaded them); a restart signs in by itself, pulls the records and keeps them on the device.
// The other: a first run registers and plays a song, whose record the result screen uploads; another
// device signs in to the same account and pulls that record.
#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <nlohmann/json.hpp>
#include <regex>
#include <span>
#include <string>
#include <thread>
#include <vector>

#include "engine/storage/Preferences.h"
#include "engine/storage/TextFile.h"
#include "engine/testing/TestFolder.h"
#include "engine/text/Gzip.h"
#include "net/api/RequestToken.h"
#include "rhythm/MusicScore.h"
#include "tests/engine/net/LoopbackHttpServer.h"
#include "tests/net/e2e/ServerModeFixture.h"
#include "tools/devserver/UserStore.h"

namespace {

using net_test::Slurp;
using net_test::UserIdIn;

// A record document another device uploaded: song 2 scored 987,654 on chart 3.
constexpr const char* ServerRecords = R"({
  "songRecordDatas": {
    "2": {
      "Score": [0, 0, 987654, 0, 0],
      "PlayTag": [0, 0, 2, 0, 0],
      "Perfect_P": [0, 0, 321, 0, 0]
    }
  },
  "NewRatingTop": [11.5],
  "NewRatingIndex": 1,
  "HighestRating": 0.575
})";

class SongRecordRunTest : public net_test::ServerModeFixture {
protected:
    void SetUp() override { SetUpIn("songs-e2e"); }

    // The song records the game keeps on the device.
    nlohmann::json DeviceRecords(const std::string& device = "game-data") {
        engine::Preferences store(folder / device / "brim" / engine::Preferences::FileName);
        return nlohmann::json::parse(store.GetString("SongLibRecord"), nullptr, false);
    }

    // The song-record document the server holds for the user (null when it holds none or it does not read).
    nlohmann::json UploadedRecords(const std::string& user) {
        const std::optional<DevUserState> state = UserStore::Read(folder / "server", user);
        if (!state || !state->SongLibRecord)
            return nullptr;
        const std::span<const uint8_t> bytes(reinterpret_cast<const uint8_t*>(state->SongLibRecord->data()),
                                             state->SongLibRecord->size());
        const engine::GzipTextResult text = engine::Gzip::DecompressText(bytes);
        if (!text.Ok())
            return nullptr;
        return nlohmann::json::parse(*text.text, nullptr, false);
    }
};

TEST_F(SongRecordRunTest, ARestartPullsTheServersSongRecordsOntoTheDevice) {
    StartServer("server-1.log");
    ASSERT_EQ(RunGame("first-run", BRIM_REGISTER_SCRIPT), 0) << Slurp(folder / "first-run.log");
    const std::string user = UserIdIn(Slurp(folder / "first-run.log"));
    ASSERT_FALSE(user.empty());
    EXPECT_NE(Slurp(folder / "first-run.log").find("音游紀錄同步完成"), std::string::npos)
        << "the first run pulled the (empty) server copy";
    EXPECT_EQ(server->Stop(), 0);

    std::optional<DevUserState> state = UserStore::Read(folder / "server", user);
    ASSERT_TRUE(state.has_value());
    const std::vector<uint8_t> zipped = engine::Gzip::CompressText(ServerRecords);
    state->SongLibRecord = wire::Bytes(reinterpret_cast<const std::byte*>(zipped.data()),
                                       reinterpret_cast<const std::byte*>(zipped.data()) + zipped.size());
    ASSERT_TRUE(UserStore::Write(folder / "server", user, *state));

    StartServer("server-2.log");
    ASSERT_EQ(RunGame("second-run", BRIM_RESTART_SCRIPT), 0) << Slurp(folder / "second-run.log");
    EXPECT_NE(Slurp(folder / "second-run.log").find("Finish Async Song Lib Record"), std::string::npos)
        << Slurp(folder / "second-run.log");
    const nlohmann::json records = DeviceRecords();
    ASSERT_TRUE(records.is_object()) << "the device keeps the merged records";
    EXPECT_EQ(records["songRecordDatas"]["2"]["Score"][2], 987654);
    EXPECT_EQ(records["songRecordDatas"]["2"]["Perfect_P"][2], 321);
    EXPECT_EQ(records["NewRatingIndex"], 1);
    // Every catalogue song has its entry next to the pulled one.
    EXPECT_TRUE(records["songRecordDatas"].contains("6"));
    EXPECT_EQ(server->Stop(), 0);
}

// The score and rank a play ended with, as the game logs them (-1 when the log holds no play).
struct PlayedScore {
    int score = -1;
    int rank = -1;
};

PlayedScore PlayIn(const std::string& log) {
    static const std::regex line(R"(Play ended: result -?[0-9]+, score ([0-9]+), rank ([0-9]+))");
    std::smatch match;
    if (!std::regex_search(log, match, line))
        return {};
    return {std::stoi(match[1].str()), std::stoi(match[2].str())};
}

TEST_F(SongRecordRunTest, APlayedSongsRecordReachesTheServerAndAnotherDevicePullsItBack) {
    StartServer("server-1.log");
    ASSERT_EQ(RunGame("first-run", BRIM_PLAY_SCRIPT), 0) << Slurp(folder / "first-run.log");
    const std::string log = Slurp(folder / "first-run.log");
    const std::string user = UserIdIn(log);
    ASSERT_FALSE(user.empty()) << log;
    const PlayedScore played = PlayIn(log);
    ASSERT_GT(played.score, 0) << log;
    const std::string shown = "MainUI_Total: result of song 1 difficulty 1: score " +
                              std::to_string(played.score) + ", rank " + std::to_string(played.rank) +
                              ", recorded";
    EXPECT_NE(log.find(shown), std::string::npos) << log;
    EXPECT_EQ(log.find("The song records were not uploaded"), std::string::npos) << log;
    EXPECT_EQ(server->Stop(), 0);

    // The server holds the play's record: its score (whose rank is the one the play ended with) on
    // song 1's first chart.
    nlohmann::json uploaded = UploadedRecords(user);
    ASSERT_TRUE(uploaded.is_object()) << "the server holds a record document for the user";
    nlohmann::json song = uploaded["songRecordDatas"]["1"];
    ASSERT_TRUE(song.is_object() && song["Score"].is_array() && song["PlayTag"].is_array())
        << uploaded.dump();
    EXPECT_EQ(song["Score"][0], played.score);
    EXPECT_EQ(MusicScore::CalRank(song["Score"][0].get<float>()), played.rank);
    EXPECT_GE(song["PlayTag"][0].get<int>(), 0) << "the chart counts as played";
    EXPECT_EQ(DeviceRecords()["songRecordDatas"]["1"], song) << "the server holds what the device keeps";

    // Another device: a data folder of its own, with only the identity service's accounts (which stand
    // in for the hosted service every device reaches), signs in to the same account and pulls the record.
    std::filesystem::create_directories(folder / "second-device" / "brim");
    std::filesystem::copy(folder / "game-data" / "brim" / "Identity",
                          folder / "second-device" / "brim" / "Identity",
                          std::filesystem::copy_options::recursive);
    StartServer("server-2.log");
    ASSERT_EQ(RunGame("second-device", BRIM_SIGN_IN_SCRIPT, "second-device"), 0)
        << Slurp(folder / "second-device.log");
    const std::string second = Slurp(folder / "second-device.log");
    EXPECT_EQ(UserIdIn(second), user) << second;
    EXPECT_NE(second.find("音游紀錄同步完成"), std::string::npos) << second;
    EXPECT_EQ(server->Stop(), 0);
    nlohmann::json pulled = DeviceRecords("second-device");
    ASSERT_TRUE(pulled.is_object()) << "the new device keeps the pulled records";
    EXPECT_EQ(pulled["songRecordDatas"]["1"]["Score"][0], played.score);
    EXPECT_EQ(pulled["songRecordDatas"]["1"]["PlayTag"][0], song["PlayTag"][0]);
}

// Server mode with the network gone once the start-up signed the account in: the title's connectivity
// check fails, so the game reads as offline. A locked chart's start says there is no network, photographed,
// and nothing reaches the server.
TEST_F(SongRecordRunTest, OfflineALockedChartsStartSaysThereIsNoNetworkAndNothingIsSent) {
    StartServer("server-1.log");
    ASSERT_EQ(RunGame("first-run", BRIM_REGISTER_SCRIPT), 0) << Slurp(folder / "first-run.log");
    ASSERT_FALSE(UserIdIn(Slurp(folder / "first-run.log")).empty());
    EXPECT_EQ(server->Stop(), 0);

    // Only the first check of the next start (the start-up's) finds the page.
    auto asked = std::make_shared<std::atomic<int>>(0);
    page = std::make_unique<net_test::LoopbackHttpServer>([asked](const std::string&) {
        return asked->fetch_add(1) == 0 ? net_test::LoopbackHttpServer::Respond(204, "")
                                        : net_test::LoopbackHttpServer::Respond(503, "down");
    });
    std::string script = Slurp(BRIM_OFFLINE_SCRIPT);
    const std::string picture = "offline_locked_chart.png";
    script.replace(script.rfind(picture), picture.size(), (folder / picture).string());
    ASSERT_TRUE(engine::TextFile::WriteText(folder / "offline.script", script));
    StartServer("server-2.log");
    ASSERT_EQ(RunGame("offline", (folder / "offline.script").string()), 0) << Slurp(folder / "offline.log");
    EXPECT_EQ(server->Stop(), 0);
    const std::string log = Slurp(folder / "offline.log");
    EXPECT_NE(log.find("AutoLogin LoginPlatform Email"), std::string::npos) << "signed in while online";
    EXPECT_NE(log.find("Network: not reachable"), std::string::npos) << log;
    EXPECT_TRUE(std::filesystem::exists(folder / picture));
    const std::string served = Slurp(folder / "server-2.log");
    EXPECT_EQ(served.find("BuyChartUnlock"), std::string::npos) << served;
}

}  // namespace
