/*
 * Builds the object tree, owns components and children, and spreads activation and messages
 * through them. Each object is owned by exactly one list, its parent's children_ or its scene's
 * roots_, and parent_ tells which. activeInHierarchy_ caches the combined activity; SetActive and
 * SetParent renew it through RefreshActivation, which drives the behaviours' lifecycle and then
 * descends. Because callbacks can alter the tree, walks collect ObjRef entries on a shared stack
 * first and visit only those still alive.
 */
#include "engine/core/GameObject.h"

#include <algorithm>

#include "engine/base/Log.h"
#include "engine/core/BehaviourRegistry.h"
#include "engine/core/ObjectDestroyer.h"
#include "engine/core/ObjectFinder.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"

namespace engine {
namespace {

// The lists a walk over an object's behaviours or children takes: one stack for every walk, reused
// (a walk that a callback starts stacks its entries on top and takes them off again before the walk
// under it goes on), so walking allocates nothing once the stack has grown.
template <typename T>
std::vector<ObjRef<T>>& WalkStack() {
    static std::vector<ObjRef<T>> stack;
    return stack;
}

// Calls `visit` on each entry the caller pushed from `first` on, while alive, then takes them off.
template <typename T, typename Visit>
void WalkFrom(size_t first, Visit&& visit) {
    // Entries are reached by index because a nested walk may reallocate the stack. The nested walk
    // removes what it pushed, so the range from first to end is intact when visit returns.
    std::vector<ObjRef<T>>& stack = WalkStack<T>();
    const size_t end = stack.size();
    for (size_t i = first; i < end; ++i) {
        if (T* live = stack[i].Get())
            visit(*live);
    }
    stack.erase(stack.begin() + static_cast<std::ptrdiff_t>(first), stack.end());
}

}  // namespace

GameObject::GameObject(CreationKey, std::string name, bool ui) : name_(std::move(name)) {
    // Component's constructor takes its owner from this static. The previous value is put back
    // afterwards, since an object may be created while another object's component is under
    // construction.
    GameObject* previous = std::exchange(Component::constructingOwner_, this);
    std::unique_ptr<Transform> transform;
    if (ui) {
        transform = std::make_unique<RectTransform>();
    } else {
        transform = std::make_unique<Transform>();
    }
    Component::constructingOwner_ = previous;
    transform_ = transform.get();
    // The transform enters the list first, and the destructor pops from the back, so other
    // components can still reach it in their destructors.
    components_.push_back(std::move(transform));
}

GameObject::~GameObject() {
    // Children first, then components from last to first.
    children_.clear();
    // Popped one by one because std::vector does not specify the order in which it destroys its
    // elements.
    while (!components_.empty())
        components_.pop_back();
}

GameObject& GameObject::CreateIn(std::string name, GameObject* parent, bool ui) {
    auto object = std::make_unique<GameObject>(CreationKey{}, std::move(name), ui);
    GameObject& created = *object;
    if (parent != nullptr) {
        // scene_ is not set for a child: OwningScene climbs to the root and reads it there.
        created.parent_ = parent;
        parent->children_.push_back(std::move(object));
    } else {
        SceneManager::ActiveScene().Adopt(std::move(object));
    }
    // No components yet, so this runs no callbacks.
    created.activeInHierarchy_ = parent == nullptr || parent->activeInHierarchy_;
    return created;
}

GameObject& GameObject::Create(std::string name, GameObject* parent) {
    return CreateIn(std::move(name), parent, false);
}

GameObject& GameObject::CreateUI(std::string name, GameObject* parent) {
    return CreateIn(std::move(name), parent, true);
}

GameObject* GameObject::Find(std::string_view name) {
    GameObject* found = nullptr;
    ObjectFinder::Visit([&](GameObject& object) {
        if (object.Name() == name)
            found = &object;
        return found == nullptr;
    });
    return found;
}

void GameObject::SetLayer(int layer) {
    if (layer < 0 || layer > 31) {
        Log::Error("SetLayer: layer " + std::to_string(layer) + " is outside 0..31 on " + name_);
        return;
    }
    layer_ = layer;
}

void GameObject::SetActive(bool active) {
    if (activeSelf_ == active)
        return;
    activeSelf_ = active;
    RefreshActivation();
}

void GameObject::RefreshActivation() {
    // The parent's cached value already covers all ancestors, so one level is enough. A child with
    // activeSelf_ true under an inactive parent gets false here, and is visited again when the
    // parent becomes active.
    bool now =
        activeSelf_ && !suspended_ && !destroying_ && (parent_ == nullptr || parent_->activeInHierarchy_);
    // An unchanged result ends the descent, as nothing below can differ on this object's account.
    if (now == activeInHierarchy_)
        return;
    // Stored before any callback, because SyncLifecycle and the children's RefreshActivation read
    // it.
    activeInHierarchy_ = now;
    ObjectDestroyer::CallbackScope scope;
    // Callbacks may add, remove or destroy components and children: walk what was there, while alive.
    std::vector<ObjRef<Behaviour>>& behaviours = WalkStack<Behaviour>();
    const size_t firstBehaviour = behaviours.size();
    for (const auto& component : components_) {
        if (Behaviour* behaviour = component->AsBehaviour())
            behaviours.emplace_back(*behaviour);
    }
    WalkFrom<Behaviour>(firstBehaviour, [](Behaviour& behaviour) { behaviour.SyncLifecycle(); });
    if (children_.empty())
        return;
    std::vector<ObjRef<GameObject>>& children = WalkStack<GameObject>();
    // Children are collected only after this object's behaviours have run, so a parent's callbacks
    // come before its children's, and children added by those callbacks are included.
    const size_t firstChild = children.size();
    for (const auto& child : children_)
        children.emplace_back(*child);
    WalkFrom<GameObject>(firstChild, [this](GameObject& child) {
        // A callback may have moved the child elsewhere; SetParent has then already refreshed it
        // under its new parent.
        if (child.parent_ == this)
            child.RefreshActivation();
    });
}

RectTransform* GameObject::GetRectTransform() const {
    return transform_->IsRectTransform() ? static_cast<RectTransform*>(transform_) : nullptr;
}

void GameObject::AttachComponent(std::unique_ptr<Component> component) {
    Component& attached = *component;
    components_.push_back(std::move(component));
    if (Behaviour* behaviour = attached.AsBehaviour()) {
        // Registration and the attached_ flag come before SyncLifecycle, since Awake may already
        // call SetEnabled, which does nothing to the lifecycle until attached_ is set.
        BehaviourRegistry::Add(*behaviour);
        behaviour->attached_ = true;
        behaviour->SyncLifecycle();
    }
}

GameObject& GameObject::Root() {
    GameObject* object = this;
    while (object->parent_ != nullptr)
        object = object->parent_;
    return *object;
}

Scene& GameObject::OwningScene() const {
    const GameObject* object = this;
    while (object->parent_ != nullptr)
        object = object->parent_;
    return *object->scene_;
}

bool GameObject::IsPersistent() const {
    return OwningScene().IsPersistentArea();
}

std::vector<std::unique_ptr<GameObject>>& GameObject::SiblingList() const {
    // scene_ is read only for a root, so a root must have it set; a child's may be null.
    return parent_ != nullptr ? parent_->children_ : scene_->roots_;
}

// Takes the object out of its owner's list and returns the ownership. The caller has to keep the
// result, or the object is destroyed, and must update parent_ and scene_, which still describe the
// old place.
std::unique_ptr<GameObject> GameObject::DetachFromOwner() {
    auto& siblings = SiblingList();
    auto found =
        std::find_if(siblings.begin(), siblings.end(), [this](const auto& s) { return s.get() == this; });
    std::unique_ptr<GameObject> self = std::move(*found);
    siblings.erase(found);
    return self;
}

bool GameObject::IsChildOf(const GameObject& ancestor) const {
    // The walk begins at the object itself, so an object counts as its own child; SetParent relies
    // on this to refuse itself as parent.
    for (const GameObject* object = this; object != nullptr; object = object->parent_) {
        if (object == &ancestor)
            return true;
    }
    return false;
}

void GameObject::SetParent(GameObject* parent, bool worldPositionStays) {
    if (parent == parent_ || destroying_)
        return;
    if (parent != nullptr && parent->IsChildOf(*this)) {
        Log::Error("SetParent: " + name_ + " cannot become a child of itself or of its own descendant");
        return;
    }
    // The world pose is taken before relinking, because afterwards it would be computed through
    // the new parent.
    Vector3 worldPosition = transform_->Position();
    Quaternion worldRotation = transform_->Rotation();
    Vector3 worldScale = transform_->LossyScale();

    // Looked up while the old chain is intact, so an object that leaves its parent becomes a root
    // of the scene it was in, not of the active one.
    Scene& home = OwningScene();
    std::unique_ptr<GameObject> self = DetachFromOwner();
    if (parent != nullptr) {
        parent_ = parent;
        scene_ = nullptr;
        parent->children_.push_back(std::move(self));
    } else {
        parent_ = nullptr;
        home.Adopt(std::move(self));
    }

    if (worldPositionStays) {
        Vector3 parentScale = parent != nullptr ? parent->GetTransform().LossyScale() : Vector3::One();
        // World scale 6 under a parent scale of 2 gives local scale 3. An axis where the parent's
        // scale is 0 has no solution, so it gets 0 instead of a division by zero.
        auto divide = [](float v, float by) { return by == 0.0f ? 0.0f : v / by; };
        transform_->SetLocalScale({divide(worldScale.x, parentScale.x), divide(worldScale.y, parentScale.y),
                                   divide(worldScale.z, parentScale.z)});
        transform_->SetRotation(worldRotation);
        transform_->SetPosition(worldPosition);
    }
    // Comes last, so callbacks set off by a change of activity see the new parent and the final
    // pose.
    RefreshActivation();
}

GameObject* GameObject::GetChild(int index) const {
    if (index < 0 || index >= ChildCount())
        return nullptr;
    return children_[static_cast<size_t>(index)].get();
}

GameObject* GameObject::FindChild(std::string_view name) const {
    for (const auto& child : children_) {
        if (child->name_ == name)
            return child.get();
    }
    return nullptr;
}

int GameObject::SiblingIndex() const {
    const auto& siblings = SiblingList();
    for (size_t i = 0; i < siblings.size(); ++i) {
        if (siblings[i].get() == this)
            return static_cast<int>(i);
    }
    return -1;
}

void GameObject::SetSiblingIndex(int index) {
    auto& siblings = SiblingList();
    int current = SiblingIndex();
    int last = static_cast<int>(siblings.size()) - 1;
    // A negative or too large index means the last place, so with four siblings both -1 and 9 give
    // 3.
    int target = (index < 0 || index > last) ? last : index;
    if (current < 0 || current == target)
        return;
    auto from = siblings.begin() + current;
    auto to = siblings.begin() + target;
    if (current < target) {
        // Moves towards the end: A to index 2 in A B C D gives B C A D. Rotating shifts the
        // siblings between and keeps their relative order.
        std::rotate(from, from + 1, to + 1);
    } else {
        // Moves towards the front: D to index 1 in A B C D gives A D B C.
        std::rotate(to, from, from + 1);
    }
}

void GameObject::SendMessage(std::string_view method, const std::any& argument) const {
    ObjectDestroyer::CallbackScope scope;
    // Handlers may add or destroy components: deliver to the behaviours there now, while alive.
    std::vector<ObjRef<Behaviour>>& behaviours = WalkStack<Behaviour>();
    const size_t first = behaviours.size();
    for (const auto& component : components_) {
        if (Behaviour* behaviour = component->AsBehaviour())
            behaviours.emplace_back(*behaviour);
    }
    // Only this object's behaviours are asked, not its children's. The result of DeliverMessage is
    // dropped, so a message without a handler passes silently.
    WalkFrom<Behaviour>(first, [&](Behaviour& behaviour) { behaviour.DeliverMessage(method, argument); });
}

}  // namespace engine
