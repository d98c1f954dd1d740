// The platform reports by key: the leaderboards by difficulty, the full combos, the played charts and
// the high ranks as percentages of their targets (a target of 0 skipped), the story chapters, the
// platform's screens, nothing before Init, and the desktop form that logs each key once and has no screens.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "account/page/AccountPageServices.h"
#include "account/page/DesktopAccountPageServices.h"
#include "data/save/SaveDataSystem.h"
#include "data/tables/manager/TableManager.h"
#include "engine/core/Clipboard.h"
#include "missions/achievements/SocialManager.h"
#include "missions/achievements/SocialPlatform_Desktop.h"
#include "missions/services/MissionAccountPageServices.h"
#include "songs/SongRecordManager.h"
#include "tests/missions/MissionsFixture.h"

namespace missions_test {
namespace {

// Records every report as "key value".
class RecordingSocialPlatform final : public ISocialPlatform {
public:
    void Authenticate() override { reports.push_back("Authenticate"); }
    void ReportScore(const std::string& key, long long score) override {
        reports.push_back(key + " " + std::to_string(score));
    }
    // std::to_string writes a double with six decimals, which is why the expected lists read
    // "100.000000".
    void ReportProgress(const std::string& key, double percent) override {
        reports.push_back(key + " " + std::to_string(percent));
    }
    bool ShowLeaderboardUI() override {
        reports.push_back("Leaderboards");
        return true;
    }
    bool ShowAchievementsUI() override {
        reports.push_back("Achievements");
        return true;
    }
    std::vector<std::string> reports;
};

class SocialManagerTest : public MissionsFixture {
protected:
    void SetUp() override {
        MissionsFixture::SetUp();
        // The fixture and the manager share this object, so a test can read what the manager sent.
        platform = std::make_shared<RecordingSocialPlatform>();
        social = std::make_unique<SocialManager>(platform);
        for (const auto& [key, target] : std::vector<std::pair<std::string, int>>{
                 {"PlayedCharts_10", 10}, {"PlayedCharts_20", 20}, {"PlayedCharts_40", 0}}) {
            Social_AData row;
            row.Id = key;
            row.Target = target;
            PutRow(TableManager::Social_ATable, key, row);
        }
        social->Init();
        // Init itself reports "Authenticate". Clearing the list here lets the tests compare it
        // whole, starting from empty.
        platform->reports.clear();
    }
    std::shared_ptr<RecordingSocialPlatform> platform;
    std::unique_ptr<SocialManager> social;
};

TEST_F(SocialManagerTest, ScoresAndFullCombosGoToTheirKeys) {
    social->ReportScore_Diff(900, 2);
    // Difficulty 4 leaves no entry in the expected list, so a difficulty without a leaderboard is
    // passed over without a report.
    social->ReportScore_Diff(900, 4);
    social->ReportScore_Total(1800);
    social->ReportProgress_FullCombo(1);
    // Difficulty 3 reports two keys, the general one and its own, while difficulty 1 reports only
    // the general one.
    social->ReportProgress_FullCombo(3);
    EXPECT_EQ(platform->reports,
              (std::vector<std::string>{"Photic 900", "TotalScoreRank 1800", "FullComboClear 100.000000",
                                        "FullComboClear 100.000000", "FullComboClear_Bathyal 100.000000"}));
}

TEST_F(SocialManagerTest, AProgressIsACountOverItsTargetAndATargetOfZeroIsSkipped) {
    // 15 played charts against a target of 10 give 150 per cent, which is passed on without a cap;
    // against 20 they give 75.
    SongRecordManager::TotalClear[0] = 15;
    social->ReportProgress_PlayedCharts();
    EXPECT_EQ(platform->reports,
              (std::vector<std::string>{"PlayedCharts_10 150.000000", "PlayedCharts_20 75.000000"}));
    // A target of 0 cannot be divided by and an unknown key has no target; both come back as an
    // empty optional, not as 0 per cent.
    EXPECT_FALSE(SocialManager::Percent("PlayedCharts_40", 15).has_value());
    EXPECT_FALSE(SocialManager::Percent("NoSuchKey", 15).has_value());
}

TEST_F(SocialManagerTest, TheStoryChaptersIncludeTheFirstWhenALaterOneIsUnlocked) {
    // The last number of "M0_2_3" gives chapter 3, and chapter 0 is reported after it although it
    // is not in the list. "M9_1_1" adds nothing.
    Save().Get_PlayerInfoData().DialogueUnlcokList = {"M0_2_3", "M9_1_1"};
    social->ReportProgress_StoryClear();
    EXPECT_EQ(platform->reports,
              (std::vector<std::string>{"StoryClear1_3 100.000000", "StoryClear1_0 100.000000"}));
}

TEST_F(SocialManagerTest, AStoryStepNumberOutsideTheChaptersIsNoChapter) {
    // From the save or a server reply: a number too long for an int, a sign, letters.
    Save().Get_PlayerInfoData().DialogueUnlcokList = {"M0_2_99999999999999999999", "M0_2_-3", "M0_2_x"};
    // A bare std::stoi would throw here: out_of_range for the long number and invalid_argument for
    // the letter.
    EXPECT_NO_THROW(social->ReportProgress_StoryClear());
    // Only keys built from the bad numbers are ruled out; other reports would pass, and so does an
    // empty list.
    for (const std::string& report : platform->reports)
        EXPECT_FALSE(report.starts_with("StoryClear1_9") || report.starts_with("StoryClear1_-")) << report;
}

TEST_F(SocialManagerTest, BeforeInitNothingIsReportedOrOpened) {
    // This second manager uses the same platform, whose list SetUp has emptied, so a single early
    // report would show.
    SocialManager fresh(platform);
    SongRecordManager::TotalClear[0] = 15;
    fresh.ReportScore_Total(10);
    fresh.ReportScore_Diff(10, 1);
    fresh.ReportProgress_FullCombo(2);
    fresh.ReportProgress_AllPerfect();
    fresh.ReportProgress_PlayedCharts();
    fresh.ReportProgress_FinishSong(1);
    fresh.ReportProgress_StoryClear();
    fresh.ShowLeaderboardUI();
    fresh.ShowAchievementsUI();
    EXPECT_TRUE(platform->reports.empty());
    EXPECT_TRUE(Log().Contains(engine::LogLevel::Message, "ShowLeaderboardUI before Init does nothing"));
    // The calls made before Init are not kept for later: after it the list holds only the sign-in
    // and the new score.
    fresh.Init();
    fresh.ReportScore_Total(10);
    EXPECT_EQ(platform->reports, (std::vector<std::string>{"Authenticate", "TotalScoreRank 10"}));
}

TEST_F(SocialManagerTest, TheAccountPageOpensThePlatformsScreensAndLeavesTheRestToWhatServedBefore) {
    EXPECT_NE(dynamic_cast<MissionAccountPageServices*>(&AccountPageServices::Current()), nullptr)
        << "registered with the missions";
    // The page takes over the fixture's manager, so social is null from here on. The services held
    // so far are passed in to answer what the page does not handle itself, such as the clipboard
    // below.
    MissionAccountPageServices page(AccountPageServices::Held(),
                                    std::shared_ptr<SocialManager>(std::move(social)));
    page.ShowLeaderboardUI();
    page.ShowAchievementsUI();
    EXPECT_EQ(platform->reports, (std::vector<std::string>{"Leaderboards", "Achievements"}));
    EXPECT_TRUE(page.SetClipboardText("user-7"));
    EXPECT_EQ(engine::Clipboard::Text(), "user-7") << "on the device's clipboard";

    SocialPlatform_Desktop desktop;
    EXPECT_FALSE(desktop.ShowLeaderboardUI()) << "no platform screen: the player is told instead";
    EXPECT_FALSE(desktop.ShowAchievementsUI());
    EXPECT_TRUE(Log().Contains(engine::LogLevel::Message, "the desktop has no leaderboard screen"));
}

TEST_F(SocialManagerTest, TheDesktopLogsEachKeyOnce) {
    SocialPlatform_Desktop desktop;
    desktop.ReportScore("Photic", 1);
    // The value differs but the key is the same, so this second report must add no log line.
    desktop.ReportScore("Photic", 2);
    desktop.ReportProgress("AllPerfectClear", 100.0);
    size_t photic = 0;
    size_t perfect = 0;
    for (const engine::LogEntry& entry : Log().Entries()) {
        // The quoted key is searched for inside the text, so the rest of the line may change
        // without breaking the count.
        photic += entry.text.find("\"Photic\" is not reported") != std::string::npos ? 1 : 0;
        perfect += entry.text.find("\"AllPerfectClear\" is not reported") != std::string::npos ? 1 : 0;
    }
    EXPECT_EQ(photic, 1u);
    EXPECT_EQ(perfect, 1u);
}

}  // namespace
}  // namespace missions_test
