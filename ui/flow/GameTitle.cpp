/*
 * Runs the title screen as a chain of phases, each an object held by titleStateContext_. Start
 * opens with ScreenAnimate, a tap during Idle leads to NetCheck, and SetState creates the object
 * for whichever phase is asked for. Update steps the phase and animates the waiting text;
 * FixedUpdate forwards the fixed step. The waiting line is shown and faded out separately through
 * TextWaitInfoShow and TextWaitInfoClose.
 */
#include "ui/flow/GameTitle.h"

#include <memory>
#include <utility>

#include "core/localization/LocalizationManager.h"
#include "core/presentation/TouchPanel.h"
#include "core/sound/SoundManager.h"
#include "engine/base/Time.h"
#include "engine/ui/UiTweens.h"
#include "ui/buttons/EventTriggerListener.h"
#include "ui/flow/TitleState_Idle.h"
#include "ui/flow/TitleState_MoveToLobby.h"
#include "ui/flow/TitleState_NetCheck.h"
#include "ui/flow/TitleState_ScreenAnimate.h"

GameTitle::GameTitle(GameTitleReferences references) : references_(std::move(references)) {}

void GameTitle::Start() {
    TouchPanel::Instance().SetShow(true, true);
    if (engine::GameObject* tapTarget = references_.tapTarget.Get()) {
        engine::ObjRef<GameTitle> self(this);
        // The listener keeps an ObjRef rather than this, so a tap arriving after the title is gone
        // is ignored.
        EventTriggerListener::Get(*tapTarget).onClick += [self](engine::GameObject& tapped) {
            if (GameTitle* title = self.Get())
                title->ClickPic(tapped);
        };
    }
    if (engine::ui::CanvasGroup* group = references_.GroupWaitInfo.Get())
        group->GetGameObject().SetActive(false);
    SetState(eTitleState::ScreenAnimate);
    WaitInfo = LocalizationManager::GetTranslation(LocalizationTable::UI, "Connecting");
}

void GameTitle::Update() {
    titleStateContext_.StateUpdate();
    // Read after the phase has been stepped; ClickPic tests this copy, not the context itself.
    state = titleStateContext_.GetState();
    const long long frame = engine::Time::FrameCount();
    // The text is rebuilt only on multiples of WaitInfoFrames, the same frames on which the dots
    // move on.
    if (ShowWaitInfo && frame % WaitInfoFrames == 0) {
        if (engine::ui::Text* text = references_.TextWaitInfo.Get())
            text->SetText(WaitInfoText(WaitInfo, frame));
    }
}

void GameTitle::FixedUpdate() {
    titleStateContext_.StateFixedStep();
}

void GameTitle::OnDestroy() {
    // The running phase ends with the scene (a network check still running is abandoned).
    titleStateContext_.SetState(nullptr);
}

std::string GameTitle::WaitInfoText(const std::string& waitInfo, long long frameCount) {
    // Dividing first gives the step number, and the remainder repeats it every four steps: at 0,
    // 1, 2 and 3 times WaitInfoFrames there are 0, 1, 2 and 3 lit dots. The unlit ones are greyed
    // instead of left out, so the line keeps its three dots and does not shift.
    switch ((frameCount / WaitInfoFrames) % 4) {
        case 0:
            return waitInfo + " <color=#808080>...</color>";
        case 1:
            return waitInfo + " .<color=#808080>..</color>";
        case 2:
            return waitInfo + " ..<color=#808080>.</color>";
        default:
            return waitInfo + " ...";
    }
}

void GameTitle::SetState(eTitleState value) {
    switch (value) {
        case eTitleState::ScreenAnimate:
            // The phase gets a reference to this title, so it must not outlive it; OnDestroy
            // clears the context for that reason.
            titleStateContext_.SetState(std::make_shared<TitleState_ScreenAnimate>(*this));
            break;
        case eTitleState::Idle:
            titleStateContext_.SetState(std::make_shared<TitleState_Idle>(*this));
            break;
        case eTitleState::NetCheck:
            titleStateContext_.SetState(std::make_shared<TitleState_NetCheck>(*this));
            break;
        case eTitleState::MoveToLobby:
            titleStateContext_.SetState(std::make_shared<TitleState_MoveToLobby>(*this));
            break;
        // None leaves the current phase running; it does not stop it.
        case eTitleState::None:
            break;
    }
}

void GameTitle::ClickPic(engine::GameObject& /*tapped*/) {
    // Taps count only while idle, so the opening animation cannot be skipped and a check in
    // progress is not started again by tapping.
    if (state != eTitleState::Idle)
        return;
    SoundManager::Instance().PlaySound(eSound::SE_Click1);
    SetState(eTitleState::NetCheck);
}

void GameTitle::TextWaitInfoShow() {
    if (engine::ui::CanvasGroup* group = references_.GroupWaitInfo.Get()) {
        // A close still fading must not hide it again; a group faded out earlier shows again.
        engine::Tweens::Kill(group);
        group->SetAlpha(1.0f);
        group->GetGameObject().SetActive(true);
    }
    // Set even when the group is missing, so the flag alone does not prove that anything is
    // visible.
    ShowWaitInfo = true;
}

void GameTitle::TextWaitInfoClose() {
    engine::ui::CanvasGroup* group = references_.GroupWaitInfo.Get();
    if (group == nullptr) {
        ShowWaitInfo = false;
        return;
    }
    engine::ObjRef<GameTitle> self(this);
    engine::ObjRef<engine::ui::CanvasGroup> groupRef(group);
    // ShowWaitInfo stays true until the fade is over, so the dots keep moving while the line
    // disappears. The group and the title are checked separately, as either may be gone by then.
    engine::ui::UiTweens::FadeTo(*group, 0.0f, WaitInfoFadeTime).OnComplete([self, groupRef] {
        if (engine::ui::CanvasGroup* faded = groupRef.Get())
            faded->GetGameObject().SetActive(false);
        if (GameTitle* title = self.Get())
            title->ShowWaitInfo = false;
    });
}

void GameTitle::ShowLogo(bool show) {
    // Does nothing once the logo object no longer exists.
    if (engine::GameObject* logo = references_.logo.Get())
        logo->SetActive(show);
}

void GameTitle::ShowStartHint(bool show) {
    if (engine::GameObject* hint = references_.startHint.Get())
        hint->SetActive(show);
}
