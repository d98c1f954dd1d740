/*
 * Binds a component to the object named by constructingOwner_ at construction, and forwards
 * transform and name lookups to that object.
 */
#include "engine/core/Component.h"

#include "engine/base/Log.h"
#include "engine/core/GameObject.h"

namespace engine {

Component::Component() : gameObject_(constructingOwner_) {
    if (gameObject_ == nullptr)
        Log::Error("A component was made outside GameObject::AddComponent");
}

Transform& Component::GetTransform() const {
    return gameObject_->GetTransform();
}

const std::string& Component::Name() const {
    return gameObject_->Name();
}

}  // namespace engine
