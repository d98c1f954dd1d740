/*
 * Drives the mission progress popup from loading its data to handing control back to the caller.
 * Load fills data_ and draws it, then a show method stores the callbacks, shows the popup and sets
 * the buttons. ShowMainMapMode loads for itself, but ShowProgressAction and ShowResults do not, so
 * SetTotalData or SetTotalData_GameTasks has to run before them. The button handlers here do
 * nothing until Settled() is true, and they leave through Hide, with CloseEvent holding what
 * follows.
 */
#include "screens/character/PopupUI_MissionProgress.h"

#include <utility>

#include "core/scenes/BRIMSceneManager.h"
#include "core/sound/SoundManager.h"
#include "engine/base/Log.h"
#include "engine/tasks/Awaitables.h"
#include "engine/tasks/RunOwned.h"
#include "player/work/CharacterWorkManager.h"
#include "rhythm/MGSysteam.h"

namespace {

void Sound(eSound sound) {
    SoundManager::Instance().PlaySound(sound);
}

}  // namespace

// A negative charID stands for the character CharacterWorkManager currently holds. isClear has
// three values: 1 for a cleared challenge, -1 for a lost one and 0 when there is no challenge
// result to report.
void PopupUI_MissionProgress::Load(int charID, int pushSeconds, int isClear, bool isTotal) {
    CharID = charID < 0 ? CharacterWorkManager::CharacterID() : charID;
    isTotalScene = isTotal;
    // Starting from a blank struct keeps results of an earlier opening, such as SPClear, out of
    // this one.
    data_ = MissionProgressLocalData{};
    CharacterWorkManager::MissionLocalDataSet(data_, CharID, pushSeconds, isClear, isTotal);
    if (WorkMap) {
        WorkMap->Init();
        WorkMap->SetData(data_);
        WorkMap->MissionUISet();
    }
    if (TextTitle)
        TextTitle->SetText(CharacterWorkManager::Get_WorkTargetName(CharID));
    if (TextWorkInfo)
        TextWorkInfo->SetText(CharacterWorkManager::Get_WorkingInfo(CharID));
    if (GroupCompletedInfo)
        GroupCompletedInfo->SetActive(false);
    // MissionUISet reads both data_ and isTotalScene, so it has to come after they are set.
    MissionUISet();
}

// The callers pass 0 while an animation plays, 1 for a completed work and -1 for one still
// running. When ProgressControls::For returns false the widgets keep their present state.
void PopupUI_MissionProgress::ButtonEnabled(int argument) {
    if (!ProgressControls::For(data_.MissionMode == 1 ? 1 : 0, argument, controls_))
        return;
    if (ButtonPlay) {
        ButtonPlay->GetGameObject().SetActive(controls_.PlayShown);
        ButtonPlay->SetInteractable(controls_.PlayEnabled);
    }
    if (PlayGroup)
        PlayGroup->SetAlpha(controls_.PlayAlpha);
    if (ButtonFinish)
        ButtonFinish->GetGameObject().SetActive(controls_.FinishShown);
}

void PopupUI_MissionProgress::ShowMainMapMode(int charID, std::function<void()> close,
                                              std::function<void()> song, std::function<void()> challenge,
                                              std::function<void()> fastPass) {
    Load(charID, 0, 0, false);
    // A missing close becomes an empty action, which also replaces the one left from an earlier
    // opening.
    CloseEvent = close ? std::move(close) : [] {};
    onToSongEvent_ = std::move(song);
    onToChallengeEvent_ = std::move(challenge);
    onFastPassClearEvent_ = std::move(fastPass);
    onFastPassFailEvent_ = nullptr;
    if (WorkMap) {
        if (data_.Completed())
            WorkMap->TimeGroupSet(false, false);
        WorkMap->MissionUISet_Map();
    }
    PopupUIBase::Show();
    ButtonEnabled(data_.Completed() ? 1 : -1);
}

void PopupUI_MissionProgress::SetTotalData(int seconds, int charId) {
    Load(charId, seconds, 0, true);
}

// A lost challenge is sent as -1 and not 0, because 0 is what SetTotalData passes when no
// challenge was played.
void PopupUI_MissionProgress::SetTotalData_GameTasks(bool isClear, int charId) {
    Load(charId, 0, isClear ? 1 : -1, true);
}

// The fast-pass-clear action comes only from the island, so it is emptied here; otherwise one from
// an earlier opening could run after a song result.
void PopupUI_MissionProgress::Keep(Handlers handlers) {
    CloseEvent = handlers.close ? std::move(handlers.close) : [] {};
    onToSongEvent_ = std::move(handlers.play);
    onToChallengeEvent_ = std::move(handlers.challenge);
    onFastPassClearEvent_ = nullptr;
    onFastPassFailEvent_ = std::move(handlers.fastPassFailed);
}

// Buttons are set with 0 first, and one of three flows then runs by TasksMode. Each of them ends
// in ActionEnd, which sets the buttons for the final state.
void PopupUI_MissionProgress::ShowProgressAction(int, Handlers handlers) {
    Keep(std::move(handlers));
    PopupUIBase::Show();
    ButtonEnabled(0);
    engine::Log::Message("================");
    if (MGSysteam::TasksMode == MGSysteam::GameTasksMode::GameTasks) {
        engine::RunOwned(Lifetime(), [this] { return ShowCompletedAction_GameTasks(); }).Forget();
        return;
    }
    if (MGSysteam::TasksMode == MGSysteam::GameTasksMode::SPChallenge) {
        engine::RunOwned(Lifetime(), [this] { return ShowCompletedAction_SPChallenge(); }).Forget();
        return;
    }
    engine::RunOwned(Lifetime(), [this]() -> engine::Task<void> {
        co_await engine::Delay(200);
        // With nothing to walk (MissionMode 1, a needed time below 1, or no map) the controls come
        // back after a second short delay.
        if (data_.MissionMode == 1 || data_.WorkNeedTime < 1 || !WorkMap) {
            co_await engine::Delay(200);
            ActionEnd();
            co_return;
        }
        WorkMap->MissionUIProgressAction();
        WorkMap->ShowAction(
            [this] { engine::RunOwned(Lifetime(), [this] { return ShowCompletedAction(); }).Forget(); });
    }).Forget();
}

void PopupUI_MissionProgress::ShowResults(Handlers handlers) {
    Keep(std::move(handlers));
    PopupUIBase::Show();
    ButtonEnabled(data_.Completed() ? 1 : -1);
}

engine::Task<void> PopupUI_MissionProgress::ShowCompletedAction() {
    if (!data_.Completed()) {
        ActionEnd();
        co_return;
    }
    ShowCompleted(true);
    if (WorkMap)
        WorkMap->TimeGroupSet(false, true);
    Sound(eSound::SE_Unlock2);
    co_await engine::Delay(600);
    ActionEnd();
}

// Completed() is asked again here because the flow before it may have refreshed data_.
void PopupUI_MissionProgress::ActionEnd() {
    ButtonEnabled(data_.Completed() ? 1 : -1);
}

void PopupUI_MissionProgress::ClickPlay() {
    if (!Settled() || !controls_.PlayEnabled)
        return;
    Sound(eSound::SE_Click1);
    CharacterWorkManager::SetCharacterID(CharID);
    // Leaving for a song is not a close: the close action is kept for nothing.
    CloseEvent = [] {};
    Hide();
    // The member is emptied before the call, so the song action runs at most once for each
    // opening.
    if (std::function<void()> song = std::exchange(onToSongEvent_, nullptr))
        song();
    BRIMSceneManager::ToScene(BRIMSceneManager::Scene::Song);
}

void PopupUI_MissionProgress::ClickFinish() {
    if (!Settled())
        return;
    Sound(eSound::SE_Click1);
    Hide();
}

void PopupUI_MissionProgress::ClickX() {
    if (!Settled())
        return;
    Sound(eSound::SE_Cancel);
    Hide();
}

void PopupUI_MissionProgress::Awake() {
    // Unset buttons are skipped, so a layout may leave some out. The connections are stored in
    // clicks_ and so are kept as long as the popup.
    auto bind = [this](const engine::ObjRef<engine::ui::Button>& button, std::function<void()> action) {
        if (button)
            clicks_.push_back(button->OnClick().Connect(std::move(action), Lifetime()));
    };
    bind(ButtonPlay, [this] { ClickPlay(); });
    bind(ButtonFinish, [this] { ClickFinish(); });
    bind(ButtonX, [this] { ClickX(); });
    bind(buttonTargetContent, [this] { onTargetContent(); });
    bind(buttonAcquiredItems, [this] { onAcquiredItems(); });
    bind(buttonGiveUp, [this] { onGiveUp(); });
    bind(buttonEquipmentEffect, [this] { onEquipmentEffect(); });
    if (WorkMap) {
        WorkMap->SetPointClickEvent([this] { onMapPoint(); });
        WorkMap->SetPointSPClickEvent([this] { onMapSPPoint(); });
    }
    if (GroupChallengeEvent) {
        bind(GroupChallengeEvent->buttonChallenge, [this] { onChallenge(); });
        bind(GroupChallengeEvent->buttonFastPass, [this] { onFastPass(); });
    }
}
