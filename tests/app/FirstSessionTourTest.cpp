// A new player's first session by script, as a program: from the title and its sign-in through the
// songs, a play and its result, the island selector, the first island with its tutorial, a building's
// sheet, an exploration, the character sheet, the work overview, the missions, the shop's pages, the
// profile's pages and the settings' pages, a screenshot of each. The run must end with 0: no string
// key without its text, no placeholder picture and no layout fault on any screenshot or at the end. The
// same script runs in each of the four languages (the device's language of a first start) and at two
// screen sizes.
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <ostream>
#include <sstream>
#include <string>
#include <vector>

#include "engine/testing/TestFolder.h"
#include "tests/engine/net/LoopbackHttpServer.h"
#include "tests/net/e2e/ChildProcess.h"
#include "tests/net/e2e/RunLogs.h"

namespace {

using net_test::Slurp;

struct Tour {
    const char* name;
    const char* locale;  // the device's language
    const char* screen;
};

std::string NameOf(const ::testing::TestParamInfo<Tour>& info) {
    return info.param.name;
}

void PrintTo(const Tour& tour, std::ostream* out) {
    *out << tour.name;
}

// The screenshots the script takes, in its order.
std::vector<std::string> ShotsOf(const std::string& script) {
    std::vector<std::string> shots;
    std::istringstream lines(script);
    for (std::string line; std::getline(lines, line);) {
        std::istringstream words(line);
        std::vector<std::string> parts;
        for (std::string word; words >> word;)
            parts.push_back(word);
        if (parts.size() >= 2 && parts[0] != "#" && parts[parts.size() - 2] == "screenshot")
            shots.push_back(parts.back());
    }
    return shots;
}

class FirstSessionTourTest : public ::testing::TestWithParam<Tour> {
protected:
    void SetUp() override {
        folder = engine::testing::FreshFolderFor(BRIM_TEST_OUTPUT_DIR, "tour");
        page = std::make_unique<net_test::LoopbackHttpServer>(
            [](const std::string&) { return net_test::LoopbackHttpServer::Respond(204, ""); });
    }

    std::filesystem::path folder;
    std::unique_ptr<net_test::LoopbackHttpServer> page;
};

TEST_P(FirstSessionTourTest, EveryScreenOfAFirstSessionShowsNoRawKeyNoPlaceholderAndNoLayoutFault) {
    const Tour& tour = GetParam();
    // The game runs in the test's folder, where the script's screenshots land.
    net_test::ChildProcess game(
        {"/bin/sh", "-c", "cd \"$0\" && exec \"$@\"", folder.string(), BRIM_GAME_PATH, "--headless",
         "--screen", tour.screen, "--frames", "60000", "--content", BRIM_CONTENT_DIR, "--script",
         BRIM_TOUR_SCRIPT, "--connectivity", page->Url("/generate_204")},
        {{"XDG_DATA_HOME", (folder / "data").string()}, {"LC_ALL", tour.locale}, {"LANG", tour.locale}},
        folder / "run.log");
    const std::optional<int> code = game.WaitFor(std::chrono::minutes(9));
    const int exit = code ? *code : game.Stop();
    const std::string log = Slurp(folder / "run.log");
    ASSERT_EQ(exit, 0) << log.substr(log.size() > 20000 ? log.size() - 20000 : 0);
    const std::vector<std::string> shots = ShotsOf(Slurp(BRIM_TOUR_SCRIPT));
    EXPECT_GT(shots.size(), 30u);
    for (const std::string& shot : shots) {
        const std::filesystem::path file = folder / shot;
        ASSERT_TRUE(std::filesystem::exists(file)) << shot;
        // A screen of one colour compresses to almost nothing.
        EXPECT_GT(std::filesystem::file_size(file), 40000u) << shot;
    }
}

INSTANTIATE_TEST_SUITE_P(LanguagesAndSizes, FirstSessionTourTest,
                         ::testing::Values(Tour{"en_1920x1080", "en_US.UTF-8", "1920x1080"},
                                           Tour{"en_1280x720", "en_US.UTF-8", "1280x720"},
                                           Tour{"zh_TW_1920x1080", "zh_TW.UTF-8", "1920x1080"},
                                           Tour{"zh_TW_1280x720", "zh_TW.UTF-8", "1280x720"},
                                           Tour{"zh_CN_1920x1080", "zh_CN.UTF-8", "1920x1080"},
                                           Tour{"zh_CN_1280x720", "zh_CN.UTF-8", "1280x720"},
                                           Tour{"ja_1920x1080", "ja_JP.UTF-8", "1920x1080"},
                                           Tour{"ja_1280x720", "ja_JP.UTF-8", "1280x720"}),
                         NameOf);

}  // namespace
