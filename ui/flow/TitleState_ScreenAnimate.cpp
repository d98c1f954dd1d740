/*
 * Plays the opening as one timed task on the title: music and fade, logo, version gate, then an
 * optional wait for the running sign-in. The start hint and the Idle phase come last, so the
 * player is invited to tap after all of that is over. A failed gate ends the task, and the title
 * stays in this phase.
 */
#include "ui/flow/TitleState_ScreenAnimate.h"

#include <memory>
#include <string>

#include "core/services/CoreServices.h"
#include "core/sound/ComBGMPlayer.h"
#include "core/startup/GameInitSystem.h"
#include "engine/core/ObjRef.h"
#include "engine/tasks/Awaitables.h"
#include "engine/tasks/RunOwned.h"
#include "engine/ui/UiTweens.h"
#include "ui/flow/GameTitle.h"
#include "ui/flow/VersionGate.h"

void TitleState_ScreenAnimate::StateStart() {
    ::GameTitle& title = GameTitle();
    engine::RunOwned(title.Lifetime(), [&title]() { return Animate(title); }).Forget();
}

engine::Task<void> TitleState_ScreenAnimate::Animate(::GameTitle& title) {
    title.ShowLogo(false);
    title.ShowStartHint(false);
    ComBGMPlayer::Instance().PlayTitleBGM();
    if (engine::ui::CanvasGroup* root = title.Root()) {
        // Alpha is set to zero first so that the fade starts from an invisible screen, whatever
        // value the scene held.
        root->SetAlpha(0.0f);
        engine::ui::UiTweens::FadeTo(*root, 1.0f, FadeInTime);
    }
    co_await engine::Delay(LogoDelayMilliseconds);
    title.ShowLogo(true);
    // The gate is checked about a second after the start (200 + 800 ms), when the half-second fade
    // has had time to end.
    co_await engine::Delay(GateDelayMilliseconds);

    if (!VersionGate::Passes()) {
        // No way past the gate: the message closes the application.
        VersionGate::ShowUpdateMessage();
        co_return;
    }
    const std::string accountId = CoreServices::LocalSaveDataSystem()->AccountID();
    // The wait needs both a stored account and a fetch in progress; otherwise the hint appears at
    // once.
    if (!accountId.empty() && GameInitSystem::IsFetching()) {
        engine::ObjRef<::GameTitle> self(title);
        GameInitSystem::LoginUpdateAction = [self](const std::string& text) {
            if (::GameTitle* owner = self.Get())
                owner->SetWaitInfo(text);
        };
        title.TextWaitInfoShow();
        co_await engine::WaitUntil([] { return GameInitSystem::IsFetchFinish(); });
        title.TextWaitInfoClose();
        // The hook is static and would outlive this wait, so it is cleared once the fetch has
        // finished.
        GameInitSystem::LoginUpdateAction = nullptr;
    }
    title.ShowStartHint(true);
    title.SetState(eTitleState::Idle);
}
