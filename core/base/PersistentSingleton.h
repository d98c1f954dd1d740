#pragma once

#include "core/base/PersistentComponentSingleton.h"
#include "core/base/TypeName.h"
#include "engine/core/ObjectFinder.h"

// A component T on a bare scene object, kept across scene loads: the first T found in the loaded
// scenes, or a new object named after T's short type name carrying a fresh T (which wakes up, is
// recorded and initialised before Instance returns).
// Derive as `class ComBGMPlayer : public PersistentSingleton<ComBGMPlayer>`.
template <typename T>
class PersistentSingleton : public PersistentComponentSingleton<T> {
    using Base = PersistentComponentSingleton<T>;

public:
    static T& Instance() {
        if (T* current = Base::instance_.Get())
            return *current;
        Base::RegisterReset();
        if (T* found = engine::ObjectFinder::FindFirst<T>()) {
            Base::instance_ = found;
            return *found;
        }
        engine::GameObject& object = engine::GameObject::Create(TypeShortName<T>());
        T& created = object.AddComponent<T>();
        if (Base::instance_.Get() == nullptr)
            Base::instance_ = &created;
        return *Base::instance_.Get();
    }
};
