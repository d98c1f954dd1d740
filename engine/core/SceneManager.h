#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "engine/base/Event.h"

namespace engine {

class GameObject;
class Scene;

// Scenes by name. A scene is built by its registered builder, which creates the scene's objects.
// Loading destroys every object of the current scene except the persistent ones (DontDestroyOnLoad)
// and runs the new scene's builder.
class SceneManager {
public:
    using Builder = std::function<void()>;

    static void RegisterScene(std::string name, Builder builder);
    static bool HasScene(std::string_view name);
    // Takes effect at the end of the current frame. Unknown names log an error, keep the current
    // scene and return false. A later call in the same frame replaces an earlier one.
    static bool LoadScene(std::string_view name);
    static const std::string& ActiveSceneName();
    // Raised with the scene's name after its builder ran.
    static Event<const std::string&>& SceneLoaded();

    // Moves a root object into the persistent area; it survives scene loads. Children cannot be
    // moved alone (warning in the log).
    static void DontDestroyOnLoad(GameObject& object);
    // Moves a persistent root object back into the loaded scene.
    static void MoveToActiveScene(GameObject& object);

    static Scene& ActiveScene();
    static Scene& PersistentArea();

    // Frame loop: applies a pending load. Returns true when a scene was loaded.
    static bool ApplyPendingLoad();
    static bool LoadPending() { return pending_.has_value(); }
    // Destroys every object of both scenes and forgets a pending load (engine shutdown).
    static void DestroyAllObjects();
    // DestroyAllObjects, then forgets registrations and SceneLoaded listeners and names the active
    // scene "" (test fixtures).
    static void Reset();

private:
    static inline std::optional<std::string> pending_;
};

}  // namespace engine
