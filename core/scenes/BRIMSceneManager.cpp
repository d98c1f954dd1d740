/*
 * Tracks the current logical scene and a bounded back history, and drives the engine's scene
 * loads. ToScene records the scene being left before switching, while BackScene takes its target
 * from the history and records nothing, so going back never adds an entry. Both end in Switch, a
 * coroutine that updates nowScene_ and loads the engine scene. All state is static and returns to
 * its start values through the engine's reset hook.
 */
#include "core/scenes/BRIMSceneManager.h"

#include <memory>
#include <string>

#include "core/services/CoreServices.h"
#include "engine/base/FrameHooks.h"
#include "engine/base/Log.h"
#include "engine/core/SceneManager.h"
#include "engine/tasks/Awaitables.h"

namespace {

// The static initialiser runs once, so repeated calls add a single hook.
void EnsureResetHook() {
    static const bool registered = [] {
        engine::FrameHooks::AddResetHook([] { BRIMSceneManager::Reset(); });
        return true;
    }();
    (void)registered;
}

bool RecordsHistory(BRIMSceneManager::Scene scene) {
    using Scene = BRIMSceneManager::Scene;
    return scene == Scene::Song || scene == Scene::Store || scene == Scene::Map;
}

}  // namespace

std::string_view BRIMSceneManager::SceneName(Scene scene) {
    switch (scene) {
        case Scene::Wait:
            return "Wait";
        case Scene::Logo:
            return "Logo";
        case Scene::Title:
            return "Title";
        case Scene::Song:
            return "Song";
        case Scene::Store:
            return "Store";
        case Scene::Map:
            return "Map";
        case Scene::SongInfo:
            return "SongInfo";
        case Scene::Game:
            return "Game";
        case Scene::Result:
            return "Result";
        case Scene::Edit:
            return "Edit";
        case Scene::MainLobby:
            return "MainLobby";
    }
    return "Wait";
}

// Several logical scenes share one engine scene: Store, SongInfo and Edit, for example, all fall
// to the default and load "Song".
std::string_view BRIMSceneManager::LoadedSceneName(Scene scene) {
    switch (scene) {
        case Scene::Title:
            return "Title";
        case Scene::Map:
            return "MainGame";
        case Scene::Game:
            return "MGGame";
        case Scene::Result:
            return "Result";
        case Scene::MainLobby:
            return "MainLobby";
        default:
            return "Song";
    }
}

void BRIMSceneManager::SetNowScene(Scene scene) {
    EnsureResetHook();
    if (nowScene_ != scene)
        nowScene_ = scene;
}

void BRIMSceneManager::ToScene(Scene toScene) {
    EnsureResetHook();
    // Has to come before the switch, since it reads nowScene_, which the switch overwrites.
    RecordHistory();
    StartSwitch(toScene);
}

void BRIMSceneManager::BackScene() {
    EnsureResetHook();
    if (previousScenes_.empty()) {
        StartSwitch(Scene::MainLobby);
        return;
    }
    const Scene last = previousScenes_.back();
    engine::Log::Message("PreviousScenes" + std::string(SceneName(last)));
    previousScenes_.pop_back();
    StartSwitch(last);
}

void BRIMSceneManager::Reset() {
    nowScene_ = Scene::Title;
    previousScenes_.clear();
}

// Leaving the lobby restarts the history with the lobby alone; leaving Game or Result changes
// nothing. Going MainLobby, Map, Game, Result gives [MainLobby, Map], so BackScene from Result
// returns to Map and leaves [MainLobby].
void BRIMSceneManager::RecordHistory() {
    if (RecordsHistory(nowScene_)) {
        if (!previousScenes_.empty() && previousScenes_.back() == nowScene_)
            return;
        previousScenes_.push_back(nowScene_);
        // A sixth entry pushes out the oldest, which can be the lobby; BackScene still ends there
        // once the list is empty.
        if (previousScenes_.size() > MaxHistory)
            previousScenes_.erase(previousScenes_.begin());
        return;
    }
    if (nowScene_ == Scene::MainLobby)
        previousScenes_.assign(1, Scene::MainLobby);
}

void BRIMSceneManager::StartSwitch(Scene target) {
    Switch(target).Forget();
}

engine::Task<void> BRIMSceneManager::Switch(Scene target) {
    CoreServices::AnalyticsManager()->AnalyticsInProcess(std::string(SceneName(target)));
    // Worked out before SetNowScene, because it also depends on the scene being left, and kept for
    // the second half after the load.
    const bool useLoadingPage = target == Scene::Map || nowScene_ == Scene::Map;
    if (useLoadingPage) {
        CoreServices::LoadingPopup()->Show();
        co_await engine::Delay(LoadingPageWaitMilliseconds);
    }
    // Set before the load, so code run by the new scene already sees it as the current one.
    SetNowScene(target);
    engine::SceneManager::LoadScene(LoadedSceneName(target));
    if (useLoadingPage) {
        co_await engine::Delay(LoadingPageWaitMilliseconds);
        CoreServices::LoadingPopup()->Hide();
    }
}
