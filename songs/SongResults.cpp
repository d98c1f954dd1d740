/*
 * Handles the end of a play. ResultSave records the result and rating locally, CollectMusicCoinSet
 * has the server grant coins, and FinishResultSave uploads the records and sends leaderboard and
 * achievement reports. The RecordOutcome from ResultSave tells FinishResultSave whether there is
 * anything to send, and its recordsSent argument skips a second upload. The reports read the
 * totals in SongRecordManager, so UploadLeaderboard, which recomputes them, has to run before the
 * achievement reports.
 */
#include "songs/SongResults.h"

#include <algorithm>
#include <exception>
#include <memory>
#include <utility>

#include "core/settings/PreferenceSystem.h"
#include "data/profile/LocalSaveDataSystem.h"
#include "data/save/SaveDataSystem.h"
#include "engine/base/Log.h"
#include "engine/tasks/Awaitables.h"
#include "engine/tasks/TaskCancelled.h"
#include "rhythm/MGSysteam.h"
#include "rhythm/MusicScore.h"
#include "songs/SongData.h"
#include "songs/SongLib.h"
#include "songs/SongRecordManager.h"
#include "songs/SongServices.h"

int SongResults::CalMusicCoinAdd(MusicScore& musicScore) {
    return MusicScore::CalMusicCoin(musicScore);
}

int SongResults::DailyMusicCoinMax() {
    return SaveDataSystem::Instance().Get_DailyMusicCoinMax();
}

// Applies the daily limit first and the wallet limit second. The result can be 0 or negative when
// a limit is already reached or passed, so the caller must test it before granting.
int SongResults::CappedMusicCoin(MusicScore& musicScore) {
    SaveDataSystem& save = SaveDataSystem::Instance();
    int amount = CalMusicCoinAdd(musicScore);
    const int today = save.Get_DailyMusicCoin();
    // With a daily maximum of 100 and 90 collected today, an amount of 30 becomes 10.
    if (amount + today > DailyMusicCoinMax())
        amount = DailyMusicCoinMax() - today;
    const int wallet = save.Get_MusicCoin();
    if (wallet + amount > WalletCap)
        amount = WalletCap - wallet;
    return amount;
}

engine::Task<SongResults::CoinGrant> SongResults::CollectMusicCoinSet(
    MusicScore musicScore, std::function<void(int)> beforeGrant,
    std::function<void(const std::string&)> progress) {
    CoinGrant grant;
    // An automatic play is not the player's: it is not recorded and earns nothing.
    if (MGSysteam::AutoPlayUsed() || !IsOnlineAndSignedIn() || musicScore.Rank() < 2)
        co_return grant;
    // Set before the amount is known, so it is also true for a play that qualifies but has nothing
    // left to collect under the limits.
    grant.HaveCollectMusicCoin = true;
    grant.Requested = CappedMusicCoin(musicScore);
    // Runs before the server is called and gets the capped amount, with a negative one shown as 0.
    if (beforeGrant)
        beforeGrant(std::max(grant.Requested, 0));
    if (grant.Requested < 1)
        co_return grant;
    std::shared_ptr<IPlayerInfoManager> profile = SongServices::GameApi().PlayerInfoManager;
    if (!profile) {
        engine::Log::Warning("The music coins were not granted: no profile manager");
        co_return grant;
    }
    try {
        // The records go out before the coins. A false result here is only noted and does not stop
        // the grant.
        grant.RecordsSent = co_await UploadSongLibRecord(std::move(progress));
        ServerAPIResultOf<int> added = co_await profile->AddDailyMusicCoin(grant.Requested, false);
        // Granted takes the number the server returns, which may differ from Requested, and stays
        // at its initial value on failure.
        if (added.IsSuccess)
            grant.Granted = std::max(0, added.ResultData);
        else
            engine::Log::Warning("The music coins were not granted (" + std::to_string(added.FailCode) +
                                 ") " + added.FailMessage);
    } catch (const engine::TaskCancelled&) {
        throw;
    } catch (const std::exception& error) {
        // A failure in the coin call keeps the RecordsSent value already stored, so the caller can
        // still tell that the upload was done.
        engine::Log::Warning(std::string("The music coins were not granted: ") + error.what());
    }
    co_return grant;
}

// Outside the two challenge modes this returns false without asking the mission reports.
bool SongResults::CheckChallenge(double score) {
    const MGSysteam::GameTasksMode mode = MGSysteam::TasksMode;
    if (mode != MGSysteam::GameTasksMode::GameTasks && mode != MGSysteam::GameTasksMode::SPChallenge)
        return false;
    return SongServices::MissionReports()->CheckChallengeClear(score);
}

SongResults::RecordOutcome SongResults::ResultSave(MusicScore& musicScore) {
    return ResultSave(MGSysteam::SongID, MGSysteam::Difficulty, musicScore);
}

SongResults::RecordOutcome SongResults::ResultSave(int songId, int difficulty, MusicScore& musicScore) {
    RecordOutcome outcome;
    outcome.RatingBefore = SongRecordManager::NowRating;
    // Both ratings start equal, so a song that is not found shows no rating change.
    outcome.RatingAfter = outcome.RatingBefore;
    const SongLib::SongPtr song = SongLib::Find(songId);
    if (!song) {
        engine::Log::Warning("The result of song " + std::to_string(songId) +
                             " is not recorded: no such song");
        return outcome;
    }
    outcome.Improved = song->ResultSave(musicScore, difficulty);
    const float score = musicScore.TotolScore();
    // Difficulties count from 1 and DifficultyValue from 0, hence the minus 1.
    outcome.ChartRating = MusicScore::CalRating(score, song->DifficultyValue(difficulty - 1));
    SongRecordManager::UploadHighestRatingTop(songId, difficulty, outcome.ChartRating,
                                              static_cast<int>(score));
    // Read after the upload above, which recomputes NowRating when the chart rating is above 0.
    outcome.RatingAfter = SongRecordManager::NowRating;
    // A rated play can enter the recent list without beating any best result. That list is part of
    // the document, so the play must be saved as well.
    if (outcome.ChartRating > 0.0f)
        outcome.Improved = true;
    if (outcome.Improved) {
        SongRecordManager::SaveSongLibRecord();
        LocalSaveDataSystem::Save();
    }
    return outcome;
}

engine::Task<bool> SongResults::UploadSongLibRecord(std::function<void(const std::string&)> progress) {
    if (!IsOnlineAndSignedIn())
        co_return false;
    bool sent = false;
    // The callback writes to a local by reference, which holds because this coroutine stays
    // suspended until the upload has ended.
    co_await SongRecordManager::UploadSongLibRecord([&sent](bool ok) { sent = ok; }, std::move(progress));
    co_return sent;
}

engine::Task<void> SongResults::FinishResultSave(int difficulty, MusicScore musicScore, RecordOutcome outcome,
                                                 std::function<void(const std::string&)> progress,
                                                 bool pushesWork, bool recordsSent) {
    // Without an improvement, pushesWork can still force the upload; recordsSent prevents it in
    // both cases.
    if ((outcome.Improved || pushesWork) && !recordsSent) {
        co_await UploadSongLibRecord(std::move(progress));
        // The wait follows a failed upload too, as the result is not looked at.
        co_await engine::Delay(UploadSettleMs);
    }
    // The first call reports everything reached so far, even without an improvement; later calls
    // report only the play at hand, and only when it improved something.
    if (!isInitUploadAchievement) {
        isInitUploadAchievement = true;
        UploadLeaderboard(difficulty);
        InitUploadAchievement();
    } else if (outcome.Improved) {
        UploadLeaderboard(difficulty);
        UploadAchievement(difficulty, musicScore);
    }
}

void SongResults::UploadLeaderboard(int difficulty) {
    // Comes before the range check, so plays on difficulties 4 and 5 refresh the totals too,
    // although they send no leaderboard score.
    SongRecordManager::SongDataLibStats();
    if (difficulty < 1 || difficulty > 3)
        return;
    std::shared_ptr<IMissionReports> reports = SongServices::MissionReports();
    auto& last = SongRecordManager::TempLeaderboardTotalScore;
    const auto& total = SongRecordManager::TotalScore;
    const size_t d = static_cast<size_t>(difficulty);
    // Only a total above the last one reported is sent: after 2,500,000 a total of 2,600,000 goes
    // out, and the same total again does not. Reset sets the remembered values to 0.
    if (last[d] < total[d]) {
        last[d] = total[d];
        reports->ReportScore_Diff(total[d], difficulty);
    }
    if (last[0] < total[0]) {
        last[0] = total[0];
        reports->ReportScore_Total(total[0]);
    }
}

void SongResults::UploadAchievement(int difficulty, MusicScore& musicScore) {
    std::shared_ptr<IMissionReports> reports = SongServices::MissionReports();
    const int grade = musicScore.IsFullCombo();
    const int rank = musicScore.Rank();
    const bool lowDifficulty = difficulty >= 1 && difficulty <= 3;
    // Index 0 is only a placeholder that keeps d in range; the tests below check lowDifficulty
    // before they use it.
    const size_t d = lowDifficulty ? static_cast<size_t>(difficulty) : 0;
    // Grade 1 reports a full combo for difficulties 1 to 3 only, while grades 2 and 3 report all
    // perfect at any difficulty and no full combo.
    if (grade == 1 && lowDifficulty && SongRecordManager::TotalFullCombo[d] > 0)
        reports->ReportProgress_FullCombo(difficulty);
    else if (grade == 2 || grade == 3)
        reports->ReportProgress_AllPerfect();
    if (rank >= 6 && lowDifficulty && SongRecordManager::TotalS[d] > 0)
        reports->ReportProgress_FinishSong(difficulty);
    if (rank >= 2)
        reports->ReportProgress_PlayedCharts();
}

// Reports from the stored totals and not from one play, so achievements reached earlier are sent
// as well. The totals must be fresh when this runs.
void SongResults::InitUploadAchievement() {
    std::shared_ptr<IMissionReports> reports = SongServices::MissionReports();
    for (int d = 1; d <= 3; ++d)
        if (SongRecordManager::TotalFullCombo[static_cast<size_t>(d)] > 0)
            reports->ReportProgress_FullCombo(d);
    if (SongRecordManager::TotalFullPerfect[0] > 0)
        reports->ReportProgress_AllPerfect();
    for (int d = 1; d <= 3; ++d)
        if (SongRecordManager::TotalS[static_cast<size_t>(d)] > 0)
            reports->ReportProgress_FinishSong(d);
    // Sent without a condition, unlike the report after a single play, which needs rank 2 or
    // above.
    reports->ReportProgress_PlayedCharts();
}

bool SongResults::RequestReview() {
    // Each call counts as one play and is stored at once. A stored 2 becomes 3 and returns true;
    // from then on the count is past 3 and the answer is false.
    const int times = PreferenceSystem::GamePlayTimes() + 1;
    PreferenceSystem::SetGamePlayTimes(times);
    return times == 3;
}
