/*
 * Maps the logical scene to a screen key and opens that screen in a task tied to the component. A
 * scene without a mapping opens nothing.
 */
#include "ui/flow/Main_Com.h"

#include "engine/tasks/RunOwned.h"
#include "ui/flow/ScreenOpener.h"

std::optional<std::string> Main_Com::ScreenFor(BRIMSceneManager::Scene scene) {
    switch (scene) {
        case BRIMSceneManager::Scene::Song:
            return "MainUI_ChooseMusic";
        case BRIMSceneManager::Scene::SongInfo:
            return "MainUI_SongInfo";
        case BRIMSceneManager::Scene::Result:
            return "MainUI_Total";
        default:
            return std::nullopt;
    }
}

void Main_Com::Start() {
    const std::optional<std::string> screen = ScreenFor(BRIMSceneManager::NowScene());
    if (!screen)
        return;
    // The key is copied into the lambda because the local optional ends with Start, while the task
    // may still be running.
    engine::RunOwned(Lifetime(), [key = *screen]() {
        return ScreenOpener::Open("Main_Com: screen", key);
    }).Forget();
}
