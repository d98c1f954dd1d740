#pragma once

#include <stdexcept>
#include <string>
#include <string_view>
#include <unordered_map>

#include "core/assets/ResourceStation.h"
#include "core/assets/TemplateCloneOption.h"
#include "core/assets/eBundle.h"
#include "core/base/Singleton.h"
#include "core/base/TypeName.h"
#include "core/pool/PoolData.h"
#include "engine/core/GameObject.h"
#include "engine/tasks/Task.h"

// Reuses clones of object templates. Pools are keyed "<group>_<template name without (Clone)>"; idle
// instances wait inactive under a parking object named the key, below the root "PoolGroup" that
// survives scene loads, and come out first in, first out. Pools never destroy, trim or cap instances.
//
// Callers give an instance back with the group it was taken with, at most once while it is idle (a
// second give-back of an idle instance is ignored with a warning), and leave its name as cloned.
class PoolSystem : public Singleton<PoolSystem> {
public:
    static constexpr const char* KeyFormat = "{0}_{1}";
    static constexpr const char* CloneString = "(Clone)";
    static constexpr const char* PoolGroupName = "PoolGroup";

    // An idle instance of the template (the oldest) or a new clone from ResourceStation::LoadObject,
    // re-parented to the option's parent (keeping its world placement), then given the option's local
    // position and rotation, a local scale of one, and activated; without a parent it goes to the top
    // of the active scene. Fails (std::runtime_error) when the template cannot be loaded, when a new
    // clone has no T, or when the oldest idle instance is held by another component type.
    template <typename T>
    static engine::Task<T*> Get(eBundle bundle, std::string fileName, TemplateCloneOption option) {
        const std::string key = Key(bundle, fileName);
        CheckPoolKey(key);
        T* instance = nullptr;
        if (engine::Component* idle = OldestIdle(key)) {
            instance = dynamic_cast<T*>(idle);
            if (instance == nullptr)
                throw std::runtime_error("Pool " + key + ": the idle instance is not a " + TypeFullName<T>());
            DropOldestIdle(key);
        } else {
            engine::GameObject* clone = co_await ResourceStation::LoadObject(bundle, fileName, option);
            instance = clone->GetComponent<T>();
            if (instance == nullptr)
                throw std::runtime_error("Pool " + key + ": the clone has no " + TypeFullName<T>());
        }
        Place(*instance, option);
        co_return instance;
    }

    // Parks the instance in the pool named after the group and its object's name, inactive.
    static void Recover(eBundle bundle, engine::Component& component);
    static void Recover(eBundle bundle, engine::Component* component);

    // KeyFormat filled with the group's name and the file name with every "(Clone)" removed.
    static std::string Key(eBundle bundle, std::string_view fileName);
    // Creates the pool (and the root) when missing.
    static void CheckPoolKey(const std::string& key);

    // Idle instances of a pool (0 for an unknown key).
    static size_t IdleCount(const std::string& key);

    std::unordered_map<std::string, PoolData> PoolDatas;
    engine::ObjRef<engine::Transform> TransformPoolGroup;

private:
    // The oldest idle instance still alive (dead ones are dropped on the way), or null.
    static engine::Component* OldestIdle(const std::string& key);
    static void DropOldestIdle(const std::string& key);
    static void Place(engine::Component& component, const TemplateCloneOption& option);
};
