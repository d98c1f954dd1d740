// The game run as a program: a new e-mail account on a device whose song records open the island mode
// reaches the lobby, whose start plays the first main-story dialogue; a script taps through its pages,
// picks a choice and skips the rest; the island, entered through the lobby's island card, then plays
// its area dialogue of the next step, and the profile's story review replays the first dialogue through
// its pages, a choice and the skip. The save then holds the main progress, each dialogue read once, the
// island's story step moved on once a dialogue and each step's reward given once: the review paid
// nothing.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "engine/testing/TestFolder.h"
#include "tests/engine/net/LoopbackHttpServer.h"
#include "tests/net/e2e/ChildProcess.h"
#include "tests/net/e2e/RunLogs.h"

namespace {

using net_test::kRunLimit;
using net_test::Slurp;

class StoryRunTest : public ::testing::Test {
protected:
    void SetUp() override {
        folder = engine::testing::FreshFolderFor(BRIM_TEST_OUTPUT_DIR, "story-e2e");
        page = std::make_unique<net_test::LoopbackHttpServer>(
            [](const std::string&) { return net_test::LoopbackHttpServer::Respond(204, ""); });
        // A device whose player has already reached a rating of 1: the island mode is open.
        std::filesystem::create_directories(Data());
        nlohmann::json preferences;
        preferences["SongLibRecord"]["string"] = nlohmann::json{{"HighestRating", 1.0}}.dump();
        const std::filesystem::path file = Data() / "Preferences.json";
        std::ofstream(file) << preferences.dump(2);
        ::chmod(file.c_str(), 0600);
    }

    int Run(const std::string& name, const std::string& script) {
        net_test::ChildProcess game(
            {BRIM_GAME_PATH, "--headless", "--frames", "200000", "--content", BRIM_CONTENT_DIR, "--script",
             script, "--connectivity", page->Url("/generate_204")},
            {{"XDG_DATA_HOME", (folder / "game-data").string()}}, folder / (name + ".log"));
        const std::optional<int> code = game.WaitFor(kRunLimit);
        return code ? *code : game.Stop();
    }
    std::filesystem::path Data() const { return folder / "game-data" / "brim"; }
    std::string Log(const std::string& name) const { return Slurp(folder / (name + ".log")); }

    std::filesystem::path folder;
    std::unique_ptr<net_test::LoopbackHttpServer> page;
};

int Occurrences(const nlohmann::json& list, const std::string& value) {
    return static_cast<int>(std::count(list.begin(), list.end(), value));
}

TEST_F(StoryRunTest, TheLobbysFirstMainStoryStepPlaysOnceAdvancesItsStepOnceAndPaysOnce) {
    ASSERT_EQ(Run("lobby", BRIM_STORY_SCRIPT), 0) << Log("lobby");
    const std::string log = Log("lobby");
    EXPECT_NE(log.find("Script: popup PopupUI_Dialogue reached"), std::string::npos);
    EXPECT_EQ(log.find("PopupUI_Dialogue: M0_2_0\n"), log.rfind("PopupUI_Dialogue: M0_2_0\n"))
        << "played once for real";
    EXPECT_NE(log.find("PopupUI_Dialogue: M0_2_0 choice 1"), std::string::npos) << log;
    EXPECT_NE(log.find("PopupUI_Dialogue: M0_2_0 skipped at row"), std::string::npos) << log;
    EXPECT_EQ(net_test::UnfilledSlotsIn(log), std::vector<std::string>{}) << log;
    EXPECT_EQ(log.find("[error]"), std::string::npos) << log;
    const nlohmann::json save = nlohmann::json::parse(Slurp(Data() / "BRIM_Save.json"), nullptr, false);
    ASSERT_TRUE(save.is_object()) << Slurp(Data() / "BRIM_Save.json");
    const nlohmann::json& profile = save["PlayerInfoData"];
    EXPECT_EQ(profile["MainProgress"], 1);
    EXPECT_EQ(Occurrences(profile["DialogueUnlcokList"], "M0_2_0"), 1);
    EXPECT_EQ(Occurrences(profile["DialogueUnlcokList"], "StoryReward_0_1"), 1);
    EXPECT_EQ(save["ItemValueStateDatas"]["100000"]["Cnt"], 1000) << "the first step's money, once";
    EXPECT_EQ(save["ItemValueStateDatas"]["100003"]["Cnt"], 3) << "and its skip tickets";
    // The island's area dialogue: the next step, its gems once; the review after it recorded nothing.
    EXPECT_NE(log.find("PopupUI_Dialogue: M0_1_2\n"), std::string::npos) << log;
    EXPECT_EQ(log.find("IslandDevelopmentHook: island dialogue"), std::string::npos)
        << "played by the island";
    EXPECT_EQ(Occurrences(profile["DialogueUnlcokList"], "M0_1_2"), 1);
    EXPECT_EQ(Occurrences(profile["DialogueUnlcokList"], "StoryReward_0_2"), 1);
    EXPECT_EQ(save["MapValueStateDatas"]["0"]["MainStoryProgress"], 2);
    EXPECT_EQ(save["ItemValueStateDatas"]["100001"]["Cnt"], 50) << "the second step's gems, once";
    EXPECT_NE(log.find("PopupUI_Dialogue: M0_2_0 review\n"), std::string::npos) << log;
    EXPECT_NE(log.find("PopupUI_Dialogue: M0_2_0 choice 1"), log.rfind("PopupUI_Dialogue: M0_2_0 choice 1"))
        << "the review took its choice too";
    EXPECT_NE(log.find("PopupUI_Dialogue: M0_2_0 skipped at row"),
              log.rfind("PopupUI_Dialogue: M0_2_0 skipped at row"))
        << "and its skip";
}

}  // namespace
