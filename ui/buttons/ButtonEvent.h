#pragma once

#include <functional>
#include <vector>

#include "engine/base/Event.h"

// The event list of a button: listeners bound by the layout (persistent, for the life of the
// button) and listeners added and removed at run time. Persistent listeners run first.
class ButtonEvent {
public:
    using Listener = std::function<void()>;

    // Layout binding (template builders).
    void AddPersistentListener(Listener listener);
    int PersistentListenerCount() const { return static_cast<int>(persistent_.size()); }

    engine::Connection AddListener(Listener listener);
    void RemoveListener(engine::Connection& listener) { listener.Disconnect(); }
    // The run-time listeners only; the layout's stay bound.
    void RemoveAllListeners() { runtime_.Clear(); }
    int ListenerCount() const {
        return PersistentListenerCount() + static_cast<int>(runtime_.ListenerCount());
    }

    // Run-time listeners whose count the owner keeps: Add raises it, Sub lowers it whatever the list
    // holds. A counted list fires only with a layout-bound listener or a count of at least 1.
    engine::Connection AddCounted(int& count, Listener listener);
    void SubCounted(int& count, engine::Connection listener);
    bool MayFire(int count) const { return PersistentListenerCount() > 0 || count >= 1; }

    void Invoke();

private:
    std::vector<Listener> persistent_;
    engine::Event<> runtime_;
};
