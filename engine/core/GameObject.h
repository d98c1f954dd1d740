#pragma once

#include <any>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

#include "engine/base/Lifetime.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Component.h"
#include "engine/core/ObjectDestroyer.h"
#include "engine/core/RectTransform.h"
#include "engine/core/Transform.h"

namespace engine {

class Scene;

// Where a template clone came from, so it can be cloned again.
struct TemplateSource {
    std::string group;
    std::string name;
};

// A scene object: a name, an active flag, a tag, a layer, a place in the hierarchy, a transform and
// components. Root objects are owned by their scene, children by their parent; callers hold
// references for the current call and ObjRef<GameObject> beyond it.
class GameObject {
    struct CreationKey {
        explicit CreationKey() = default;
    };

public:
    // A new active object at the top of the active scene, or the last child of `parent`.
    static GameObject& Create(std::string name, GameObject* parent = nullptr);
    // The same with a RectTransform (UI objects).
    static GameObject& CreateUI(std::string name, GameObject* parent = nullptr);
    // The first active object with this name (active scene first, then persistent objects).
    static GameObject* Find(std::string_view name);

    GameObject(CreationKey, std::string name, bool ui);
    ~GameObject();
    GameObject(const GameObject&) = delete;
    GameObject& operator=(const GameObject&) = delete;

    const std::string& Name() const { return name_; }
    void SetName(std::string name) { name_ = std::move(name); }
    const std::string& Tag() const { return tag_; }
    void SetTag(std::string tag) { tag_ = std::move(tag); }
    bool CompareTag(std::string_view tag) const { return tag_ == tag; }
    int Layer() const { return layer_; }
    // 0 to 31; other values are refused with an error in the log.
    void SetLayer(int layer);

    bool ActiveSelf() const { return activeSelf_; }
    bool ActiveInHierarchy() const { return activeInHierarchy_; }
    void SetActive(bool active);

    Transform& GetTransform() { return *transform_; }
    const Transform& GetTransform() const { return *transform_; }
    // Null for objects made with Create.
    RectTransform* GetRectTransform() const;

    GameObject* Parent() const { return parent_; }
    // worldPositionStays keeps the world position, rotation and scale; otherwise the local values stay.
    // Refused (error in the log) when `parent` is this object or one of its descendants.
    void SetParent(GameObject* parent, bool worldPositionStays = true);
    GameObject& Root();
    int ChildCount() const { return static_cast<int>(children_.size()); }
    // Null when out of range.
    GameObject* GetChild(int index) const;
    // Direct child by name (active or not).
    GameObject* FindChild(std::string_view name) const;
    // Position among the siblings (roots count as siblings within their scene).
    int SiblingIndex() const;
    void SetSiblingIndex(int index);
    void SetAsFirstSibling() { SetSiblingIndex(0); }
    void SetAsLastSibling() { SetSiblingIndex(-1); }
    bool IsChildOf(const GameObject& ancestor) const;

    // Constructs T with `args`, attaches it and, when this object is active in the hierarchy, runs its
    // Awake and OnEnable before returning.
    template <typename T, typename... Args>
    T& AddComponent(Args&&... args);
    template <typename T>
    T* GetComponent() const;
    template <typename T>
    T& GetOrAddComponent();
    template <typename T>
    std::vector<T*> GetComponents() const;
    // This object first, then descendants depth first; inactive objects only with includeInactive.
    template <typename T>
    T* GetComponentInChildren(bool includeInactive = false) const;
    template <typename T>
    std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const;
    // This object first, then its ancestors.
    template <typename T>
    T* GetComponentInParent(bool includeInactive = false) const;
    int ComponentCount() const { return static_cast<int>(components_.size()); }
    Component& GetComponentAt(int index) const { return *components_[static_cast<size_t>(index)]; }

    // Calls the handlers that this object's behaviours registered under `method`; nothing if none did.
    void SendMessage(std::string_view method, const std::any& argument = {}) const;

    // Ends when the object is destroyed.
    LifetimeRef Lifetime() const { return lifetime_.Ref(); }
    bool Destroyed() const { return !lifetime_.Alive(); }
    // Destroy was called; the object goes at the end of the frame.
    bool DestroyRequested() const { return destroyRequested_; }
    // The root lives in the persistent area (DontDestroyOnLoad).
    bool IsPersistent() const;
    Scene& OwningScene() const;

    const std::optional<TemplateSource>& Template() const { return template_; }

private:
    friend class Scene;
    friend class SceneManager;
    friend class Templates;
    friend class ObjectDestroyer;

    static GameObject& CreateIn(std::string name, GameObject* parent, bool ui);
    void AttachComponent(std::unique_ptr<Component> component);
    // Recomputes activeInHierarchy and runs the lifecycle calls of this subtree when it changed.
    void RefreshActivation();
    std::vector<std::unique_ptr<GameObject>>& SiblingList() const;
    std::unique_ptr<GameObject> DetachFromOwner();

    template <typename T, typename Out>
    void CollectInChildren(bool includeInactive, Out& out, bool firstOnly) const;

    std::string name_;
    std::string tag_ = "Untagged";
    int layer_ = 0;
    bool activeSelf_ = true;
    bool activeInHierarchy_ = true;
    bool suspended_ = false;  // counted as inactive while a template builds it
    bool destroying_ = false;
    bool destroyRequested_ = false;
    GameObject* parent_ = nullptr;
    Scene* scene_ = nullptr;  // roots only
    Transform* transform_ = nullptr;
    std::vector<std::unique_ptr<Component>> components_;
    std::vector<std::unique_ptr<GameObject>> children_;
    std::optional<TemplateSource> template_;
    engine::Lifetime lifetime_;
};

// ---- templates ----

template <typename T, typename... Args>
T& GameObject::AddComponent(Args&&... args) {
    static_assert(std::is_base_of_v<Component, T>, "components derive from Component");
    static_assert(!std::is_base_of_v<Transform, T>, "every object has exactly one transform");
    GameObject* previous = std::exchange(Component::constructingOwner_, this);
    auto component = std::make_unique<T>(std::forward<Args>(args)...);
    Component::constructingOwner_ = previous;
    T& added = *component;
    AttachComponent(std::move(component));
    return added;
}

template <typename T>
T* GameObject::GetComponent() const {
    for (const auto& component : components_) {
        if (auto* match = dynamic_cast<T*>(component.get()))
            return match;
    }
    return nullptr;
}

template <typename T>
T& GameObject::GetOrAddComponent() {
    if (T* existing = GetComponent<T>())
        return *existing;
    return AddComponent<T>();
}

template <typename T>
std::vector<T*> GameObject::GetComponents() const {
    std::vector<T*> found;
    for (const auto& component : components_) {
        if (auto* match = dynamic_cast<T*>(component.get()))
            found.push_back(match);
    }
    return found;
}

template <typename T, typename Out>
void GameObject::CollectInChildren(bool includeInactive, Out& out, bool firstOnly) const {
    if (!includeInactive && !activeInHierarchy_)
        return;
    for (const auto& component : components_) {
        if (auto* match = dynamic_cast<T*>(component.get())) {
            out.push_back(match);
            if (firstOnly)
                return;
        }
    }
    for (const auto& child : children_) {
        child->CollectInChildren<T>(includeInactive, out, firstOnly);
        if (firstOnly && !out.empty())
            return;
    }
}

template <typename T>
T* GameObject::GetComponentInChildren(bool includeInactive) const {
    std::vector<T*> found;
    CollectInChildren<T>(includeInactive, found, true);
    return found.empty() ? nullptr : found.front();
}

template <typename T>
std::vector<T*> GameObject::GetComponentsInChildren(bool includeInactive) const {
    std::vector<T*> found;
    CollectInChildren<T>(includeInactive, found, false);
    return found;
}

template <typename T>
T* GameObject::GetComponentInParent(bool includeInactive) const {
    for (const GameObject* object = this; object != nullptr; object = object->parent_) {
        if (!includeInactive && !object->activeInHierarchy_)
            continue;
        if (T* match = object->GetComponent<T>())
            return match;
    }
    return nullptr;
}

template <typename T>
T* Component::GetComponent() const {
    return gameObject_->GetComponent<T>();
}

}  // namespace engine
