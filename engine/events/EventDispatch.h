#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"

namespace engine {

// Calls handler interfaces on the active, enabled behaviours of objects.
class EventDispatch {
public:
    // Calls `call(handler)` on every handler of the object; true when there was one.
    template <typename Handler, typename Call>
    static bool Execute(GameObject& object, Call&& call) {
        bool handled = false;
        for (int i = 0; i < object.ComponentCount(); ++i) {
            Component& component = object.GetComponentAt(i);
            Behaviour* behaviour = component.AsBehaviour();
            if (behaviour == nullptr || !behaviour->IsActiveAndEnabled())
                continue;
            if (auto* handler = dynamic_cast<Handler*>(&component)) {
                call(*handler);
                handled = true;
            }
        }
        return handled;
    }

    // The nearest object from `start` up the parent chain with a handler, or null.
    template <typename Handler>
    static GameObject* FindHandler(GameObject* start) {
        for (GameObject* object = start; object != nullptr; object = object->Parent()) {
            if (HasHandler<Handler>(*object))
                return object;
        }
        return nullptr;
    }

    // Executes on the nearest object with a handler; returns that object or null.
    template <typename Handler, typename Call>
    static GameObject* ExecuteHierarchy(GameObject* start, Call&& call) {
        GameObject* target = FindHandler<Handler>(start);
        if (target != nullptr)
            Execute<Handler>(*target, call);
        return target;
    }

    template <typename Handler>
    static bool HasHandler(const GameObject& object) {
        for (int i = 0; i < object.ComponentCount(); ++i) {
            Component& component = object.GetComponentAt(i);
            Behaviour* behaviour = component.AsBehaviour();
            if (behaviour != nullptr && behaviour->IsActiveAndEnabled() && dynamic_cast<Handler*>(&component))
                return true;
        }
        return false;
    }
};

}  // namespace engine
