/*
 * Keeps an ordered list of builder callbacks for each engine scene name and runs that list when
 * the engine loads the scene. The engine is given only a callback holding the name, and the list
 * is looked up at load time, so builders added after registration still run.
 */
#include "core/scenes/GameScenes.h"

#include <map>
#include <utility>

#include "engine/base/FrameHooks.h"
#include "engine/core/SceneManager.h"

namespace {

std::map<std::string, std::vector<GameScenes::Builder>, std::less<>>& Builders() {
    static std::map<std::string, std::vector<GameScenes::Builder>, std::less<>> builders;
    // The first use of the map also registers the hook that empties it on an engine reset.
    static const bool resetRegistered = [] {
        engine::FrameHooks::AddResetHook([] { GameScenes::Reset(); });
        return true;
    }();
    (void)resetRegistered;
    return builders;
}

void RunBuilders(const std::string& sceneName) {
    auto found = Builders().find(sceneName);
    if (found == Builders().end())
        return;
    // A builder may add builders to the scene; run the ones present when the load began.
    const std::vector<GameScenes::Builder> builders = found->second;
    for (const auto& builder : builders)
        builder();
}

}  // namespace

std::vector<std::string> GameScenes::SceneNames() {
    return {std::string(FirstScene), "Title", "MainLobby", "MainGame", "Song", "MGGame", "Result"};
}

void GameScenes::Register() {
    for (const std::string& name : SceneNames())
        RegisterWithEngine(name);
}

void GameScenes::AddBuilder(std::string_view sceneName, Builder builder) {
    Builders()[std::string(sceneName)].push_back(std::move(builder));
    // Names outside SceneNames become loadable with their first builder; names the engine already
    // has are not registered twice.
    if (!engine::SceneManager::HasScene(sceneName))
        RegisterWithEngine(std::string(sceneName));
}

size_t GameScenes::BuilderCount(std::string_view sceneName) {
    auto found = Builders().find(sceneName);
    return found == Builders().end() ? 0 : found->second.size();
}

// Removes the builders only; a scene's load callback then finds no list and does nothing.
void GameScenes::Reset() {
    Builders().clear();
}

void GameScenes::RegisterWithEngine(const std::string& sceneName) {
    // The name is captured by value because the callback outlives this call.
    engine::SceneManager::RegisterScene(sceneName, [sceneName] { RunBuilders(sceneName); });
}
