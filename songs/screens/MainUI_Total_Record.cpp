// What a finished play leaves behind: the music coins, the challenge verdict, the record and rating,
// the record upload, and the hand-over to the character's work.
#include <algorithm>
#include <memory>
#include <string>
#include <utility>

#include "core/scenes/SceneChangeData.h"
#include "core/sound/SoundManager.h"
#include "data/profile/LocalSaveDataSystem.h"
#include "data/save/SaveDataSystem.h"
#include "engine/base/Log.h"
#include "engine/core/GameObject.h"
#include "engine/tasks/Awaitables.h"
#include "engine/tasks/RunOwned.h"
#include "rhythm/MGSysteam.h"
#include "rhythm/MusicScore.h"
#include "songs/SongData.h"
#include "songs/SongHandOver.h"
#include "songs/SongLib.h"
#include "songs/SongRecordManager.h"
#include "songs/SongResults.h"
#include "songs/screens/MainUI_Total.h"
#include "songs/screens/ResultServices.h"
#include "ui/popup/PopupUIBase.h"
#include "widgets/screen/GroupAccountTop.h"

// ---- music coins

int MainUI_Total::CalMusicCoinAdd() const {
    // The screen's own playScore_ comes first and the shared MGSysteam::musicScore is only the
    // fallback. The coin, challenge and record methods below choose the same way, so they all
    // judge the same play.
    MusicScore score = playScore_ ? *playScore_ : MGSysteam::musicScore;
    return SongResults::CalMusicCoinAdd(score);
}

int MainUI_Total::DailyMusicCoinMax() {
    return SongResults::DailyMusicCoinMax();
}

engine::Task<void> MainUI_Total::CollectMusicCoinSet() {
    MusicScore score = playScore_ ? *playScore_ : MGSysteam::musicScore;
    // The top bar takes the amount and the counters before the grant raises them, so its coin
    // animation counts from the wallet before the play.
    engine::ObjRef<GroupAccountTop> top = groupAccountTop;
    // The progress callbacks capture these references by value instead of the screen, and test
    // them on each call, because a widget can be gone by the time the awaited grant reports back.
    engine::ObjRef<engine::ui::Text> text = TextUploadMessage;
    const SongResults::CoinGrant grant = co_await SongResults::CollectMusicCoinSet(
        score,
        [top](int amount) {
            if (top)
                top->SetMusicPointData(amount);
        },
        [text](const std::string& progress) {
            if (text)
                text->SetText(progress);
        });
    // ResultSave passes this on to FinishResultSave. RecordPlay resets it to false, so RecordPlay
    // has to run before this point or the answer is lost.
    recordsSent_ = grant.RecordsSent;
    HaveCollectMusicCoin = grant.HaveCollectMusicCoin;
    if (!grant.HaveCollectMusicCoin)
        co_return;
    // It shows what the grant added, and nothing when it failed or nothing was asked for.
    GrantedMusicCoin = grant.Granted.value_or(0);
    // A request without a granted amount counts as not collected. With Requested 30 and Granted
    // empty, GrantedMusicCoin is 0 and the flag drops back to false; with Requested 0 the flag
    // stays true.
    if (grant.Requested >= 1 && !grant.Granted)
        HaveCollectMusicCoin = false;
    if (groupAccountTop)
        groupAccountTop->MusicPointAdd = GrantedMusicCoin;
}

void MainUI_Total::CheckChallenge() {
    // An automatic play clears no task's condition.
    if (MGSysteam::AutoPlayUsed()) {
        ChallengeClear = false;
        return;
    }
    const double score = playScore_ ? playScore_->TotolScore() : MGSysteam::musicScore->TotolScore();
    // The verdict is kept in ChallengeClear, which the hand-over and DoWorkResult read later, so
    // it must be settled before ResultSave starts the hand-over.
    ChallengeClear = SongResults::CheckChallenge(score);
}

// ---- record and rating

void MainUI_Total::RecordPlay() {
    // Both fields are cleared before the automatic-play exit, so such a play leaves an empty
    // outcome and not that of an earlier one.
    recorded_ = SongResults::RecordOutcome{};
    recordsSent_ = false;
    if (MGSysteam::AutoPlayUsed())
        return;
    MusicScore score = playScore_ ? *playScore_ : MGSysteam::musicScore;
    recorded_ = SongResults::ResultSave(score);
    if (groupAccountTop)
        groupAccountTop->SetRatingAdd(recorded_.RatingAdd());
    // The panel opens only when there is something to send and someone to send it for: a better
    // record, and a player online and signed in.
    if (recorded_.Improved && SongResults::IsOnlineAndSignedIn() && UploadPanel)
        UploadPanel->SetActive(true);
}

engine::Task<void> MainUI_Total::ResultSave() {
    // Difficulty and score are copied before the first await, so the log line and the upload
    // describe this play even if the shared state changes meanwhile.
    const int d = MGSysteam::Difficulty;
    MusicScore score = playScore_ ? *playScore_ : MGSysteam::musicScore;
    // The cast cuts the fraction off, so 9876.8 is logged as 9876. Only the log uses this value;
    // FinishResultSave gets the full score.
    const int played = static_cast<int>(score.TotolScore());
    const std::string line = std::string(ResultLog) + std::to_string(MGSysteam::SongID) + " difficulty " +
                             std::to_string(d) + ": score " + std::to_string(played) + ", rank " +
                             std::to_string(score.Rank());
    // An automatic play skips the record but still starts the hand-over, as both ways out of this
    // method must.
    if (AutomaticPlay) {
        engine::Log::Message(line + ", automatic play, not recorded");
        CheckMissionProgressStart();
        co_return;
    }
    // The comparison with the record was made in RecordPlay, which has to come first; here its
    // outcome is only logged and passed on.
    const SongResults::RecordOutcome outcome = recorded_;
    engine::Log::Message(line + (outcome.Improved ? ", recorded" : ", no better than the record"));
    engine::ObjRef<engine::ui::Text> text = TextUploadMessage;
    co_await SongResults::FinishResultSave(
        d, score, outcome,
        [text](const std::string& progress) {
            if (text)
                text->SetText(progress);
        },
        SongHandOver::HandsOverToWork(ResultServices::WorkRules()), recordsSent_);
    // Started after the awaited save, so the hand-over does not overtake the record upload.
    CheckMissionProgressStart();
}

engine::Task<void> MainUI_Total::UploadSongLibRecord() {
    if (!SongResults::IsOnlineAndSignedIn())
        co_return;
    if (UploadPanel)
        UploadPanel->SetActive(true);
    engine::ObjRef<engine::ui::Text> text = TextUploadMessage;
    co_await SongResults::UploadSongLibRecord([text](const std::string& progress) {
        if (text)
            text->SetText(progress);
    });
}

// ---- the hand-over to the character's work

void MainUI_Total::CheckMissionProgressStart() {
    // The task uses the screen through `this`, so it is tied to the screen's Lifetime(). Forget
    // lets the caller go on without waiting for it.
    engine::RunOwned(Lifetime(), [this] { return RunHandOver(); }).Forget();
}

engine::Task<void> MainUI_Total::RunHandOver() {
    // Set before the first await, so the state reads as under way until the outcome replaces it
    // below.
    PushUploadDone = SongHandOver::Running;
    // The popup may not exist yet: it is awaited, not skipped.
    SongHandOver::Preparation prepare;
    prepare.SetTotalData = [this](int seconds) -> engine::Task<void> {
        PopupUIBase* popup = co_await MissionProgress();
        if (IMissionProgressPopup* progress = AsProgress(popup))
            progress->SetTotalData(seconds, -1);
    };
    prepare.SetTotalData_GameTasks = [this](bool isClear) -> engine::Task<void> {
        PopupUIBase* popup = co_await MissionProgress();
        if (IMissionProgressPopup* progress = AsProgress(popup))
            progress->SetTotalData_GameTasks(isClear, -1);
    };
    const SongHandOver::Outcome outcome = co_await SongHandOver::CheckMissionProgressStart(
        ChallengeClear, std::move(prepare), ResultServices::WorkRules());
    // The whole outcome is stored before CheckMissionProgressEnd, because that call and the steps
    // after it read PushUploadDone, WorkPushValue and isMissionFinish.
    HaveWork = outcome.HaveWork;
    isMissionFinish = outcome.isMissionFinish;
    WorkPushValue = outcome.WorkPushValue;
    PushUploadDone = outcome.PushUploadDone;
    CheckMissionProgressEnd();
}

void MainUI_Total::CheckMissionProgressEnd() {
    // Two things must be over before the screen goes on: the base show and the hand-over. While
    // either is pending the call does nothing, so it has to be repeated when the later one ends.
    if (!BaseShowDone || PushUploadDone == 0)
        return;
    // Only 1 leads to the progress animation. Other non-zero values go straight to ToFinish.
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
        // Normally the popup's close handler calls ToFinish. Without a popup nobody would, and the
        // result screen would never finish.
        ToFinish();
        co_return;
    }
    IMissionProgressPopup::Handlers handlers;
    // Closing carries on with this screen's finish, while the other three handlers hand control to
    // the replay, challenge or lobby paths.
    handlers.close = [this] { ToFinish(); };
    handlers.play = [this] { DoHideAction(); };
    handlers.challenge = [this] { DoChallengeGame(); };
    handlers.fastPassFailed = [this] { ForceBackToLobby(true); };
    progress->ShowProgressAction(WorkPushValue, std::move(handlers));
}

void MainUI_Total::ToFinish() {
    // Both branches end in TotalShowFinish. A finished mission first goes through DoWorkResult,
    // whose callback ShowRewardPushBack makes that call.
    if (!isMissionFinish) {
        TotalShowFinish();
        return;
    }
    ResultServices::WorkRules()->DoWorkResult([this](bool success) { ShowRewardPushBack(success); },
                                              ChallengeClear, SceneChangeData::CharID);
}

void MainUI_Total::ShowRewardPushBack(bool success) {
    // A failed work result is kept as -2, and the screen still finishes so the player is not held
    // here.
    if (!success)
        PushUploadDone = -2;
    TotalShowFinish();
}

void MainUI_Total::OnButtonWorkInfo() {
    if (!IsShow() || !HaveWork)
        return;
    IMissionProgressPopup* progress = ProgressPopupNow();
    // Takes the popup only if it is there now, without awaiting it. This test stands before the
    // change to wait, since no close handler would undo that status without a popup.
    if (progress == nullptr)
        return;
    SoundManager::Instance().PlaySound(eSound::SE_Click1);
    SetStatus(status::wait);
    IMissionProgressPopup::Handlers handlers;
    handlers.close = [this] {
        // Only a screen still in wait goes back to Show, so a status set by another path while the
        // popup was open is not overwritten.
        if (IsWait())
            SetStatus(status::Show);
    };
    handlers.play = [this] { DoHideAction(); };
    handlers.challenge = [this] { DoChallengeGame(); };
    handlers.fastPassFailed = [this] { ForceBackToLobby(true); };
    progress->ShowResults(std::move(handlers));
}
