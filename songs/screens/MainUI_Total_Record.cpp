// What a finished play leaves behind: the music coins, the challenge verdict, the record and rating,
// the record upload, and the hand-over to the character's work.
#include <algorithm>
#include <memory>
#include <string>
#include <utility>

#include "core/scenes/SceneChangeData.h"
#include "core/sound/SoundManager.h"
#include "data/profile/LocalSaveDataSystem.h"
#include "data/profile/services/ProfileServices.h"
#include "data/save/SaveDataSystem.h"
#include "engine/base/Log.h"
#include "engine/core/GameObject.h"
#include "engine/tasks/Awaitables.h"
#include "engine/tasks/RunOwned.h"
#include "net/api/APIManager.h"
#include "rhythm/MGSysteam.h"
#include "rhythm/MusicScore.h"
#include "screens/widgets/GroupAccountTop.h"
#include "songs/SongData.h"
#include "songs/SongLib.h"
#include "songs/SongRecordManager.h"
#include "songs/screens/MainUI_Total.h"
#include "songs/screens/ResultServices.h"
#include "ui/popup/PopupUIBase.h"

namespace {

bool Online() {
    return ProfileServices::Network().IsReachable() && SaveDataSystem::IsLogged();
}

}  // namespace

// ---- music coins

int MainUI_Total::CalMusicCoinAdd() const {
    MusicScore score = playScore_ ? *playScore_ : MGSysteam::musicScore;
    return MusicScore::CalMusicCoin(score);
}

int MainUI_Total::DailyMusicCoinMax() {
    return SaveDataSystem::Instance().Get_DailyMusicCoinMax();
}

engine::Task<void> MainUI_Total::CollectMusicCoinSet() {
    const int rank = playScore_ ? playScore_->Rank() : 0;
    if (!Online() || rank < 2)
        co_return;
    HaveCollectMusicCoin = true;
    int amount = CalMusicCoinAdd();
    SaveDataSystem& save = SaveDataSystem::Instance();
    const int today = save.Get_DailyMusicCoin();
    if (amount + today > DailyMusicCoinMax())
        amount = DailyMusicCoinMax() - today;
    const int wallet = save.Get_MusicCoin();
    if (wallet + amount > WalletMax)
        amount = WalletMax - wallet;
    if (amount < 1) {
        if (groupAccountTop)
            groupAccountTop->SetMusicPointData(0);
        co_return;
    }
    std::shared_ptr<IPlayerInfoManager> manager = APIManager::GameAPI().PlayerInfoManager;
    if (!manager) {
        engine::Log::Warning("MainUI_Total: no profile manager; no music coins granted");
        HaveCollectMusicCoin = false;
        co_return;
    }
    const ServerAPIResultOf<int> granted = co_await manager->AddDailyMusicCoin(amount, false);
    // The top bar shows what was granted, and nothing when the grant failed.
    if (!granted.IsSuccess) {
        engine::Log::Warning("MainUI_Total: the music-coin grant failed: " + granted.FailMessage);
        GrantedMusicCoin = 0;
        HaveCollectMusicCoin = false;
        if (groupAccountTop)
            groupAccountTop->SetMusicPointData(0);
        co_return;
    }
    GrantedMusicCoin = std::max(0, granted.ResultData);
    if (groupAccountTop)
        groupAccountTop->SetMusicPointData(GrantedMusicCoin);
}

void MainUI_Total::CheckChallenge() {
    const MGSysteam::GameTasksMode mode = MGSysteam::TasksMode;
    if (mode == MGSysteam::GameTasksMode::GameTasks || mode == MGSysteam::GameTasksMode::SPChallenge)
        ChallengeClear = ResultServices::ChallengeVerdict()();
    else
        ChallengeClear = false;
}

// ---- record and rating

engine::Task<void> MainUI_Total::ResultSave() {
    std::shared_ptr<SongData> song = SongLib::NowSongData();
    const int d = MGSysteam::Difficulty;
    MusicScore score = playScore_ ? *playScore_ : MGSysteam::musicScore;
    const int played = static_cast<int>(score.TotolScore());
    const int songId = song ? song->SongID : MGSysteam::SongID;
    if (!song || MGSysteam::AutoPlayUsed()) {
        engine::Log::Message(std::string(ResultLog) + std::to_string(songId) + " difficulty " + std::to_string(d) +
                             ": score " + std::to_string(played) + ", rank " + std::to_string(score.Rank()) +
                             ", not recorded");
        CheckMissionProgressStart();
        co_return;
    }
    const float before = SongRecordManager::NowRating;
    bool improved = song->ResultSave(score, d);
    const float rating = MusicScore::CalRating(score.TotolScore(), song->NowDifficultyValue());
    SongRecordManager::UploadHighestRatingTop(songId, d, rating, played);
    if (groupAccountTop)
        groupAccountTop->SetRatingAdd(SongRecordManager::NowRating - before);
    if (rating > 0.0f)
        improved = true;
    engine::Log::Message(std::string(ResultLog) + std::to_string(songId) + " difficulty " + std::to_string(d) +
                         ": score " + std::to_string(played) + ", rank " + std::to_string(score.Rank()) +
                         (improved ? ", recorded" : ", no better than the record"));
    if (improved) {
        SongRecordManager::SaveSongLibRecord();
        LocalSaveDataSystem::Save();
        co_await UploadSongLibRecord();
        co_await engine::Delay(100);
    }
    if (!isInitUploadAchievement)
        isInitUploadAchievement = true;
    CheckMissionProgressStart();
}

engine::Task<void> MainUI_Total::UploadSongLibRecord() {
    if (!Online())
        co_return;
    if (UploadPanel)
        UploadPanel->SetActive(true);
    engine::ObjRef<engine::ui::Text> text = TextUploadMessage;
    co_await SongRecordManager::UploadSongLibRecord([](bool) {},
                                                    [text](const std::string& progress) {
                                                        if (text)
                                                            text->SetText(progress);
                                                    });
}

// ---- the hand-over to the character's work

void MainUI_Total::CheckMissionProgressStart() {
    engine::RunOwned(Lifetime(), [this] { return RunHandOver(); }).Forget();
}

engine::Task<void> MainUI_Total::RunHandOver() {
    PushUploadDone = 0;
    std::shared_ptr<IResultWorkRules> rules = ResultServices::WorkRules();
    const int mode = rules->MissionMode();
    const MGSysteam::GameTasksMode reason = MGSysteam::TasksMode;
    auto handlerA = [this, rules](bool success) {
        HaveWork = success;
        isMissionFinish = success && rules->IsWorkFinish();
        PushUploadDoneSet(success ? 1 : -2);
    };
    if (mode == 0 && reason == MGSysteam::GameTasksMode::TimePush) {
        WorkPushValue = rules->GetWorkPush();
        // The popup may not exist yet: it is awaited, not skipped.
        PopupUIBase* popup = co_await MissionProgress();
        if (IMissionProgressPopup* progress = AsProgress(popup))
            progress->SetTotalData(WorkPushValue, -1);
        WorkPushValue = co_await rules->WorkPush(handlerA);
    } else if (mode == 0 && reason == MGSysteam::GameTasksMode::SPChallenge) {
        co_await rules->DoSPChallengeResult(ChallengeClear, [this](bool success) {
            engine::RunOwned(Lifetime(), [this, success]() -> engine::Task<void> {
                PopupUIBase* popup = co_await MissionProgress();
                if (IMissionProgressPopup* progress = AsProgress(popup))
                    progress->SetTotalData(0, -1);
                HaveWork = success;
                isMissionFinish = false;
                PushUploadDoneSet(success ? 1 : -2);
            }).Forget();
        });
    } else if (mode == 1 && reason == MGSysteam::GameTasksMode::GameTasks) {
        PopupUIBase* popup = co_await MissionProgress();
        if (IMissionProgressPopup* progress = AsProgress(popup))
            progress->SetTotalData_GameTasks(ChallengeClear, -1);
        WorkPushValue = ChallengeClear ? 1 : 0;
        rules->ProgressPush(SceneChangeData::CharID, ChallengeClear, handlerA);
    } else {
        PushUploadDoneSet(-1);
    }
}

void MainUI_Total::PushUploadDoneSet(int state) {
    PushUploadDone = state;
    engine::Log::Warning("PushUploadDone:" + std::to_string(state));
    CheckMissionProgressEnd();
}

void MainUI_Total::CheckMissionProgressEnd() {
    if (!BaseShowDone || PushUploadDone == 0)
        return;
    if (PushUploadDone != 1) {
        engine::Log::Message("NoMission");
        ToFinish();
        return;
    }
    engine::Log::Message("任務推進演出");
    engine::RunOwned(Lifetime(), [this] { return RunProgressShow(); }).Forget();
}

engine::Task<void> MainUI_Total::RunProgressShow() {
    // The popup is obtained when the screen is made; a hand-over that ends first waits for it.
    PopupUIBase* popup = co_await MissionProgress();
    IMissionProgressPopup* progress = AsProgress(popup);
    if (progress == nullptr) {
        engine::Log::Warning("MainUI_Total: no mission-progress popup; the progress is not shown");
        ToFinish();
        co_return;
    }
    IMissionProgressPopup::Handlers handlers;
    handlers.close = [this] { ToFinish(); };
    handlers.play = [this] { DoHideAction(); };
    handlers.challenge = [this] { DoChallengeGame(); };
    handlers.fastPassFailed = [this] { ForceBackToLobby(true); };
    progress->ShowProgressAction(WorkPushValue, std::move(handlers));
}

void MainUI_Total::ToFinish() {
    if (!isMissionFinish) {
        TotalShowFinish();
        return;
    }
    ResultServices::WorkRules()->DoWorkResult([this](bool success) { ShowRewardPushBack(success); },
                                              ChallengeClear, SceneChangeData::CharID);
}

void MainUI_Total::ShowRewardPushBack(bool success) {
    if (!success)
        PushUploadDone = -2;
    TotalShowFinish();
}

void MainUI_Total::OnButtonWorkInfo() {
    if (!IsShow() || !HaveWork)
        return;
    IMissionProgressPopup* progress = ProgressPopupNow();
    if (progress == nullptr)
        return;
    SoundManager::Instance().PlaySound(eSound::SE_Click1);
    SetStatus(status::wait);
    IMissionProgressPopup::Handlers handlers;
    handlers.close = [this] {
        if (IsWait())
            SetStatus(status::Show);
    };
    handlers.play = [this] { DoHideAction(); };
    handlers.challenge = [this] { DoChallengeGame(); };
    handlers.fastPassFailed = [this] { ForceBackToLobby(true); };
    progress->ShowResults(std::move(handlers));
}
