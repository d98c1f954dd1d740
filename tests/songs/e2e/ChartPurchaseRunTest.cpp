// The game in local mode, run as a program, buys a chart: a first run signs in as a guest (online, the
// connectivity check answered by a loopback page); the player then holds music coins in the save, and a
// second run signs in again by itself, buys a chart on the song selection and shows its unlock popup.
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <vector>

#include "engine/storage/TextFile.h"
#include "engine/testing/TestFolder.h"
#include "tests/engine/net/LoopbackHttpServer.h"
#include "tests/net/e2e/ChildProcess.h"
#include "tests/net/e2e/RunLogs.h"

namespace {

using net_test::LoopbackHttpServer;
using net_test::Slurp;

class ChartPurchaseRunTest : public ::testing::Test {
protected:
    void SetUp() override {
        folder = engine::testing::FreshFolderFor(BRIM_TEST_OUTPUT_DIR, "songs-purchase");
        page = std::make_unique<LoopbackHttpServer>(
            [](const std::string&) { return LoopbackHttpServer::Respond(204, ""); });
    }

    // One headless run of the game in local mode, online; its exit code.
    int RunGame(const std::string& name, const std::string& script) {
        net_test::ChildProcess game(
            {BRIM_GAME_PATH, "--headless", "--frames", "20000", "--content", BRIM_CONTENT_DIR, "--script",
             script, "--connectivity", page->Url("/generate_204")},
            {{"XDG_DATA_HOME", (folder / "game-data").string()}}, folder / (name + ".log"));
        const std::optional<int> code = game.WaitFor(net_test::kRunLimit);
        return code ? *code : game.Stop();
    }

    std::filesystem::path folder;
    std::unique_ptr<LoopbackHttpServer> page;
};

TEST_F(ChartPurchaseRunTest, ABoughtChartShowsItsUnlockPopup) {
    ASSERT_EQ(RunGame("guest", BRIM_GUEST_SCRIPT), 0) << Slurp(folder / "guest.log");
    // The player has earned music coins since (item 100004).
    const std::filesystem::path save = folder / "game-data" / "brim" / "BRIM_Save.json";
    nlohmann::json document = nlohmann::json::parse(Slurp(save), nullptr, false);
    ASSERT_TRUE(document.is_object()) << Slurp(save);
    document["ItemValueStateDatas"]["100004"] = {{"ID", 100004}, {"Cnt", 200}};
    ASSERT_TRUE(engine::TextFile::WriteText(save, document.dump(2)));

    ASSERT_EQ(RunGame("purchase", BRIM_BUY_CHART_SCRIPT), 0) << Slurp(folder / "purchase.log");
    const std::string log = Slurp(folder / "purchase.log");
    EXPECT_NE(log.find("Script: popup PopupUI_RewardSong reached"), std::string::npos);
    EXPECT_EQ(net_test::UnfilledSlotsIn(log), std::vector<std::string>{}) << log;
    EXPECT_EQ(log.find("[error]"), std::string::npos) << log;
}

}  // namespace
