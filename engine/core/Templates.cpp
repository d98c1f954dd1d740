/*
 * Stores builders under a combined group and name key and makes clones by running them again. Both
 * Instantiate overloads end in Build, which creates the root, records its source, runs the builder
 * while the tree is suspended and then activates it. The recorded source lets an existing object
 * be cloned, but the clone gets the builder's values, not changes made to the original since.
 */
#include "engine/core/Templates.h"

#include <map>

#include "engine/base/Log.h"
#include "engine/core/GameObject.h"

namespace engine {
namespace {

struct TemplateEntry {
    Templates::Builder builder;
    bool ui = false;
    std::string group;
    std::string name;
};

using TemplateMap = std::map<std::string, TemplateEntry, std::less<>>;

TemplateMap& Registry() {
    static TemplateMap registry;
    return registry;
}

std::string KeyOf(std::string_view group, std::string_view name) {
    std::string key;
    key.reserve(group.size() + name.size() + 1);
    key.append(group).push_back('/');
    key.append(name);
    return key;
}

}  // namespace

void Templates::Register(std::string group, std::string name, Builder builder) {
    // The key must be built first, because the next statement moves group and name into the entry.
    std::string key = KeyOf(group, name);
    Registry().insert_or_assign(std::move(key),
                                TemplateEntry{std::move(builder), false, std::move(group), std::move(name)});
}

void Templates::RegisterUI(std::string group, std::string name, Builder builder) {
    std::string key = KeyOf(group, name);
    Registry().insert_or_assign(std::move(key),
                                TemplateEntry{std::move(builder), true, std::move(group), std::move(name)});
}

std::vector<Templates::Entry> Templates::List(bool uiOnly) {
    std::vector<Entry> list;
    // The map iterates in key order, so the list comes out sorted by "group/name", not by order of
    // registration.
    for (const auto& [key, entry] : Registry()) {
        if (!uiOnly || entry.ui)
            list.push_back({entry.group, entry.name});
    }
    return list;
}

bool Templates::Has(std::string_view group, std::string_view name) {
    return Registry().contains(KeyOf(group, name));
}

GameObject* Templates::Instantiate(std::string_view group, std::string_view name, GameObject* parent) {
    return Build(std::string(group), std::string(name), std::string(name) + "(Clone)", parent);
}

GameObject* Templates::Instantiate(const GameObject& original, GameObject* parent) {
    if (!original.template_) {
        Log::Warning("Instantiate: " + original.Name() + " was not built from a template");
        return nullptr;
    }
    // The suffix is added to the current name, so cloning "Coin(Clone)" gives
    // "Coin(Clone)(Clone)".
    return Build(original.template_->group, original.template_->name, original.Name() + "(Clone)", parent);
}

GameObject* Templates::Build(const std::string& group, const std::string& name, std::string cloneName,
                             GameObject* parent) {
    auto found = Registry().find(KeyOf(group, name));
    if (found == Registry().end()) {
        Log::Warning("Template not found: " + group + "/" + name);
        return nullptr;
    }
    // A copy keeps the running function alive even if the builder replaces its own template or
    // calls Clear.
    TemplateEntry entry = found->second;  // the builder may register templates
    GameObject& root = GameObject::CreateIn(name, parent, entry.ui);
    root.template_ = TemplateSource{group, name};
    // Built inactive so that Awake runs once the whole tree exists.
    root.suspended_ = true;
    root.RefreshActivation();
    entry.builder(root);
    // While the builder runs, the root bears the template's name. Setting the clone name here
    // overrides a name the builder gave the root, and doing it before activation lets Awake see
    // the final one.
    root.SetName(std::move(cloneName));
    root.suspended_ = false;
    root.RefreshActivation();
    return &root;
}

void Templates::Clear() {
    Registry().clear();
}

size_t Templates::Count() {
    return Registry().size();
}

}  // namespace engine
