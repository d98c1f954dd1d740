// The mission progress popup's flows of works played by song challenges: the start animation, the
// progress after a challenge song, the song picker, the fast passes, the give-up and the detail popups.
#include <string>
#include <utility>

#include "core/localization/LocalizationManager.h"
#include "core/services/CoreServices.h"
#include "core/sound/SoundManager.h"
#include "engine/base/Log.h"
#include "engine/tasks/Awaitables.h"
#include "engine/tasks/RunOwned.h"
#include "engine/tween/Ease.h"
#include "engine/tween/TransformTween.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/UiTweens.h"
#include "player/services/PlayerServices.h"
#include "player/work/CharacterWorkManager.h"
#include "rhythm/MGSysteam.h"
#include "screens/character/PopupUI_CharacterWorkingInfo.h"
#include "screens/character/PopupUI_MissionAreaInfo.h"
#include "screens/character/PopupUI_MissionAward.h"
#include "screens/character/PopupUI_MissionProgress.h"
#include "screens/character/PopupUI_MusicChallenge.h"
#include "ui/station/UIStation.h"

namespace {

void Sound(eSound sound) {
    SoundManager::Instance().PlaySound(sound);
}

// The popup arrives only after an await, when the calling method has already returned. The show
// function therefore has to own copies of what it displays; references to the caller's locals
// would be dead by then.
template <typename Popup, typename Show>
void OpenOver(engine::LifetimeRef lifetime, Show show) {
    engine::RunOwned(lifetime, [show = std::move(show)]() -> engine::Task<void> {
        Popup* popup = co_await UIStation::Instance().CallPopup<Popup>();
        show(*popup);
    }).Forget();
}

}  // namespace

void PopupUI_MissionProgress::MissionUISet() {
    if (GroupCompletedInfo)
        GroupCompletedInfo->SetActive(false);
    if (buttonTargetContent)
        buttonTargetContent->GetGameObject().SetActive(data_.MissionMode != 1 &&
                                                       data_.huntAreaSetting.has_value());
    if (!GroupChallengeEvent)
        return;
    // MissionMode 1 shows the challenge panel at once. In the other modes the panel only receives
    // the special point's data and stays hidden until a tap on the map calls for it.
    if (data_.MissionMode == 1) {
        GroupChallengeEvent->Show(data_, true);
    } else {
        if (data_.WorkNeedTime < 1)
            engine::Log::Warning("大地圖，不會進此流程");
        else
            GroupChallengeEvent->SPPointDataSet(data_);
        GroupChallengeEvent->Hide();
    }
    // A work already decided when opened from the island shows its stamp at once.
    if (!isTotalScene && data_.Completed()) {
        // Completed() means decided, not won. With MissionMode 1 and GameTasksFinish -1 the stamp
        // says failed; with MissionMode 1 and GameTasksFinish 1, or in another mode, it says
        // completed. The song result is left out through isTotalScene because its own flow stamps
        // after the animation.
        ShowCompleted(!(data_.MissionMode == 1 && data_.GameTasksFinish == -1));
        GroupChallengeEvent->Hide();
    }
}

void PopupUI_MissionProgress::ShowCompleted(bool isClear) {
    if (GroupCompletedInfo) {
        engine::GameObject& banner = *GroupCompletedInfo;
        banner.SetActive(true);
        if (CompletedFade) {
            // A fade still running from an earlier stamp would go on writing the alpha, so it is
            // killed before the value is reset to 0.
            engine::Tweens::Kill(CompletedFade.Get());
            CompletedFade->SetAlpha(0.0f);
            engine::ui::UiTweens::FadeTo(*CompletedFade, 1.0f, 0.3f);
        }
        // The stamp springs up.
        engine::Tweens::Kill(&banner);
        // The scale starts at zero so that the OutBack ease can carry it a little past 1 and let
        // it settle there.
        banner.GetTransform().SetLocalScale({0.0f, 0.0f, 0.0f});
        engine::TransformTween::Scale(banner, 1.0f, 0.5f).SetEase(engine::Ease::OutBack);
    }
    if (TextCompleted)
        TextCompleted->SetText(LocalizationManager::GetTranslation(
            LocalizationTable::UI, isClear ? "MissionProgress_Completed" : "MissionProgress_Failed"));
    Sound(isClear ? eSound::SE_Get1 : eSound::Failure);
}

void PopupUI_MissionProgress::DataUpdate() {
    // The two zeros mean no pushed time and no challenge result, so this only refreshes data_.
    // Unlike Load it does not blank the struct first, and it leaves the map's Init alone, which
    // keeps the map from starting over.
    CharacterWorkManager::MissionLocalDataSet(data_, data_.CharID, 0, 0, isTotalScene);
    // Redrawn where it stands: the head has walked to where the work now is.
    if (WorkMap)
        WorkMap->DataUpdate(data_);
}

void PopupUI_MissionProgress::ShowMainMapMode_GameTasksIn(int charID, std::function<void()> close,
                                                          std::function<void()> song,
                                                          std::function<void()> challenge,
                                                          std::function<void()> fastPassClear) {
    Load(charID, 0, 0, false);
    CloseEvent = close ? std::move(close) : [] {};
    onToSongEvent_ = std::move(song);
    onToChallengeEvent_ = std::move(challenge);
    onFastPassClearEvent_ = std::move(fastPassClear);
    onFastPassFailEvent_ = nullptr;
    // Load has just run MissionUISet, which may have opened the challenge panel or the stamp. Both
    // are hidden again before the popup appears, because GameTasksIn brings the panel in after the
    // head's walk.
    if (GroupCompletedInfo)
        GroupCompletedInfo->SetActive(false);
    if (GroupChallengeEvent)
        GroupChallengeEvent->Hide();
    PopupUIBase::Show();
    ButtonEnabled(0);
    engine::RunOwned(Lifetime(), [this] { return GameTasksIn(); }).Forget();
}

engine::Task<void> PopupUI_MissionProgress::GameTasksIn() {
    // The popup's own opening has to finish first. If it was closed in the meantime, the start
    // animation is dropped.
    while (IsWait())
        co_await engine::NextFrame();
    if (!IsShow())
        co_return;
    // Wait status holds off the handlers in these flows, which ask for IsShow() before doing
    // anything.
    SetStatus(eUIStatus::Wait);
    // The mini-map's start: the head walks from the start point onto the first point.
    if (WorkMap)
        co_await WorkMap->ShowAction_GameTasksInit();
    // The status may have changed during the walk, for instance by a hide. Going on would then set
    // a popup that is leaving back to Show.
    if (!IsWait())
        co_return;
    Sound(eSound::ChallengeStart);
    if (GroupChallengeEvent && !data_.Completed())
        GroupChallengeEvent->ShowAction();
    ButtonEnabled(data_.Completed() ? 1 : -1);
    SetStatus(eUIStatus::Show);
}

// Plays the progress after a challenge song in one of two ways. A decided work gets the finish
// animation and the stamp; a work still running sends the head to the next point and opens the
// panel there. Both branches meet again to update the rewards and release the controls.
engine::Task<void> PopupUI_MissionProgress::ShowCompletedAction_GameTasks() {
    while (IsWait())
        co_await engine::NextFrame();
    SetStatus(eUIStatus::Wait);
    engine::Log::Message("GameTasks_GameTasksFinish" + std::to_string(data_.GameTasksFinish));
    if (data_.Completed()) {
        // A lost mission also counts as completed, so the outcome has to be read from
        // ChallengeClear. The panel, the stamp and the map all take this one value and cannot
        // disagree.
        const bool cleared = data_.ChallengeClear == 1;
        if (GroupChallengeEvent) {
            GroupChallengeEvent->NowPointDataSet(data_);
            GroupChallengeEvent->ShowFinishAction(cleared, true, false);
        }
        if (WorkMap)
            WorkMap->ElementChallengingSet(false, true);
        co_await engine::Delay(1800);
        ShowCompleted(cleared);
        if (WorkMap)
            WorkMap->NextPointShowClear(cleared);
        co_await engine::Delay(300);
    } else {
        if (GroupChallengeEvent)
            GroupChallengeEvent->Hide();
        co_await engine::Delay(500);
        if (WorkMap)
            co_await WorkMap->ShowAction_NextGameTasks();
        // The refresh comes before the panel's ShowAction, which is handed data_ and would
        // otherwise get the values from before it.
        DataUpdate();
        Sound(eSound::ChallengeStart);
        if (GroupChallengeEvent)
            GroupChallengeEvent->ShowAction(data_, true);
        if (WorkMap)
            WorkMap->ElementChallengingSet(true, true);
        co_await engine::Delay(600);
    }
    // Rewards are updated while the status is still Wait, since onAcquiredItems copies
    // data_.RewardItems as soon as taps count again.
    data_.SetRewardItems();
    SetStatus(eUIStatus::Show);
    ActionEnd();
}

// The special point does not move the head, so there is no walk and no DataUpdate here. Only an
// SPClear of exactly 1 is shown as won.
engine::Task<void> PopupUI_MissionProgress::ShowCompletedAction_SPChallenge() {
    while (IsWait())
        co_await engine::NextFrame();
    SetStatus(eUIStatus::Wait);
    if (GroupChallengeEvent) {
        GroupChallengeEvent->SPPointDataSet(data_);
        GroupChallengeEvent->ShowFinishAction(data_.SPClear == 1, true, false);
    }
    if (WorkMap)
        WorkMap->SPPointShowClear(data_.SPClear == 1);
    co_await engine::Delay(1800);
    data_.SetRewardItems();
    SetStatus(eUIStatus::Show);
    ActionEnd();
}

void PopupUI_MissionProgress::onChallenge() {
    if (!IsShow())
        return;
    Sound(eSound::SE_Click1);
    SetStatus(eUIStatus::Wait);
    // The special point needs both flags; with just one of them the ordinary challenge is meant.
    // onFastPass makes the same choice, so the two tests have to stay alike.
    const auto mode = data_.isShowSPPoint && data_.SPChallengePoint ? MGSysteam::GameTasksMode::SPChallenge
                                                                    : MGSysteam::GameTasksMode::GameTasks;
    // The picker opens once this popup has faded out; backing out of it runs the close in force now.
    CloseEvent = [this, previous = std::exchange(CloseEvent, nullptr), mode, toGame = onToChallengeEvent_] {
        OpenOver<PopupUI_MusicChallenge>(
            Lifetime(), [data = data_, mode, previous, toGame](PopupUI_MusicChallenge& picker) {
                // The earlier close and the start action are handed to the picker instead of being
                // run here. data_ is copied when the popup closes, not when the button is tapped.
                picker.Show(data, mode, false, previous, toGame);
            });
    };
    Hide();
}

void PopupUI_MissionProgress::onGiveUp() {
    if (!IsShow())
        return;
    Sound(eSound::SE_Click1);
    SetStatus(eUIStatus::Wait);
    // The earlier close is moved out of CloseEvent while the new one is being built, so it is kept
    // and not overwritten. The lambda captures the id by value and not the popup, so it does not
    // depend on the popup still being there.
    CloseEvent = [charID = CharID, previous = std::exchange(CloseEvent, nullptr)] {
        // The final false reports the work as not cleared. The caller's close waits for the answer
        // and then runs whatever the answer was.
        CharacterWorkManager::DoWorkResult(
            [previous](bool) {
                if (previous)
                    previous();
            },
            false, charID);
    };
    Hide();
}

void PopupUI_MissionProgress::onFastPass() {
    if (!IsShow())
        return;
    Sound(eSound::SE_Click1);
    // Setting Wait before the task starts makes a second tap fail the IsShow() test, so one point
    // cannot be passed twice. Both flows end either by setting Show again or by hiding.
    SetStatus(eUIStatus::Wait);
    if (data_.isShowSPPoint && data_.SPChallengePoint)
        engine::RunOwned(Lifetime(), [this] { return FastPassSP(); }).Forget();
    else
        engine::RunOwned(Lifetime(), [this] { return FastPassGameTasks(); }).Forget();
}

engine::Task<void> PopupUI_MissionProgress::FastPassSP() {
    if (GroupChallengeEvent)
        GroupChallengeEvent->ShowFinishAction(true, false, true);
    engine::Log::Message("SP過關結算儲存");
    // The special challenge is recorded for the character shown, not the last song's.
    CharacterWorkManager::SetCharacterID(CharacterWorkManager::Resolve(CharID));
    // Starting from false means a request that never calls back is handled as a failure.
    bool ok = false;
    co_await CharacterWorkManager::DoSPChallengeResult(true, [&ok](bool result) { ok = result; });
    if (!ok) {
        FastPassFailed();
        co_return;
    }
    engine::Log::Message("SP過關結算儲存");
    co_await engine::Delay(1300);
    if (WorkMap)
        WorkMap->SPPointShowClear(true);
    // No reload follows in this flow, so the result is written by hand into both places that hold
    // it. SetRewardItems comes after them so that it works with the new result.
    data_.SPClear = 1;
    data_.missionValueStateData.SPClear = 1;
    data_.SetRewardItems();
    co_await engine::Delay(200);
    SetStatus(eUIStatus::Show);
}

engine::Task<void> PopupUI_MissionProgress::FastPassGameTasks() {
    // ProgressPush answers through a callback, so the flow checks once a frame. Two flags are
    // needed: done says that an answer came and ok says which, so a refusal ends the wait instead
    // of looking like no answer.
    bool done = false;
    bool ok = false;
    CharacterWorkManager::ProgressPush(CharID, true, [&done, &ok](bool result) {
        ok = result;
        done = true;
    });
    while (!done)
        co_await engine::NextFrame();
    if (!ok) {
        FastPassFailed();
        co_return;
    }
    co_await FastPassGameTasksFinish();
}

engine::Task<void> PopupUI_MissionProgress::FastPassGameTasksFinish() {
    engine::Log::Message("Progress" + std::to_string(data_.Progress));
    // data_ has not been refreshed since the push, so Progress is still the count before it and 1
    // is added. With a WorkMaxValue of 5, a Progress of 4 gives 5 and finishes the mission, while
    // 3 gives 4 and goes on to the next point. A DataUpdate placed before this test would shift
    // the result by one.
    if (data_.Progress + 1 == data_.WorkMaxValue) {
        if (GroupChallengeEvent)
            GroupChallengeEvent->ShowFinishAction(true, true, true);
        co_await engine::Delay(200);
        if (WorkMap)
            WorkMap->ElementChallengingSet(false, true);
        co_await engine::Delay(1000);
        ShowCompleted(true);
        co_await engine::Delay(1000);
        data_.ChallengeClear = 1;
        data_.SetRewardItems();
        if (WorkMap)
            WorkMap->EndPointShowClear(true);
        co_await engine::Delay(500);
        // The mission is finished and paid once the popup has faded out; then the caller's close and
        // fast-pass-clear actions, in that order.
        CloseEvent = [charID = CharID, previous = std::exchange(CloseEvent, nullptr),
                      clear = onFastPassClearEvent_] {
            engine::Log::Message("任務過關結算演出");
            CharacterWorkManager::DoWorkResult(
                [previous, clear](bool) {
                    // The result flag is ignored: both actions run after either answer, and each
                    // may be empty.
                    if (previous)
                        previous();
                    if (clear)
                        clear();
                },
                true, charID);
        };
        Hide();
        co_return;
    }
    if (GroupChallengeEvent)
        GroupChallengeEvent->ShowFinishAction(true, false, true);
    if (WorkMap)
        WorkMap->ElementChallengingSet(false, true);
    co_await engine::Delay(1200);
    if (GroupChallengeEvent)
        GroupChallengeEvent->Hide();
    co_await engine::Delay(500);
    if (WorkMap)
        co_await WorkMap->ShowAction_NextGameTasks();
    // Besides redrawing the map this brings Progress up to date, which the last-point test of the
    // next fast pass relies on.
    DataUpdate();
    Sound(eSound::ChallengeStart);
    if (GroupChallengeEvent)
        GroupChallengeEvent->ShowAction(data_, true);
    if (WorkMap)
        WorkMap->ElementChallengingSet(true, true);
    SetStatus(eUIStatus::Show);
}

// On the song result the caller's handler is told before the popup hides. From the island the show
// methods clear that handler, so the player is sent back to the lobby instead.
void PopupUI_MissionProgress::FastPassFailed() {
    if (isTotalScene) {
        if (onFastPassFailEvent_)
            onFastPassFailEvent_();
        Hide();
        return;
    }
    Hide();
    PlayerServices::Popups()->ForceBackToLobby();
}

void PopupUI_MissionProgress::onTargetContent() {
    // huntAreaSetting is optional and is dereferenced below, so the test is needed even though
    // MissionUISet hides the button when there is no value.
    if (!IsShow() || !data_.huntAreaSetting)
        return;
    Sound(eSound::SE_Click1);
    OpenOver<PopupUI_MissionAreaInfo>(Lifetime(), [setting = *data_.huntAreaSetting](
                                                      PopupUI_MissionAreaInfo& info) { info.Show(setting); });
}

void PopupUI_MissionProgress::onAcquiredItems() {
    if (!IsShow())
        return;
    Sound(eSound::SE_Click1);
    OpenOver<PopupUI_MissionAward>(
        Lifetime(), [items = data_.RewardItems](PopupUI_MissionAward& award) { award.Show(items); });
}

void PopupUI_MissionProgress::onEquipmentEffect() {
    if (!IsShow())
        return;
    Sound(eSound::SE_Click1);
    OpenOver<PopupUI_CharacterWorkingInfo>(
        Lifetime(), [data = data_](PopupUI_CharacterWorkingInfo& info) { info.Show(data); });
}

void PopupUI_MissionProgress::onMapSPPoint() {
    engine::Log::Message("onMapSPPoint");
    if (!IsShow() || !data_.isShowSPPoint)
        return;
    // A special point can hold a song challenge or a story event. The challenge is tested first,
    // so the event plays only when there is none.
    if (data_.HaveSPChallenge()) {
        Sound(eSound::SE_Click1);
        if (GroupChallengeEvent)
            GroupChallengeEvent->ShowAction();
        return;
    }
    if (!data_.SPEventData)
        return;
    Sound(eSound::SE_Click1);
    // The story opens the event's popup and applies the chosen option (with its failure handling).
    engine::ObjRef<PopupUI_MissionProgress> self(*this);
    // The story answers later, when the popup may be gone. The callback therefore holds an object
    // reference and tests it, where a plain this could dangle. An option that was not applied
    // leaves the point as it was.
    CoreServices::StoryPoints()->PlaySPEvent(data_.MapID, CharID, data_.SPEventData->ChoosetEventID,
                                             [self](bool applied) {
                                                 PopupUI_MissionProgress* popup = self.Get();
                                                 if (applied && popup != nullptr)
                                                     popup->FinishSPEventEnd();
                                             });
}

void PopupUI_MissionProgress::FinishSPEventEnd() {
    // Only the displayed state changes here, because the story has already applied the chosen
    // option.
    data_.SPClear = 1;
    if (WorkMap)
        WorkMap->SPPointShowClear();
}

void PopupUI_MissionProgress::onMapPoint() {
    // A decided work has no challenge left to open, so a tap on its point is ignored without a
    // sound.
    if (!IsShow() || data_.Completed())
        return;
    Sound(eSound::SE_Click1);
    if (GroupChallengeEvent)
        GroupChallengeEvent->ShowAction();
}
