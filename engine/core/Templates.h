#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/GameObject.h"

namespace engine {

// The registry of object templates (what a prefab is elsewhere): a builder per group and name that
// configures a fresh root object (children, components, values). The tree is built inactive and
// activated when the builder returns, so every Awake sees the whole tree.
class Templates {
public:
    using Builder = std::function<void(GameObject& root)>;

    // Registers or replaces. RegisterUI gives the root a RectTransform.
    static void Register(std::string group, std::string name, Builder builder);
    static void RegisterUI(std::string group, std::string name, Builder builder);
    static bool Has(std::string_view group, std::string_view name);
    struct Entry {
        std::string group;
        std::string name;
    };
    // The registered templates by group and name (only those registered with RegisterUI, when asked).
    static std::vector<Entry> List(bool uiOnly = false);
    // Builds a clone named "<name>(Clone)" at the top of the active scene or as the last child of
    // `parent` (the builder's values then count as local). Unknown: warning in the log, null.
    static GameObject* Instantiate(std::string_view group, std::string_view name,
                                   GameObject* parent = nullptr);
    // Re-runs the builder `original` came from and names the clone "<original name>(Clone)".
    // An object not built from a template: warning, null.
    static GameObject* Instantiate(const GameObject& original, GameObject* parent = nullptr);
    // Instantiate, then the clone's component T; null when the template is unknown or lacks T (the
    // clone then stays in the scene, as a clone without the asked component would).
    template <typename T>
    static T* InstantiateAs(std::string_view group, std::string_view name, GameObject* parent = nullptr) {
        GameObject* clone = Instantiate(group, name, parent);
        return clone != nullptr ? clone->GetComponent<T>() : nullptr;
    }
    static void Clear();
    static size_t Count();

private:
    static GameObject* Build(const std::string& group, const std::string& name, std::string cloneName,
                             GameObject* parent);
};

}  // namespace engine
