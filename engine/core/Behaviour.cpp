/*
 * Turns a behaviour's enabled flag and its object's activity into Awake, OnEnable and OnDisable
 * calls, and hands named messages to registered handlers. SetEnabled, GameObject::AttachComponent
 * and GameObject::RefreshActivation all end in SyncLifecycle, which compares the wanted state with
 * enabledCalled_, so a repeated call changes nothing. Start is only queued here;
 * BehaviourRegistry::RunStarts calls it later.
 */
#include "engine/core/Behaviour.h"

#include <algorithm>

#include "engine/core/BehaviourRegistry.h"
#include "engine/core/GameObject.h"
#include "engine/core/ObjectDestroyer.h"

namespace engine {

Behaviour::~Behaviour() {
    BehaviourRegistry::Remove(*this);
}

void Behaviour::SetEnabled(bool enabled) {
    if (enabled_ == enabled)
        return;
    enabled_ = enabled;
    // A constructor may set the flag; the lifecycle starts once the component is attached.
    if (attached_)
        SyncLifecycle();
}

void Behaviour::RegisterMessage(std::string name, MessageHandler handler) {
    auto found =
        std::find_if(messages_.begin(), messages_.end(), [&](const auto& m) { return m.first == name; });
    auto shared = std::make_shared<const MessageHandler>(std::move(handler));
    if (found != messages_.end()) {
        found->second = std::move(shared);
        return;
    }
    messages_.emplace_back(std::move(name), std::move(shared));
}

void Behaviour::UnregisterMessage(std::string_view name) {
    std::erase_if(messages_, [&](const auto& m) { return m.first == name; });
}

bool Behaviour::DeliverMessage(std::string_view name, const std::any& argument) {
    if (destroying_)
        return false;
    for (const auto& [registered, handler] : messages_) {
        if (registered != name)
            continue;
        const std::shared_ptr<const MessageHandler> call = handler;  // it may re-register itself
        (*call)(argument);
        return true;
    }
    return false;
}

void Behaviour::SyncLifecycle() {
    if (destroying_)
        return;
    ObjectDestroyer::CallbackScope scope;
    GameObject& object = GetGameObject();
    if (!awoken_ && object.ActiveInHierarchy()) {
        // Set before the call, so an Awake that toggles this behaviour re-enters SyncLifecycle
        // without running Awake twice.
        awoken_ = true;
        Awake();
    }
    bool shouldRun = enabled_ && awoken_ && !destroying_ && object.ActiveInHierarchy();
    if (shouldRun == enabledCalled_)
        return;
    // Also set first: SetEnabled(false) inside OnEnable then runs OnDisable at once, nested. The
    // behaviour is still queued afterwards, and RunStarts drops it because enabledCalled_ is false
    // by then.
    enabledCalled_ = shouldRun;
    if (shouldRun) {
        OnEnable();
        if (!started_)
            BehaviourRegistry::QueueStart(*this);
    } else {
        OnDisable();
    }
}

}  // namespace engine
