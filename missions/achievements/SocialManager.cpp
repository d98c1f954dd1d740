/*
 * Translates game results into report keys and hands them to the platform object. Each report
 * first passes Ready, which refuses until Init has run. One-time feats are sent straight as 100
 * percent, while counted ones go through Progress, which takes the target from Social_ATable. The
 * counts come from SongRecordManager's totals and the story keys from the unlocked dialogue list,
 * so those must be up to date before a report is made.
 */
#include "missions/achievements/SocialManager.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <vector>

#include "data/save/SaveDataSystem.h"
#include "data/tables/manager/TableManager.h"
#include "engine/base/Log.h"
#include "missions/achievements/PlayerMissionManager.h"
#include "missions/challenges/MusicChallengeDataLocalManager.h"
#include "songs/SongRecordManager.h"
#include "widgets/MessageManager.h"

namespace {

constexpr std::array<const char*, 3> PlayedCharts{"PlayedCharts_10", "PlayedCharts_20", "PlayedCharts_40"};
constexpr std::array<const char*, 3> DifficultyNames{"Neritic", "Photic", "Bathyal"};
constexpr std::array<int, 5> LevelSteps{1, 5, 10, 20, 30};

// Maps an unlocked dialogue to its story report, or to an empty string when it has none. "M0_2_7"
// gives "StoryClear1_7", while "M0_2_1" and "M0_2_24" fall outside 2 to 23 and give nothing.
std::string StoryKeyOf(const std::string& dialogue) {
    if (dialogue == "M0_2_0")
        return "StoryClear1_0";
    if (dialogue == "M0_0_1")
        return "StoryClear1_1";
    if (dialogue.starts_with("M0_2_")) {
        const std::string number = dialogue.substr(5);
        // Digits only; a number too long for an int is no step.
        int n = 0;
        // Parsing stops at the first character that is no digit, so the end must be compared too:
        // "7a" reads as 7 but leaves the "a" over and is refused.
        const auto [end, error] = std::from_chars(number.data(), number.data() + number.size(), n);
        if (!number.empty() && error == std::errc{} && end == number.data() + number.size() && n >= 2 &&
            n <= 23)
            return "StoryClear1_" + number;
    }
    return {};
}

}  // namespace

SocialManager::SocialManager(std::shared_ptr<ISocialPlatform> platform) : platform_(std::move(platform)) {}

void SocialManager::Init() {
    started_ = true;
    platform_->Authenticate();
}

bool SocialManager::Ready(const char* operation) const {
    if (!started_)
        engine::Log::Message(std::string("SocialManager: ") + operation + " before Init does nothing");
    return started_;
}

std::optional<double> SocialManager::Percent(const std::string& key, int count) {
    const Social_AData* row = TableManager::Social_ATable.GetData(key);
    // A zero target is refused here because the division below could not give a usable percentage.
    if (row == nullptr || row->Target == 0) {
        engine::Log::Warning("SocialManager: \"" + key + "\" has no target; its progress is not reported");
        return std::nullopt;
    }
    // A count of 5 for a target of 20 gives 25.0. The value is not capped, so a count of 30 gives
    // 150.0.
    return static_cast<double>(count) / static_cast<double>(row->Target) * 100.0;
}

void SocialManager::Progress(const std::string& key, int count) {
    if (const std::optional<double> percent = Percent(key, count))
        platform_->ReportProgress(key, *percent);
}

void SocialManager::ReportScore_Total(long long totalScore) {
    if (!Ready("ReportScore_Total"))
        return;
    platform_->ReportScore("TotalScoreRank", totalScore);
}

void SocialManager::ReportScore_Diff(long long totalScore, int difficulty) {
    if (!Ready("ReportScore_Diff"))
        return;
    // Difficulties start at 1 and the names at 0, so 3 picks "Bathyal"; any other difficulty
    // reports nothing.
    if (difficulty >= 1 && difficulty <= 3)
        platform_->ReportScore(DifficultyNames[static_cast<size_t>(difficulty - 1)], totalScore);
}

void SocialManager::ReportProgress_FullCombo(int difficulty) {
    if (!Ready("ReportProgress_FullCombo"))
        return;
    platform_->ReportProgress("FullComboClear", 100.0);
    // The first difficulty has no full-combo key of its own and gets just the general one above.
    if (difficulty == 3)
        platform_->ReportProgress("FullComboClear_Bathyal", 100.0);
    else if (difficulty == 2)
        platform_->ReportProgress("FullComboClear_Photic", 100.0);
}

void SocialManager::ReportProgress_AllPerfect() {
    if (!Ready("ReportProgress_AllPerfect"))
        return;
    platform_->ReportProgress("AllPerfectClear", 100.0);
}

void SocialManager::ReportProgress_PlayedCharts() {
    if (!Ready("ReportProgress_PlayedCharts"))
        return;
    // The same count goes to all three keys; only their targets in the table differ.
    for (const char* key : PlayedCharts)
        Progress(key, SongRecordManager::TotalClear[0]);
}

void SocialManager::ReportProgress_FinishSong(int difficulty) {
    if (!Ready("ReportProgress_FinishSong"))
        return;
    if (difficulty < 1 || difficulty > 3)
        return;
    const std::string name = DifficultyNames[static_cast<size_t>(difficulty - 1)];
    // The name is indexed from 0 but the total by the difficulty itself: difficulty 2 sends
    // TotalS[2] to "PhoticLevelSong_1" up to "PhoticLevelSong_30".
    for (int step : LevelSteps)
        Progress(name + "LevelSong_" + std::to_string(step),
                 SongRecordManager::TotalS[static_cast<size_t>(difficulty)]);
}

void SocialManager::ReportProgress_StoryClear() {
    if (!Ready("ReportProgress_StoryClear"))
        return;
    // A copy, so the entry added below never reaches the saved list.
    std::vector<std::string> unlocked = SaveDataSystem::Instance().Get_PlayerInfoData().DialogueUnlcokList;
    const auto holds = [&unlocked](const char* id) {
        return std::find(unlocked.begin(), unlocked.end(), id) != unlocked.end();
    };
    // Holding any of these three dialogues counts as having passed "M0_2_0", so "StoryClear1_0" is
    // reported even when the save lacks that entry.
    if (!holds("M0_2_0") && (holds("M0_0_1") || holds("M0_2_2") || holds("M0_2_3")))
        unlocked.emplace_back("M0_2_0");
    for (const std::string& dialogue : unlocked) {
        const std::string key = StoryKeyOf(dialogue);
        if (!key.empty())
            platform_->ReportProgress(key, 100.0);
    }
}

void SocialManager::ShowLeaderboardUI() {
    // The order matters: before Init the platform is not asked and the player sees no notice, only
    // the log gets a line.
    if (Ready("ShowLeaderboardUI") && !platform_->ShowLeaderboardUI())
        MessageManager::NoticeMessage(NoGameServicesKey, nullptr);
}

void SocialManager::ShowAchievementsUI() {
    if (Ready("ShowAchievementsUI") && !platform_->ShowAchievementsUI())
        MessageManager::NoticeMessage(NoGameServicesKey, nullptr);
}

void SocialManager::SetProgressSinger() {
    PlayerMissionManager::SetProgressSinger();
}

// The score is ignored; the verdict comes wholly from the challenge manager's own state.
bool SocialManager::CheckChallengeClear(double /*score*/) {
    return MusicChallengeDataLocalManager::CheckChallengeClear();
}
