/*
 * Takes objects and components apart in two stages: callbacks run and weak handles go null first,
 * and memory is freed later. Destroy only queues a handle, and FlushDeferred passes each one still
 * alive to DestroyImmediate. That runs the callbacks, ends the lifetimes and moves ownership to a
 * dead list, which FreeDestroyed empties once depth_ is zero. The destroying_ flags stop callbacks
 * from starting the same teardown again.
 */
#include "engine/core/ObjectDestroyer.h"

#include <algorithm>
#include <memory>
#include <vector>

#include "engine/base/Log.h"
#include "engine/core/BehaviourRegistry.h"
#include "engine/core/GameObject.h"

namespace engine {
namespace {

// One of the two handles is set per entry. Both are weak, so a target destroyed before the flush
// reads null and is skipped.
struct DeferredDestroy {
    ObjRef<GameObject> object;
    ObjRef<Component> component;
};

struct DestroyState {
    std::vector<DeferredDestroy> deferred;
    std::vector<std::unique_ptr<GameObject>> deadObjects;
    std::vector<std::unique_ptr<Component>> deadComponents;
};

DestroyState& State() {
    static DestroyState state;
    return state;
}

}  // namespace

void ObjectDestroyer::Destroy(GameObject& object) {
    // Repeated requests queue one entry, and an object already being torn down needs none.
    if (object.destroyRequested_ || object.destroying_)
        return;
    object.destroyRequested_ = true;
    State().deferred.push_back({ObjRef<GameObject>(object), {}});
}

void ObjectDestroyer::Destroy(Component& component) {
    // GetTransform dereferences its pointer unchecked, so the transform has to live as long as its
    // object.
    if (&component == &component.GetGameObject().GetTransform()) {
        Log::Error("Destroy: the transform of " + component.Name() +
                   " cannot be destroyed; destroy the object");
        return;
    }
    if (component.destroyRequested_)
        return;
    component.destroyRequested_ = true;
    State().deferred.push_back({{}, ObjRef<Component>(component)});
}

// Marks the whole subtree before any callback runs, so a callback that destroys a descendant
// returns early instead of detaching it in the middle of the walk.
void ObjectDestroyer::MarkDestroying(GameObject& object) {
    object.destroying_ = true;
    for (auto& child : object.children_)
        MarkDestroying(*child);
}

void ObjectDestroyer::CallOnDestroy(GameObject& object) {
    // Indexing with the size read anew each pass keeps the loop valid if OnDestroy adds a
    // component and the vector reallocates; an iterator would dangle.
    for (size_t i = 0; i < object.components_.size(); ++i) {
        Behaviour* behaviour = object.components_[i]->AsBehaviour();
        if (behaviour == nullptr || behaviour->destroying_)
            continue;
        // Set before the callback, so a behaviour that destroys itself in OnDestroy does not get
        // the call twice.
        behaviour->destroying_ = true;
        if (behaviour->awoken_)
            behaviour->OnDestroy();
    }
    for (size_t i = 0; i < object.children_.size(); ++i)
        CallOnDestroy(*object.children_[i]);
}

// Runs after the callbacks, so ObjRef handles into the subtree still resolve during OnDisable and
// OnDestroy and read null from here on.
void ObjectDestroyer::EndLifetimes(GameObject& object) {
    object.lifetime_.End();
    for (auto& component : object.components_) {
        component->lifetime_.End();
        if (Behaviour* behaviour = component->AsBehaviour())
            BehaviourRegistry::Remove(*behaviour);
    }
    for (auto& child : object.children_)
        EndLifetimes(*child);
}

void ObjectDestroyer::DestroyImmediate(GameObject& object) {
    if (object.destroying_)
        return;
    {
        CallbackScope scope;  // memory stays until the callbacks below are done
        MarkDestroying(object);
        // The subtree now counts as inactive: enabled behaviours get OnDisable.
        object.RefreshActivation();
        CallOnDestroy(object);
        EndLifetimes(object);
        // The dead list takes over ownership, which keeps references held further up the call
        // stack valid until FreeDestroyed.
        State().deadObjects.push_back(object.DetachFromOwner());
    }
}

void ObjectDestroyer::DestroyImmediate(Component& component) {
    GameObject& object = component.GetGameObject();
    if (&component == &object.GetTransform()) {
        Log::Error("DestroyImmediate: the transform of " + object.Name() + " cannot be destroyed");
        return;
    }
    if (component.Destroyed())
        return;
    CallbackScope scope;
    if (Behaviour* behaviour = component.AsBehaviour()) {
        if (behaviour->destroying_)
            return;
        behaviour->destroying_ = true;
        if (behaviour->enabledCalled_) {
            // Cleared before the call, so code reached from OnDisable already finds the flag down.
            behaviour->enabledCalled_ = false;
            behaviour->OnDisable();
        }
        if (behaviour->awoken_)
            behaviour->OnDestroy();
        BehaviourRegistry::Remove(*behaviour);
    }
    component.lifetime_.End();
    auto& components = object.components_;
    // Searched only now, because the callbacks above may have added or removed components and
    // shifted positions.
    auto found = std::find_if(components.begin(), components.end(),
                              [&](const auto& c) { return c.get() == &component; });
    if (found == components.end())
        return;
    // Moved out before the erase, which would otherwise free the component while its own code may
    // still be on the stack.
    State().deadComponents.push_back(std::move(*found));
    components.erase(found);
}

void ObjectDestroyer::FlushDeferred() {
    auto& deferred = State().deferred;
    // Destroy callbacks may queue more; those go in the same flush.
    for (size_t i = 0; i < deferred.size(); ++i) {
        // A copy, since callbacks may queue more entries and reallocate the vector under a
        // reference.
        DeferredDestroy entry = deferred[i];
        if (GameObject* object = entry.object.Get())
            DestroyImmediate(*object);
        if (Component* component = entry.component.Get())
            DestroyImmediate(*component);
    }
    deferred.clear();
}

size_t ObjectDestroyer::DeferredCount() {
    return State().deferred.size();
}

void ObjectDestroyer::FreeDestroyed() {
    if (depth_ > 0)
        return;
    DestroyState& state = State();
    // Destructors run no callbacks, but move the lists out in case one destroys more.
    while (!state.deadObjects.empty() || !state.deadComponents.empty()) {
        auto objects = std::move(state.deadObjects);
        auto components = std::move(state.deadComponents);
        state.deadObjects.clear();
        state.deadComponents.clear();
        // Components go before objects, so one that died in the same round as its owner is
        // destroyed while that owner still exists.
        components.clear();
        objects.clear();
    }
}

// Queued requests are dropped without running callbacks; what is already dead is freed, unless
// depth_ is above zero.
void ObjectDestroyer::Reset() {
    State().deferred.clear();
    FreeDestroyed();
}

}  // namespace engine
