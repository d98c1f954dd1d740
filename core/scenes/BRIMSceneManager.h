#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/tasks/Task.h"

// Switches between the game's logical scenes, keeping a short back history so that the results
// and the rhythm game can return to where the player came from.
class BRIMSceneManager {
public:
    enum class Scene {
        Wait = 0,
        Logo = 1,
        Title = 2,
        Song = 3,
        Store = 4,
        Map = 5,
        SongInfo = 6,
        Game = 7,
        Result = 8,
        Edit = 9,
        MainLobby = 10,
    };

    static constexpr size_t MaxHistory = 5;
    // The wait before and again after loading the scene, when the loading page is shown.
    static constexpr double LoadingPageWaitMilliseconds = 1000.0;

    // The member name ("MainLobby").
    static std::string_view SceneName(Scene scene);
    // The engine scene that serves the logical scene ("MainGame" for Map).
    static std::string_view LoadedSceneName(Scene scene);

    static Scene NowScene() { return nowScene_; }
    static void SetNowScene(Scene scene);
    // Oldest first.
    static const std::vector<Scene>& PreviousScenes() { return previousScenes_; }

    // Records the history, then switches; the switch runs on the main loop without being waited for.
    static void ToScene(Scene toScene);
    // Back to the last scene of the history (removing it), or to the lobby when it is empty.
    static void BackScene();

    // Title, an empty history and no switch running (engine resets call it too).
    static void Reset();

private:
    static void RecordHistory();
    static void StartSwitch(Scene target);
    static engine::Task<void> Switch(Scene target);

    static inline Scene nowScene_ = Scene::Title;
    static inline std::vector<Scene> previousScenes_;
};
