/*
 * Keeps the loaded scene, the persistent area and the builder table in one shared state and
 * switches scenes in two steps. LoadScene only records a name; ApplyPendingLoad later empties the
 * active scene, renames it, runs the builder and raises the loaded event. The same Scene object
 * serves each load, so a reference from ActiveScene stays valid while its contents change.
 */
#include "engine/core/SceneManager.h"

#include <map>

#include "engine/base/Log.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"

namespace engine {
namespace {

struct SceneState {
    Scene active{"", false};
    Scene persistent{"DontDestroyOnLoad", true};
    std::map<std::string, SceneManager::Builder, std::less<>> builders;
    Event<const std::string&> loaded;
};

SceneState& State() {
    // Created on the first call, so scenes can be registered from static initialisers in other
    // source files.
    static SceneState state;
    return state;
}

}  // namespace

void SceneManager::RegisterScene(std::string name, Builder builder) {
    State().builders.insert_or_assign(std::move(name), std::move(builder));
}

bool SceneManager::HasScene(std::string_view name) {
    return State().builders.contains(name);
}

bool SceneManager::LoadScene(std::string_view name) {
    if (!HasScene(name)) {
        Log::Error("LoadScene: no scene named \"" + std::string(name) + "\" is registered");
        return false;
    }
    pending_ = std::string(name);
    return true;
}

const std::string& SceneManager::ActiveSceneName() {
    return State().active.Name();
}

Event<const std::string&>& SceneManager::SceneLoaded() {
    return State().loaded;
}

Scene& SceneManager::ActiveScene() {
    return State().active;
}

Scene& SceneManager::PersistentArea() {
    return State().persistent;
}

void SceneManager::DontDestroyOnLoad(GameObject& object) {
    if (object.Parent() != nullptr) {
        Log::Warning("DontDestroyOnLoad only works for root objects: " + object.Name());
        return;
    }
    if (object.IsPersistent())
        return;
    State().persistent.Adopt(object.DetachFromOwner());
}

void SceneManager::MoveToActiveScene(GameObject& object) {
    if (object.Parent() != nullptr) {
        Log::Warning("MoveToActiveScene only works for root objects: " + object.Name());
        return;
    }
    if (!object.IsPersistent())
        return;
    State().active.Adopt(object.DetachFromOwner());
}

bool SceneManager::ApplyPendingLoad() {
    if (!pending_)
        return false;
    // The request is taken out before anything runs, so a LoadScene call from a destroy callback,
    // the builder or a listener stays pending for the next ApplyPendingLoad instead of being
    // wiped.
    std::string name = std::move(*pending_);
    pending_.reset();
    SceneState& state = State();
    state.active.DestroyAll();
    // Renamed only after the old objects are gone: their OnDestroy still reads the old name, the
    // builder already reads the new one.
    state.active.name_ = name;
    auto found = state.builders.find(name);
    if (found != state.builders.end()) {
        Builder builder = found->second;  // the builder may register scenes
        builder();
    }
    state.loaded.Invoke(name);
    return true;
}

void SceneManager::DestroyAllObjects() {
    SceneState& state = State();
    pending_.reset();
    state.active.DestroyAll();
    state.persistent.DestroyAll();
    // Destroy callbacks of persistent objects may have made objects in the loaded scene.
    state.active.DestroyAll();
}

void SceneManager::Reset() {
    DestroyAllObjects();
    SceneState& state = State();
    // Cleared after the objects, so that scenes registered by destroy callbacks are forgotten as
    // well.
    state.builders.clear();
    state.loaded.Clear();
    state.active.name_.clear();
}

}  // namespace engine
