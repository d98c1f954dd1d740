/*
 * Starts the fade and times the scene change with fixed delays, 0.5 seconds plus 500 milliseconds,
 * not by the tween's end. Without a root group the fade is skipped and the delays still run.
 */
#include "ui/flow/TitleState_MoveToLobby.h"

#include "core/scenes/BRIMSceneManager.h"
#include "engine/tasks/Awaitables.h"
#include "engine/tasks/RunOwned.h"
#include "engine/ui/UiTweens.h"
#include "ui/flow/GameTitle.h"

void TitleState_MoveToLobby::StateStart() {
    ::GameTitle& title = GameTitle();
    // Tied to the title, whose reference the lambda holds; the state object itself is not
    // captured.
    engine::RunOwned(title.Lifetime(), [&title]() -> engine::Task<void> {
        if (engine::ui::CanvasGroup* root = title.Root())
            engine::ui::UiTweens::FadeTo(*root, 0.0f, FadeTime);
        // The fade, then the wait: the lobby comes a second later.
        co_await engine::DelaySeconds(FadeTime);
        co_await engine::Delay(WaitMilliseconds);
        BRIMSceneManager::ToScene(BRIMSceneManager::Scene::MainLobby);
    }).Forget();
}
