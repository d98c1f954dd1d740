// The start button of the song selection: a play through the intro card, the game tutorial before a
// first play, and the purchase of a chart locked behind music coins.
#include <exception>
#include <memory>
#include <utility>

#include "core/localization/LocalizationManager.h"
#include "core/scenes/BRIMSceneManager.h"
#include "core/settings/PreferenceSystem.h"
#include "core/sound/ComBGMPlayer.h"
#include "core/sound/SoundManager.h"
#include "data/profile/LocalSaveDataSystem.h"
#include "data/save/SaveDataSystem.h"
#include "data/save/model/ItemValueStateData.h"
#include "engine/base/Log.h"
#include "engine/tasks/Awaitables.h"
#include "engine/tasks/RunOwned.h"
#include "rhythm/MGSESystem.h"
#include "rhythm/MGSysteam.h"
#include "songs/SongData.h"
#include "songs/SongLib.h"
#include "songs/SongRecordManager.h"
#include "songs/SongStart.h"
#include "songs/screens/ElementSongMain.h"
#include "songs/screens/MainUI_ChooseMusic.h"
#include "songs/screens/MainUI_SongInfo.h"
#include "songs/screens/SongScrollView.h"
#include "ui/analytics/AnalyticsManager.h"
#include "ui/app/AppStateManager.h"
#include "ui/popups/PopupUI_Message.h"
#include "ui/popups/PopupUI_OptionsWindow.h"
#include "ui/station/UIStation.h"
#include "widgets/MessageManager.h"
#include "widgets/popups/PopupUI_TutorialGame.h"
#include "widgets/screen/services/ScreenWidgetServices.h"

namespace {

constexpr const char* Label = "MainUI_ChooseMusic:";
constexpr int MusicCoinItem = 100004;

void Sound(eSound sound) {
    SoundManager::Instance().PlaySound(sound);
}

// Any mode other than Map counts as a song play. It is read when the play starts, so the mode of
// that moment decides.
SongStart::PlayMode PlayModeNow() {
    return AppStateManager::Instance().NowPlayMode == AppStateManager::PlayMode::Map
               ? SongStart::PlayMode::Map
               : SongStart::PlayMode::Song;
}

}  // namespace

// Takes the input, shows one message and gives the input back when it closes. The key is kept as a
// bare pointer by a task that outlives this call, so pass a string literal, as ClickStart does.
void MainUI_ChooseMusic::ShowStartNotice(const char* key) {
    const int flow = input_.Take();
    engine::RunOwned(Lifetime(), [this, flow, key]() -> engine::Task<void> {
        PopupUI_Message* message = co_await UIStation::Instance().CallPopup<PopupUI_Message>();
        if (message == nullptr) {
            // Without a popup no callback will ever come, so the token has to go back here.
            input_.Release(flow);
            co_return;
        }
        message->Show("", LocalizationManager::GetTranslation(LocalizationTable::MainGame, key),
                      [this, flow] { input_.Release(flow); });
        // Closed without its callback: the screen takes input again all the same.
        co_await input_.ReleaseWhenPopupsClosed(flow);
    }).Forget();
}

// SongStart decides what the press means and this method carries it out. All cases but the
// purchase and the top-up return inside the switch; those two go on below it, where they share one
// Take. Each branch has to take the input exactly once: TutorialToGame and ShowStartNotice do so
// themselves.
void MainUI_ChooseMusic::ClickStart() {
    if (!IsShow() || !elementSongMain)
        return;
    const SongPtr song = elementSongMain->songData;
    if (!song)
        return;
    const int diff = MGSysteam::Difficulty;
    const SongStart::StartDecision decision = SongStart::ClickStart(*song, diff);
    switch (decision) {
        case SongStart::StartDecision::SongLocked: {
            // How the song opens: by an event, or once owned (a song pack, an island reward).
            Sound(eSound::SE_Error);
            // Unlock types 3 and 4 give the event text, any other value the text about owning the
            // song: type 3 shows SongLockedEvent, type 1 SongLockedOwned.
            const bool byEvent = song->UnlockType() == 3 || song->UnlockType() == 4;
            ShowStartNotice(byEvent ? "SongLockedEvent" : "SongLockedOwned");
            return;
        }
        case SongStart::StartDecision::Play:
            // The token isn't passed on: ToGame fetches it with input_.Latest(), so no other Take
            // may come between the two.
            input_.Take();
            Sound(eSound::SE_Click1);
            ToGame();
            return;
        case SongStart::StartDecision::Tutorial:
            TutorialToGame();
            return;
        case SongStart::StartDecision::NotLoggedIn:
        case SongStart::StartDecision::NotConnected: {
            const int flow = input_.Take();
            Sound(eSound::SE_Error);
            const bool signedIn = decision == SongStart::StartDecision::NotConnected;
            engine::RunOwned(Lifetime(), [this, flow, signedIn]() -> engine::Task<void> {
                if (signedIn)
                    co_await MessageManager::Error_NotConnected();
                else
                    co_await MessageManager::Error_NotLoginAccount();
                input_.Release(flow);
            }).Forget();
            return;
        }
        case SongStart::StartDecision::ChartNotOpen:
            Sound(eSound::SE_Click1);
            ShowStartNotice("ChartNotOpen");
            return;
        case SongStart::StartDecision::BuyChart:
        case SongStart::StartDecision::AddMusicCoin:
            break;
    }
    const int flow = input_.Take();
    Sound(eSound::SE_Click1);
    if (decision == SongStart::StartDecision::BuyChart) {
        ShowBuyChart(song, diff, [this, flow](bool) { input_.Release(flow); });
        return;
    }
    AddMusicCoin([this, flow](bool bought) {
        if (bought && elementSongMain)
            elementSongMain->UpdateBuyChartColor();
        input_.Release(flow);
    });
    // However the top-up closes (also without its callback), the screen takes input again.
    engine::RunOwned(Lifetime(), [this, flow] { return input_.ReleaseWhenPopupsClosed(flow); }).Forget();
}

// ---- playing

void MainUI_ChooseMusic::ToGame() {
    const int flow = input_.Latest();
    engine::RunOwned(Lifetime(), [this, flow] { return RunToGame(flow); }).Forget();
}

// Runs on the token ClickStart took. A missing song gives the input back; otherwise the play is
// set up, the token dropped and the screen hidden, and half a second later the intro card takes
// over.
engine::Task<void> MainUI_ChooseMusic::RunToGame(int flow) {
    const SongPtr song = elementSongMain ? elementSongMain->songData : nullptr;
    if (!song) {
        input_.Release(flow);
        co_return;
    }
    SongMainInfoUpdate(song, true);
    SongStart::ToGame(*song, PlayModeNow());
    ComBGMPlayer::Instance().FadeOut(0.5f);
    input_.Drop(flow);
    HideAction();
    AnalyticsManager::AnalyticsSingingMode(song->SongID, MGSysteam::Difficulty, MGSysteam::WordSpeedLv(),
                                           MGSysteam::FallSpeedLv(), MGSESystem::Instance().SEClip1_ID);
    co_await engine::Delay(500);
    MainUI_SongInfo* card = co_await UIStation::Instance().CallMainUI<MainUI_SongInfo>();
    if (card == nullptr) {
        engine::Log::Error(std::string(Label) + " no song intro card");
        co_return;
    }
    card->ShowAction();
}

// Shows the tutorial first and then goes on to the play through BackToGame, which is reached from
// three places: no popup, the popup's callback, or the popup gone without it.
void MainUI_ChooseMusic::TutorialToGame() {
    if (!IsShow())
        return;
    const int flow = input_.Take();
    Sound(eSound::SE_Click1);
    TempHideAction();
    // The fade lasts as long as the wait of 800 ms below, so the tutorial music doesn't cut into
    // the song's.
    ComBGMPlayer::Instance().FadeTo(0.8f, 0.0f);
    engine::RunOwned(Lifetime(), [this, flow]() -> engine::Task<void> {
        co_await engine::Delay(800);
        ComBGMPlayer::Instance().PlayTutorialBGM();
        PopupUI_TutorialGame* tutorial = co_await UIStation::Instance().CallPopup<PopupUI_TutorialGame>();
        if (tutorial == nullptr) {
            BackToGame();
            co_return;
        }
        // Shared, because the popup's callback and this task both use the flag and either may
        // outlast the other.
        auto continued = std::make_shared<bool>(false);
        tutorial->Show(TutorialId, [this, continued] {
            *continued = true;
            BackToGame();
        });
        // The popup records the tutorial as seen however it closes; closed without its callback the
        // play starts all the same.
        engine::ObjRef<PopupUI_TutorialGame> watched = tutorial;
        co_await engine::WaitUntil([watched] { return !watched || watched->IsHide(); });
        // One more frame lets a callback that fires in the same frame as the hiding set the flag
        // first.
        co_await engine::NextFrame();
        if (!*continued && input_.Holds(flow))
            BackToGame();
    }).Forget();
}

void MainUI_ChooseMusic::BackToGame() {
    const int flow = input_.Latest();
    engine::RunOwned(Lifetime(), [this, flow] { return RunBackToGame(flow); }).Forget();
}

// May be started twice for one tutorial, so it runs only while its token is held and drops it
// before the first wait: a second start with that token ends at once. Unlike RunToGame it has no
// pause before the card, the screen having been put away by TempHideAction earlier.
engine::Task<void> MainUI_ChooseMusic::RunBackToGame(int flow) {
    const SongPtr song = elementSongMain ? elementSongMain->songData : nullptr;
    if (!song || !input_.Holds(flow)) {
        co_return;
    }
    input_.Drop(flow);
    SongMainInfoUpdate(song, true);
    SongStart::ToGame(*song, PlayModeNow());
    ComBGMPlayer::Instance().FadeOut(0.5f);
    MainView::Hide();
    MainUI_SongInfo* card = co_await UIStation::Instance().CallMainUI<MainUI_SongInfo>();
    if (card != nullptr)
        card->ShowAction();
}

// ---- buying a chart

bool MainUI_ChooseMusic::CheckBuyChart() const {
    return elementSongMain && elementSongMain->CheckBuyChart();
}

// The callback gets false on refusal, on closing or without a popup. On a yes it travels on to the
// purchase, which answers it later. The song and callback are captured by value, since the task
// runs on after this call has returned.
void MainUI_ChooseMusic::ShowBuyChart(const SongPtr& song, int diff, std::function<void(bool)> callback) {
    engine::RunOwned(Lifetime(), [this, song, diff, callback = std::move(callback)]() -> engine::Task<void> {
        PopupUI_OptionsWindow* prompt = co_await UIStation::Instance().CallPopup<PopupUI_OptionsWindow>();
        if (prompt == nullptr || !song) {
            if (callback)
                callback(false);
            co_return;
        }
        auto answered = std::make_shared<bool>(false);
        prompt->ShowBuyChart(diff, 1, song->GetChartUnlockCoin(diff),
                             [this, song, diff, callback, answered](int32_t answer) {
                                 *answered = true;
                                 // The flag is set before the purchase starts, so that the closing
                                 // popup isn't taken for a refusal while the purchase is still
                                 // running.
                                 if (answer == 1)
                                     BuyChart(song, diff, callback);
                                 else if (callback)
                                     callback(false);
                             });
        // Closed without its callback: answered as a refusal.
        engine::ObjRef<PopupUI_OptionsWindow> watched = prompt;
        co_await engine::WaitUntil([watched] { return !watched || watched->IsHide(); });
        co_await engine::NextFrame();
        if (!*answered && callback)
            callback(false);
    }).Forget();
}

void MainUI_ChooseMusic::BuyChart(const SongPtr& song, int diff, std::function<void(bool)> callback) {
    DoBuyChartUnlock(song, diff, std::move(callback), false);
}

void MainUI_ChooseMusic::DoBuyChartUnlock(const SongPtr& song, int diff, std::function<void(bool)> callback,
                                          bool isRepeatApi) {
    engine::RunOwned(Lifetime(), [this, song, diff, callback = std::move(callback), isRepeatApi] {
        return RunDoBuyChartUnlock(song, diff, callback, isRepeatApi);
    }).Forget();
}

// Parameters are taken by value because the coroutine's frame must own them across the wait for
// the purchase; references could be dangling by then. A failure goes to the error handler, which
// may run repeat, giveUp or neither.
engine::Task<void> MainUI_ChooseMusic::RunDoBuyChartUnlock(SongPtr song, int diff,
                                                           std::function<void(bool)> callback,
                                                           bool isRepeatApi) {
    const int flow = input_.Latest();
    const SongStart::BuyResult bought = co_await SongStart::DoBuyChartUnlock(song, diff, isRepeatApi);
    if (bought.Outcome != SongStart::BuyOutcome::Failed) {
        DoBuyChartUnlock_End(song, diff, callback, bought.Outcome == SongStart::BuyOutcome::Unlocked);
        co_return;
    }
    // Starts a whole new run marked as a repeat, with the same callback, so the caller can still
    // get its answer from the later run.
    auto repeat = [this, song, diff, callback] { DoBuyChartUnlock(song, diff, callback, true); };
    // Leaves for the lobby. Popups are closed without their callbacks, so none of them acts on a
    // screen that is being left, and the purchase's own callback isn't called either.
    auto giveUp = [this, flow] {
        input_.Drop(flow);
        SongStart::GiveUpPurchase();
        UIStation::Instance().HideAllPopup_NoCallBack();
        HideAction_GridOut([] { BRIMSceneManager::ToScene(BRIMSceneManager::Scene::MainLobby); });
    };
    ScreenWidgetServices::Failures()->DoError(bought.Result.FailCode, bought.Result.FailMessage, repeat,
                                              giveUp);
    // A handler that only shows a notice runs neither: the screen takes input once its notice is gone.
    co_await input_.ReleaseWhenPopupsClosed(flow);
}

// Reports the end of a purchase. On success the callback waits for the unlock display to finish,
// so the input ClickStart took stays taken until then.
void MainUI_ChooseMusic::DoBuyChartUnlock_End(const SongPtr& song, int diff,
                                              std::function<void(bool)> callback, bool unlocked) {
    if (!unlocked) {
        Sound(eSound::SE_Error);
        if (callback)
            callback(false);
        return;
    }
    if (elementSongMain)
        elementSongMain->UpdateContent();
    Sound(eSound::RewardGem);
    SongLib::ShowChartUnlock(song ? song->SongID : 0, diff, [callback] {
        if (callback)
            callback(true);
    });
}

// Answers false at once when no song is chosen or no coins are missing.
void MainUI_ChooseMusic::AddMusicCoin(std::function<void(bool)> callback) {
    const SongPtr song = elementSongMain ? elementSongMain->songData : nullptr;
    const int price = song ? song->GetChartUnlockCoin(MGSysteam::Difficulty) : 0;
    if (!song || SongStart::MissingMusicCoin(*song, MGSysteam::Difficulty) < 1) {
        if (callback)
            callback(false);
        return;
    }
    ItemValueStateData coins;
    coins.ID = MusicCoinItem;
    // The full price, not the shortfall: for a chart of 300 coins with 120 missing, Cnt is 300.
    coins.Cnt = price;
    ScreenWidgetServices::ItemShortage()->Show({coins}, false, std::move(callback));
}
