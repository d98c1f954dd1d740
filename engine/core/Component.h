#pragma once

#include <string>

#include "engine/base/Lifetime.h"

namespace engine {

class GameObject;
class Transform;
class Behaviour;

// Something attached to a GameObject. Made only through GameObject::AddComponent, which sets the owner
// before the component's constructor runs, so constructors may already read GetGameObject().
// Inside subclasses the name Lifetime means the member function; write engine::Lifetime for the type.
class Component {
public:
    virtual ~Component() = default;
    Component(const Component&) = delete;
    Component& operator=(const Component&) = delete;

    GameObject& GetGameObject() const { return *gameObject_; }
    Transform& GetTransform() const;
    // The owning object's name.
    const std::string& Name() const;
    // Ends when the component (or its object) is destroyed.
    LifetimeRef Lifetime() const { return lifetime_.Ref(); }
    bool Destroyed() const { return !lifetime_.Alive(); }

    // Shortcuts to the owning object.
    template <typename T>
    T* GetComponent() const;

    // Non-null for behaviours; lets the engine avoid casts on per-frame paths.
    virtual Behaviour* AsBehaviour() { return nullptr; }

protected:
    Component();

private:
    friend class GameObject;
    friend class ObjectDestroyer;

    // Set by AddComponent while the component is being constructed.
    static inline GameObject* constructingOwner_ = nullptr;

    GameObject* gameObject_ = nullptr;
    engine::Lifetime lifetime_;
    bool destroyRequested_ = false;
};

}  // namespace engine
