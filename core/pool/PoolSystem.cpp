/*
 * Parks idle instances under one object per pool and hands them out again. Get in the header makes
 * sure the pool exists, takes the oldest live instance or loads a clone, and ends in Place;
 * Recover goes the other way. Both build the key with Key, from the file name and from the
 * object's name, so the two must agree once "(Clone)" is removed.
 */
#include "core/pool/PoolSystem.h"

#include "engine/base/Log.h"
#include "engine/base/Vector3.h"
#include "engine/core/SceneManager.h"

std::string PoolSystem::Key(eBundle bundle, std::string_view fileName) {
    std::string name(fileName);
    const std::string_view clone = CloneString;
    // The search goes on from the place of the removal, so "Item(Clone)(Clone)" loses both marks
    // and shares the pool of "Item".
    for (size_t at = name.find(clone); at != std::string::npos; at = name.find(clone, at))
        name.erase(at, clone.size());
    std::string key(BundleName(bundle));
    key.push_back('_');
    key.append(name);
    return key;
}

// On return the pool exists and its parking object is alive, which Recover relies on when it uses
// both without a check. The root is made again if it has been destroyed.
void PoolSystem::CheckPoolKey(const std::string& key) {
    PoolSystem& self = Instance();
    auto found = self.PoolDatas.find(key);
    if (found != self.PoolDatas.end() && found->second.TransformGroup)
        return;
    if (!self.TransformPoolGroup) {
        engine::GameObject& root = engine::GameObject::Create(PoolGroupName);
        engine::SceneManager::DontDestroyOnLoad(root);
        self.TransformPoolGroup = &root.GetTransform();
    }
    engine::GameObject& parking = engine::GameObject::Create(key, &self.TransformPoolGroup->GetGameObject());
    if (found != self.PoolDatas.end()) {
        // The parking object was destroyed from outside: its idle instances went with it.
        found->second = PoolData{{}, &parking.GetTransform()};
        return;
    }
    self.PoolDatas.emplace(key, PoolData{{}, &parking.GetTransform()});
}

size_t PoolSystem::IdleCount(const std::string& key) {
    const PoolSystem& self = Instance();
    auto found = self.PoolDatas.find(key);
    if (found == self.PoolDatas.end())
        return 0;
    size_t alive = 0;
    for (const auto& idle : found->second.Components) {
        if (idle)
            ++alive;
    }
    return alive;
}

// Leaves the instance in the queue: Get checks its type first, and a wrong type throws with the
// queue unchanged. DropOldestIdle then removes that same front entry, so nothing may alter the
// queue between the two calls.
engine::Component* PoolSystem::OldestIdle(const std::string& key) {
    auto found = Instance().PoolDatas.find(key);
    if (found == Instance().PoolDatas.end())
        return nullptr;
    auto& queue = found->second.Components;
    while (!queue.empty() && !queue.front())
        queue.pop_front();
    return queue.empty() ? nullptr : queue.front().Get();
}

void PoolSystem::DropOldestIdle(const std::string& key) {
    auto found = Instance().PoolDatas.find(key);
    if (found != Instance().PoolDatas.end() && !found->second.Components.empty())
        found->second.Components.pop_front();
}

void PoolSystem::Place(engine::Component& component, const TemplateCloneOption& option) {
    engine::GameObject& object = component.GetGameObject();
    engine::Transform* parent = option.Parent.Get();
    // Parenting comes first, since the local values set below are relative to the new parent.
    // Activation comes after them, so the object switches on at its final place.
    object.SetParent(parent != nullptr ? &parent->GetGameObject() : nullptr, true);
    engine::Transform& transform = object.GetTransform();
    transform.SetLocalPosition(option.Position);
    transform.SetLocalRotation(option.EffectiveRotation());
    transform.SetLocalScale(engine::Vector3::One());
    object.SetActive(true);
    // An instance from the pool was under the root that survives scene loads. Without a parent it
    // would still survive them, so it is moved to the active scene.
    if (object.Parent() == nullptr && object.IsPersistent())
        engine::SceneManager::MoveToActiveScene(object);
}

void PoolSystem::Recover(eBundle bundle, engine::Component& component) {
    engine::GameObject& object = component.GetGameObject();
    const std::string key = Key(bundle, object.Name());
    CheckPoolKey(key);
    PoolData& pool = Instance().PoolDatas.at(key);
    engine::GameObject& parking = pool.TransformGroup->GetGameObject();
    // Being inactive under its own parking object marks an instance as idle. Queuing it twice
    // would let two callers receive the same one.
    if (object.Parent() == &parking && !object.ActiveSelf()) {
        engine::Log::Warning("Pool " + key + ": " + object.Name() + " is already idle; not parked again");
        return;
    }
    pool.Components.emplace_back(component);
    object.SetParent(&parking, true);
    object.SetActive(false);
}

void PoolSystem::Recover(eBundle bundle, engine::Component* component) {
    if (component == nullptr) {
        engine::Log::Warning("PoolSystem.Recover: no instance to park");
        return;
    }
    Recover(bundle, *component);
}
