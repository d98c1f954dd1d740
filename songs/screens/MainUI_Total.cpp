/*
 * Runs the result screen from the first fade to the change of scene. show_Action starts
 * RunPresentation, which copies the score, resets the fields and texts, and waits for ShowSet to
 * record and reward the play before the figures count up. TotalShowFinish then reveals the exits
 * and, half a second later, sets the Show status that the click handlers test. The next, retry,
 * map and lobby exits meet in RunExit, which puts the status back to wait, fades out, resets
 * MGSysteam and changes the scene. The long steps are coroutines tied to the screen's lifetime, so
 * their callers return at once.
 */
#include "songs/screens/MainUI_Total.h"

#include <algorithm>
#include <cmath>
#include <exception>
#include <utility>

#include "core/assets/AtlasStation.h"
#include "core/localization/LocalizationManager.h"
#include "core/presentation/SceneBgObj.h"
#include "core/presentation/TouchPanel.h"
#include "core/scenes/BRIMSceneManager.h"
#include "core/settings/PreferenceSystem.h"
#include "core/sound/ComBGMPlayer.h"
#include "core/sound/SoundManager.h"
#include "data/profile/LocalSaveDataSystem.h"
#include "engine/base/Log.h"
#include "engine/base/Platform.h"
#include "engine/core/GameObject.h"
#include "engine/tasks/Awaitables.h"
#include "engine/tasks/RunOwned.h"
#include "engine/tween/Tween.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/UiTweens.h"
#include "rhythm/MGSysteam.h"
#include "rhythm/MusicScore.h"
#include "songs/SongData.h"
#include "songs/SongLib.h"
#include "songs/SongRecordManager.h"
#include "songs/SongResults.h"
#include "songs/SongServices.h"
#include "songs/screens/PlayMark.h"
#include "songs/screens/ResultServices.h"
#include "songs/screens/ScoreLabels.h"
#include "songs/screens/SongDifficultyBadge.h"
#include "songs/screens/SongScreenArt.h"
#include "ui/analytics/AnalyticsManager.h"
#include "ui/app/AppStateManager.h"
#include "ui/flow/StorePageSetting.h"
#include "ui/popup/PopupUIBase.h"
#include "ui/review/ReviewPromptController.h"
#include "ui/station/UIStation.h"
#include "widgets/screen/GroupAccountTop.h"
#include "widgets/screen/services/ScreenWidgetServices.h"

namespace {

const engine::Color BlurTint{1.0f, 1.0f, 1.0f, 1.0f};

std::string Ui(const char* key) {
    return LocalizationManager::GetTranslation(LocalizationTable::UI, key);
}

void Sound(eSound sound) {
    SoundManager::Instance().PlaySound(sound);
}

}  // namespace

std::string MainUI_Total::PerfectText(int count) {
    return ScoreLabels::PerfectPlus(count);
}

void MainUI_Total::Awake() {
    // A button the template leaves out is skipped. The connection is bound to Lifetime() because
    // the handler captures this and must not be called after the screen is gone.
    auto wire = [this](const engine::ObjRef<engine::ui::Button>& button, void (MainUI_Total::*click)()) {
        if (button)
            button->OnClick().Connect([this, click] { (this->*click)(); }, Lifetime());
    };
    wire(ButtonNext, &MainUI_Total::DoNext);
    wire(ButtonRetry, &MainUI_Total::DoRetry);
    wire(ButtonMap, &MainUI_Total::DoMap);
    wire(ButtonWorkInfo, &MainUI_Total::OnButtonWorkInfo);
}

engine::Task<void> MainUI_Total::Init(UIStation& station) {
    co_await MainUIBase::Init(station);
}

void MainUI_Total::InitSet() {
    SongRecordManager::initialization();
    if (groupAccountTop) {
        groupAccountTop->onMusicPointTipEvent = [this] { onMusicPointTipEvent(); };
        groupAccountTop->onCollectionResetEvent = [this] { onCollectionResetEvent(); };
        groupAccountTop->GetGameObject().SetActive(false);
    }
    // The popups load in the background, so InitSet returns before they exist. Code that needs the
    // progress popup awaits MissionProgress() or copes with null from ProgressPopupNow().
    engine::RunOwned(Lifetime(), [this] { return InitUI(); }).Forget();
}

// Obtains the two popups one after the other, each only if its template is registered. The
// challenge popup is just called up here, while the progress popup is kept. Without a station or a
// template the result is null, and it is still published so that waiters are released.
engine::Task<void> MainUI_Total::InitUI() {
    UIStation* station = Station();
    if (station != nullptr && UIStation::HasPopupTemplate(MusicChallengePopup))
        co_await station->CallPopup(MusicChallengePopup);
    PopupUIBase* progress = nullptr;
    if (station != nullptr && UIStation::HasPopupTemplate(MissionProgressPopup))
        progress = co_await station->CallPopup(MissionProgressPopup);
    // The reference and the flag are set before the completion source fires, so a waiter that
    // resumes from it already finds both in their final state.
    missionProgress_ = progress;
    popupsObtained_ = true;
    missionProgressReady_.SetResult(progress);
}

// A caller that comes before InitUI has ended waits on the completion source; a later one gets the
// stored reference at once. Null is a valid answer in both cases.
engine::Task<PopupUIBase*> MainUI_Total::MissionProgress() {
    if (!popupsObtained_)
        co_return co_await missionProgressReady_.Task();
    co_return missionProgress_.Get();
}

// The cast gives null both for a null popup and for one that does not implement the interface, so
// callers have a single case to test.
IMissionProgressPopup* MainUI_Total::AsProgress(PopupUIBase* popup) const {
    return dynamic_cast<IMissionProgressPopup*>(popup);
}

IMissionProgressPopup* MainUI_Total::ProgressPopupNow() const {
    return AsProgress(missionProgress_.Get());
}

// ---- the presentation

void MainUI_Total::show_Action() {
    engine::RunOwned(Lifetime(), [this] { return RunPresentation(); }).Forget();
}

// Puts the screen back to its state before a play, since one instance can be shown again. It has
// to run before ShowSet: the best score and Perfect+ count are read here, and RecordPlay would
// already have merged this play into them, so no play could then beat its own record.
void MainUI_Total::InfoReset() {
    TouchPanel::Instance().SetShow(true, true);
    BaseShowDone = false;
    PushUploadDone = 0;
    HaveCollectMusicCoin = false;
    HaveWork = false;
    WorkPushValue = 0;
    isMissionFinish = false;
    GrantedMusicCoin = 0;
    AutomaticPlay = MGSysteam::AutoPlayUsed();
    // The top bar shows this play's rating change only: none until the record says what it is.
    if (groupAccountTop)
        groupAccountTop->SetRatingAdd(0.0f);
    TempHighScore = 0;
    TempHighPerfect = 0;
    // Difficulty counts from 1 and the record arrays from 0: difficulty 1 reads slot 0. Without a
    // song, or with a difficulty outside 1 to ChartCount, both bests stay 0.
    const int d = MGSysteam::Difficulty;
    if (std::shared_ptr<SongData> song = SongLib::NowSongData();
        song && d >= 1 && d <= SongData::ChartCount) {
        TempHighScore = song->songRecord.Score()[static_cast<size_t>(d - 1)];
        TempHighPerfect = song->songRecord.Perfect_P()[static_cast<size_t>(d - 1)];
    }
    for (auto& text : TextHitTimes)
        if (text)
            text->SetText("0");
    if (TextScore)
        TextScore->SetText("0");
    if (TextPerfect)
        TextPerfect->SetText(PerfectText(0));
    if (TextHighScore)
        TextHighScore->SetText(ScoreLabels::Score(TempHighScore));
    if (TextHighPerfect)
        TextHighPerfect->SetText(PerfectText(TempHighPerfect));
    auto hide = [](engine::GameObject* object) {
        if (object != nullptr)
            object->SetActive(false);
    };
    hide(ImageRank ? &ImageRank->GetGameObject() : nullptr);
    hide(ButtonNext ? &ButtonNext->GetGameObject() : nullptr);
    hide(ButtonRetry ? &ButtonRetry->GetGameObject() : nullptr);
    hide(ButtonMap ? &ButtonMap->GetGameObject() : nullptr);
    hide(ImageAPMark ? &ImageAPMark->GetGameObject() : nullptr);
    hide(ImageNewRecord.Get());
    hide(groupAccountTop ? &groupAccountTop->GetGameObject() : nullptr);
    hide(ButtonWorkInfo ? &ButtonWorkInfo->GetGameObject() : nullptr);
    hide(UploadPanel.Get());
    hide(TextScorePus ? &TextScorePus->GetGameObject() : nullptr);
    hide(TextPerfectPus ? &TextPerfectPus->GetGameObject() : nullptr);
    hide(ScoreEffect.Get());
    hide(TextNotRecorded ? &TextNotRecorded->GetGameObject() : nullptr);
    // An all-Perfect+ play hides the plain figures in ShowAPPus, so a later showing has to switch
    // them on again.
    for (engine::ui::Text* plain : {TextScore.Get(), TextPerfect.Get()})
        if (plain != nullptr)
            plain->GetGameObject().SetActive(true);
}

// Counts a text from 0 up to the given value. The callback holds an ObjRef and tests it on each
// step, and the tween is tied to the text's own lifetime, so a text destroyed halfway is not
// written to.
void MainUI_Total::CountUp(engine::ui::Text* text, int to, float seconds, bool perfectFormat) {
    if (text == nullptr)
        return;
    engine::ObjRef<engine::ui::Text> target = text;
    engine::Tween::Count(
        0, to, seconds,
        [target, perfectFormat](int value) {
            if (target)
                target->SetText(perfectFormat ? PerfectText(value) : ScoreLabels::Score(value));
        })
        .SetEase(engine::Ease::OutSine)
        .SetTarget(text, text->GetGameObject().Lifetime());
}

engine::Task<void> MainUI_Total::RunPresentation() {
    presenting_ = true;
    // The screen works on its own copy of the score, because RunExit resets MGSysteam while the
    // screen is still there.
    playScore_ = std::make_shared<MusicScore>(MGSysteam::musicScore);
    InfoReset();
    SetStatus(status::wait);
    if (engine::ui::CanvasGroup* root = Root()) {
        // A fade left over from an earlier showing would go on writing the alpha, so it is killed
        // before the alpha drops to 0 and the new fade starts.
        engine::Tweens::Kill(root);
        root->SetAlpha(0.0f);
        engine::ui::UiTweens::FadeTo(*root, 1.0f, 0.5f);
    }
    SceneBgObj& background = SceneBgObj::Instance();
    background.GetGameObject().SetActive(true);
    background.BGCoverIn(0.5f);
    background.BGCoverGridIn(0.5f);
    ComBGMPlayer::Instance().PlayResultBGM();
    // The counting waits here until the play is recorded and the coin step is done, since the coin
    // animation further down depends on HaveCollectMusicCoin. Saving the result runs on its own
    // and is not waited for.
    co_await ShowSet();

    MusicScore& score = *playScore_;
    co_await engine::Delay(500);
    background.BlurTo(SceneBgObj::BlurStrength, 1.0f, BlurTint);
    co_await engine::Delay(500);

    // Perfect+ hits are added to the Perfect row: 300 Perfect+ and 20 Perfect show as 320. The
    // order is that of HitCount and of the template's rows.
    const int counts[5] = {score.Perfect_P + score.Perfect, score.Great, score.Good, score.Miss,
                           score.MaxCombo};
    // The rows start 100 ms apart, so the fifth begins at 400 ms; no pause follows it, and the
    // score starts together with it.
    for (int i = 0; i < 5; ++i) {
        CountUp(TextHitTimes[static_cast<size_t>(i)].Get(), counts[i], Timer, false);
        if (i < 4)
            co_await engine::Delay(100);
    }
    const float total = score.TotolScore();
    // A zero needs no tween, as InfoReset has already written it. The others run for 0.9 s, three
    // times as long as a hit count.
    if (score.Perfect_P > 0)
        CountUp(TextPerfect.Get(), score.Perfect_P, Timer * 3.0f, true);
    if (total > 0.0f)
        CountUp(TextScore.Get(), static_cast<int>(total), Timer * 3.0f, false);
    // With Timer at 0.3 the two waits are 60 and 30 ms, so the marks begin to appear while the
    // score is still counting.
    co_await engine::Delay(static_cast<int>(Timer * 200.0f));
    co_await engine::Delay(static_cast<int>(Timer * 100.0f));

    // A play that automatic play judged shows no mark of a record (new record, play mark, rank): it says
    // it is not recorded instead.
    const int played = static_cast<int>(total);
    // An equal score is a record only with more Perfect+ hits. Against a best of 990000 with 800,
    // a play of 990000 with 801 counts and one with 800 does not. The score is cut to a whole
    // number first, as the stored best is one.
    const bool newRecord =
        played > TempHighScore || (played == TempHighScore && score.Perfect_P > TempHighPerfect);
    if (ImageNewRecord)
        ImageNewRecord->SetActive(newRecord && !AutomaticPlay);
    const int grade = score.IsFullCombo();
    const int rank = score.Rank();
    if (ImageAPMark && !AutomaticPlay) {
        SongScreenArt::Put(*ImageAPMark, SongScreenArt::Mark(PlayMark::ForPlay(grade, rank)));
        ImageAPMark->GetGameObject().SetActive(true);
    }
    co_await engine::Delay(200);
    if (ImageRank && !AutomaticPlay) {
        // The rank is held within 1 to 8 before the picture is chosen: 0 would take picture 1 and
        // 9 picture 8.
        SongScreenArt::Put(*ImageRank, SongScreenArt::Rank(std::clamp(rank, 1, 8)));
        ImageRank->GetGameObject().SetActive(true);
    }
    if (TextNotRecorded && AutomaticPlay)
        TextNotRecorded->GetGameObject().SetActive(true);
    if (groupAccountTop)
        groupAccountTop->ShowRatingAddAction();
    co_await engine::Delay(500);
    ShowAPPus();
    if (HaveCollectMusicCoin) {
        if (groupAccountTop)
            groupAccountTop->ShowMusicPointAction();
        co_await engine::Delay(800);
    }
    co_await engine::Delay(500);
    // The flag goes up before the call, so CheckMissionProgressEnd already finds the presentation
    // marked as done.
    BaseShowDone = true;
    CheckMissionProgressEnd();
}

// Fills in the song's details, then settles the play in a fixed order: record, coins, challenge,
// save. Without a current song the titles, album and analytics are skipped, but the settling steps
// still run.
engine::Task<void> MainUI_Total::ShowSet() {
    std::shared_ptr<SongData> song = SongLib::NowSongData();
    const int d = MGSysteam::Difficulty;
    if (song) {
        if (TextSongName)
            TextSongName->SetText(song->SongName());
        SongDifficultyBadge::Show(*song, ImageDifficulty, TextDifficulty, TextDifficultyNumber, TextPlus);
    }
    if (groupAccountTop)
        groupAccountTop->ShowTotal();
    if (ImageMusicPicture && song) {
        // The picture stays hidden while the album loads, so the previous one is not seen. A
        // failed load is only logged, and the image comes back either way. It is tested again
        // after the wait because it may have been destroyed meanwhile.
        ImageMusicPicture->GetGameObject().SetActive(false);
        try {
            SpritePtr album = co_await AtlasStation::GetAlbumAtlas(song->Pictureid());
            if (album && ImageMusicPicture)
                SongScreenArt::ShowPicture(*ImageMusicPicture, album);
        } catch (const std::exception& error) {
            engine::Log::Warning(std::string("MainUI_Total: no album picture (") + error.what() + ")");
        }
        if (ImageMusicPicture)
            ImageMusicPicture->GetGameObject().SetActive(true);
    }
    RecordPlay();
    co_await CollectMusicCoinSet();
    CheckChallenge();
    engine::RunOwned(Lifetime(), [this] { return ResultSave(); }).Forget();
    if (song)
        AnalyticsManager::AnalyticsResultSong(song->SongID, d, static_cast<int>(playScore_->TotolScore()));
}

// Acts only on full-combo grade 3, and not for automatic play. Each gold figure hides its plain
// twin, but only if the gold one exists, so a score stays visible. A count still running on the
// hidden text does not disturb the gold one, which is set straight to its final value.
void MainUI_Total::ShowAPPus() {
    MusicScore& score = *playScore_;
    if (score.IsFullCombo() != 3 || AutomaticPlay)
        return;
    // The gold figures take the plain ones' places.
    if (TextScorePus) {
        TextScorePus->SetText(ScoreLabels::Score(static_cast<int>(score.TotolScore())));
        TextScorePus->GetGameObject().SetActive(true);
        if (TextScore)
            TextScore->GetGameObject().SetActive(false);
    }
    if (TextPerfectPus) {
        TextPerfectPus->SetText(PerfectText(score.Perfect_P));
        TextPerfectPus->GetGameObject().SetActive(true);
        if (TextPerfect)
            TextPerfect->GetGameObject().SetActive(false);
    }
    if (ScoreEffect)
        ScoreEffect->SetActive(true);
}

// ---- the finishing step

void MainUI_Total::TotalShowFinish() {
    // The song counters of the player missions follow the record just made.
    SongServices::MissionReports()->SetProgressSinger();
    // Retry is not offered in challenge mode, the map exit only in Map play mode, and the work
    // button only when HaveWork is set.
    if (ButtonRetry)
        ButtonRetry->GetGameObject().SetActive(!MGSysteam::isChallengeMode());
    if (ButtonNext)
        ButtonNext->GetGameObject().SetActive(true);
    if (ButtonMap)
        ButtonMap->GetGameObject().SetActive(AppStateManager::Instance().NowPlayMode ==
                                             AppStateManager::PlayMode::Map);
    if (ButtonWorkInfo)
        ButtonWorkInfo->GetGameObject().SetActive(HaveWork);
    if (groupAccountTop) {
        groupAccountTop->MusicPointTipSet(HaveCollectMusicCoin);
        groupAccountTop->LockPanel = false;
    }
    // The buttons can be seen for half a second before they react: the exit handlers return until
    // the status is Show. The review request comes before that switch, and presenting_ is cleared
    // last.
    engine::RunOwned(Lifetime(), [this]() -> engine::Task<void> {
        co_await engine::Delay(500);
        RequestReview();
        SetStatus(status::Show);
        presenting_ = false;
    }).Forget();
}

void MainUI_Total::RequestReview() {
    if (!SongResults::RequestReview())
        return;
    ReviewPromptController::RequestReview(Ui("CommentTitle"), Ui("CommentText"), Ui("GiveComment"),
                                          Ui("Close"),
                                          StorePageSetting::Instance().For(engine::Platform::Kind()));
}

// The escape key acts as Next, but not while a popup lies above the screen. DoNext itself ignores
// it outside the Show status.
void MainUI_Total::EscapeDo() {
    if (!UnderPopup())
        DoNext();
}

// ---- exits

namespace {
enum ExitKind { ExitNext = 0, ExitRetry, ExitMap, ExitLobby, ExitHide, ExitChallenge };
}

void MainUI_Total::DoNext() {
    if (!IsShow())
        return;
    // With PushUploadDone at -2, Next, Retry and Map all lead to the lobby instead. The status is
    // unchanged at this point, so the unforced call passes its own IsShow() test.
    if (PushUploadDone == -2) {
        ForceBackToLobby(false);
        return;
    }
    engine::RunOwned(Lifetime(), [this] { return RunExit(ExitNext); }).Forget();
}

void MainUI_Total::DoRetry() {
    if (!IsShow())
        return;
    if (PushUploadDone == -2) {
        ForceBackToLobby(false);
        return;
    }
    engine::RunOwned(Lifetime(), [this] { return RunExit(ExitRetry); }).Forget();
}

void MainUI_Total::DoMap() {
    if (!IsShow())
        return;
    if (PushUploadDone == -2) {
        ForceBackToLobby(false);
        return;
    }
    engine::RunOwned(Lifetime(), [this] { return RunExit(ExitMap); }).Forget();
}

// isForce skips the status test, so the lobby exit can also start while the screen is in wait.
void MainUI_Total::ForceBackToLobby(bool isForce) {
    if (!isForce && !IsShow())
        return;
    engine::RunOwned(Lifetime(), [this] { return RunExit(ExitLobby); }).Forget();
}

void MainUI_Total::DoHideAction() {
    engine::RunOwned(Lifetime(), [this] { return RunExit(ExitHide); }).Forget();
}

void MainUI_Total::DoChallengeGame() {
    engine::RunOwned(Lifetime(), [this] { return RunExit(ExitChallenge); }).Forget();
}

// Shared path of the exits. The wait status comes first, so a second click on an exit fails its
// IsShow() test. A challenge leaves after the hide animation with music, background and MGSysteam
// untouched; ExitHide also stays in the scene but resets MGSysteam at once.
engine::Task<void> MainUI_Total::RunExit(int kind) {
    SetStatus(status::wait);
    HideAction();
    if (kind == ExitChallenge) {
        co_await engine::Delay(500);
        co_return;
    }
    ComBGMPlayer::Instance().FadeOut(0.5f);
    SceneBgObj::Instance().BlurIn(0.5f, BlurTint);
    if (kind == ExitRetry || kind == ExitMap)
        SceneBgObj::Instance().BGCoverGridOut(0.45f);
    if (kind == ExitHide) {
        MGSysteam::Reset();
        co_await engine::Delay(500);
        co_return;
    }
    // The wait matches the 0.5 s fades of music and blur, so the play's state is cleared and the
    // scene changed only after they have run.
    co_await engine::Delay(500);
    MGSysteam::Reset();
    switch (kind) {
        case ExitNext:
            BRIMSceneManager::BackScene();
            break;
        case ExitRetry:
            BRIMSceneManager::ToScene(BRIMSceneManager::Scene::Game);
            break;
        case ExitMap:
            BRIMSceneManager::ToScene(BRIMSceneManager::Scene::Map);
            break;
        // The lobby is the remaining kind. The refetch flag is set and the open popups are closed
        // without their callbacks before the lobby loads.
        default:
            LocalSaveDataSystem::IsNeedReFetchData = true;
            if (UIStation* station = Station())
                station->HideAllPopup_NoCallBack();
            BRIMSceneManager::ToScene(BRIMSceneManager::Scene::MainLobby);
            break;
    }
}

// ---- top-bar handlers

void MainUI_Total::onMusicPointTipEvent() {
    if (IsShow() && HaveCollectMusicCoin)
        Sound(eSound::SE_Click1);
}

void MainUI_Total::onCollectionResetEvent() {
    if (!IsShow())
        return;
    Sound(eSound::SE_Click1);
    SetStatus(status::wait);
    engine::RunOwned(Lifetime(), [this]() -> engine::Task<void> {
        // Handed to the reset dialog to bring the top bar up to date and reopen the screen. The
        // status returns to Show only from wait, so one set by another step in the meantime is
        // kept.
        auto restore = [this] {
            if (groupAccountTop)
                groupAccountTop->CollectionResetUI();
            if (IsWait())
                SetStatus(status::Show);
        };
        co_await ScreenWidgetServices::LobbyScreens()->ShowDailyMusicCoinReset(Station(), restore);
    }).Forget();
}

void MainUI_Total::ShowResume() {
    // The screen stays in wait for as long as the fade lasts, so the exits take no clicks until it
    // is fully visible.
    engine::RunOwned(Lifetime(), [this]() -> engine::Task<void> {
        MainUIBase::Show();
        SetStatus(status::wait);
        if (engine::ui::CanvasGroup* root = Root())
            engine::ui::UiTweens::FadeTo(*root, 1.0f, 0.5f);
        co_await engine::Delay(500);
        SetStatus(status::Show);
    }).Forget();
}
