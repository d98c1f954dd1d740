/*
 * Covers the switch with the loading popup while the island waits and fades out, then gives the
 * target two callbacks that cover its closing and hand the island back.
 */
#include "screens/hud/HudHandOff.h"

#include <utility>

#include "core/services/CoreServices.h"
#include "engine/tasks/Awaitables.h"
#include "screens/hud/services/HudServices.h"

engine::Task<void> HudHandOff::Run(const Hooks& hooks, OpenTarget open) {
    // Copied: the owner's hooks may change while this waits.
    const Hooks kept = hooks;
    CoreServices::LoadingPopup()->Show();
    HudServices::Island()->MainGameWait();
    co_await engine::Delay(WaitMilliseconds);
    if (kept.TempHideEvent)
        kept.TempHideEvent();
    open([] { TempMainUI_CloseBefore(); },
         [kept] {
             TempMainUI_CloseAfter(kept);
             HudServices::Island()->MainGameShow();
         });
    // Runs as soon as open returns, even if the target is still being made by a task that open
    // started.
    CoreServices::LoadingPopup()->Hide();
}

void HudHandOff::TempMainUI_CloseBefore() {
    CoreServices::LoadingPopup()->Show();
}

void HudHandOff::TempMainUI_CloseAfter(const Hooks& hooks) {
    if (hooks.ShowResumeEvent)
        hooks.ShowResumeEvent();
    CoreServices::LoadingPopup()->Hide();
}
