#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

// The engine scenes of the game. Each is registered with the engine under its name and, when
// loaded, runs the builders the subsystems contributed to it, in the order they were added (a
// scene without builders loads empty).
class GameScenes {
public:
    using Builder = std::function<void()>;

    // The loading screen the application opens with.
    static constexpr std::string_view FirstScene = "GameInit";

    // FirstScene, then the scenes that serve the logical scenes.
    static std::vector<std::string> SceneNames();
    // Registers every scene name with the engine's scene manager.
    static void Register();
    // Adds a builder to a scene (any name; it is registered with the engine when new).
    static void AddBuilder(std::string_view sceneName, Builder builder);
    static size_t BuilderCount(std::string_view sceneName);

    // Forgets every contributed builder (engine resets call it too).
    static void Reset();

private:
    static void RegisterWithEngine(const std::string& sceneName);
};
