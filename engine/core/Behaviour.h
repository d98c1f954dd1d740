#pragma once

#include <any>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/ObjectDestroyer.h"

namespace engine {

// A component with an enabled flag and the engine's lifecycle calls:
//   Awake       once, inside AddComponent when the object is active in the hierarchy, otherwise on
//               the object's first activation (even when this behaviour is disabled);
//   OnEnable    each time it becomes enabled and active in the hierarchy;
//   Start       once, at the Start step of the first frame after it became enabled (a behaviour
//               enabled during a frame's Update or later starts in the next frame), before Update;
//   Update / LateUpdate once per frame, FixedUpdate once per fixed step, after Start;
//   OnDisable   when it stops being enabled and active (also right before destruction);
//   OnDestroy   once, when destroyed (only if Awake ran);
//   OnApplicationPause / OnApplicationFocus / OnApplicationQuit on every behaviour of an active object.
class Behaviour : public Component {
public:
    using MessageHandler = std::function<void(const std::any&)>;

    bool Enabled() const { return enabled_; }
    void SetEnabled(bool enabled);
    // Enabled and on an object active in the hierarchy (OnEnable has run, OnDisable not since).
    bool IsActiveAndEnabled() const { return enabledCalled_; }
    bool Started() const { return started_; }

    // GameObject::SendMessage(name, argument) calls this handler (also while disabled). A second
    // registration under the same name replaces the first.
    void RegisterMessage(std::string name, MessageHandler handler);
    void UnregisterMessage(std::string_view name);

    Behaviour* AsBehaviour() override { return this; }

protected:
    Behaviour() = default;
    ~Behaviour() override;

    virtual void Awake() {}
    virtual void OnEnable() {}
    virtual void Start() {}
    virtual void Update() {}
    virtual void LateUpdate() {}
    virtual void FixedUpdate() {}
    virtual void OnDisable() {}
    virtual void OnDestroy() {}
    virtual void OnApplicationPause(bool /*paused*/) {}
    virtual void OnApplicationFocus(bool /*focused*/) {}
    virtual void OnApplicationQuit() {}

private:
    friend class GameObject;
    friend class BehaviourRegistry;
    friend class ObjectDestroyer;

    // Brings Awake/OnEnable/OnDisable in line with the enabled flag and the object's activity.
    void SyncLifecycle();
    bool DeliverMessage(std::string_view name, const std::any& argument);

    // Shared, so that a delivery holds its handler (which may re-register itself) without a copy.
    std::vector<std::pair<std::string, std::shared_ptr<const MessageHandler>>> messages_;
    size_t registryIndex_ = static_cast<size_t>(-1);
    bool attached_ = false;  // AddComponent finished constructing it
    bool enabled_ = true;
    bool awoken_ = false;
    bool enabledCalled_ = false;
    bool started_ = false;
    bool startQueued_ = false;
    bool destroying_ = false;
};

}  // namespace engine
