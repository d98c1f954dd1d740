#pragma once

#include "core/base/SingletonReset.h"
#include "core/base/TypeName.h"
#include "engine/core/GameObject.h"
#include "engine/core/ObjRef.h"
#include "engine/core/ObjectFinder.h"

// A component T with one reachable instance: the first T found in the loaded scenes, or a new
// scene object named after T's full type name carrying a fresh T. The instance lives as long as its
// object; it is not kept across scene loads (a subclass that needs that does it itself).
// Derive as `class SoundManager : public SingletonMono<SoundManager>`.
template <typename T>
class SingletonMono : public engine::Behaviour {
public:
    static T& Instance() {
        if (T* current = instance_.Get())
            return *current;
        RegisterReset();
        if (T* found = engine::ObjectFinder::FindFirst<T>()) {
            instance_ = found;
            return *found;
        }
        engine::GameObject& object = engine::GameObject::Create(TypeFullName<T>());
        T& created = object.AddComponent<T>();
        instance_ = &created;
        return created;
    }
    // Stores without any lookup; null forgets the instance.
    static void SetInstance(T* instance) {
        RegisterReset();
        instance_ = instance;
    }
    // The stored instance, or null; never creates one.
    static T* ExistingInstance() { return instance_.Get(); }

private:
    static void RegisterReset() {
        if (resetRegistered_)
            return;
        resetRegistered_ = true;
        SingletonReset::Register([] { instance_.Reset(); });
    }

    static inline engine::ObjRef<T> instance_;
    static inline bool resetRegistered_ = false;
};
