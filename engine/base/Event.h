#pragma once

#include <algorithm>
#include <functional>
#include <memory>
#include <optional>
#include <utility>
#include <vector>

#include "engine/base/Lifetime.h"

namespace engine {

namespace detail {
struct ListenerSlot {
    bool connected = true;
};
}  // namespace detail

// A handle to one listener; Disconnect stops further calls. Copyable; does not disconnect on destruction.
class Connection {
public:
    Connection() = default;
    explicit Connection(std::weak_ptr<detail::ListenerSlot> slot) : slot_(std::move(slot)) {}
    void Disconnect() {
        if (auto slot = slot_.lock())
            slot->connected = false;
        slot_.reset();
    }
    bool Connected() const {
        auto slot = slot_.lock();
        return slot && slot->connected;
    }

private:
    std::weak_ptr<detail::ListenerSlot> slot_;
};

// Disconnects when it goes out of scope; keep one as a member so callbacks end with their owner.
class ScopedConnection {
public:
    ScopedConnection() = default;
    ScopedConnection(Connection connection) : connection_(std::move(connection)) {}  // NOLINT
    ~ScopedConnection() { connection_.Disconnect(); }
    ScopedConnection(ScopedConnection&& other) noexcept : connection_(std::exchange(other.connection_, {})) {}
    ScopedConnection& operator=(ScopedConnection&& other) noexcept {
        if (this != &other) {
            connection_.Disconnect();
            connection_ = std::exchange(other.connection_, {});
        }
        return *this;
    }
    ScopedConnection(const ScopedConnection&) = delete;
    ScopedConnection& operator=(const ScopedConnection&) = delete;
    void Disconnect() { connection_.Disconnect(); }
    bool Connected() const { return connection_.Connected(); }

private:
    Connection connection_;
};

// A list of listeners. Listeners added during Invoke are called from the next Invoke on;
// listeners removed during Invoke are not called again.
template <typename... Args>
class Event {
public:
    using Listener = std::function<void(Args...)>;

    Connection Connect(Listener listener) { return Add(std::move(listener), std::nullopt); }
    // The listener is skipped (and dropped) once the owner's lifetime ends.
    Connection Connect(Listener listener, LifetimeRef owner) { return Add(std::move(listener), owner); }

    void Invoke(Args... args) {
        ++depth_;
        size_t count = listeners_.size();
        for (size_t i = 0; i < count; ++i) {
            Entry& entry = listeners_[i];
            if (!entry.slot->connected)
                continue;
            if (entry.owner && !entry.owner->Alive()) {
                entry.slot->connected = false;
                continue;
            }
            Listener call = entry.listener;  // the listener may disconnect itself
            call(args...);
        }
        if (--depth_ == 0)
            Compact();
    }
    void operator()(Args... args) { Invoke(std::forward<Args>(args)...); }

    void Clear() {
        for (auto& entry : listeners_)
            entry.slot->connected = false;
        if (depth_ == 0)
            listeners_.clear();
    }
    size_t ListenerCount() const {
        return static_cast<size_t>(std::count_if(listeners_.begin(), listeners_.end(), [](const Entry& e) {
            return e.slot->connected && (!e.owner || e.owner->Alive());
        }));
    }

private:
    struct Entry {
        Listener listener;
        std::shared_ptr<detail::ListenerSlot> slot;
        std::optional<LifetimeRef> owner;
    };

    Connection Add(Listener listener, std::optional<LifetimeRef> owner) {
        if (depth_ == 0)
            Compact();
        auto slot = std::make_shared<detail::ListenerSlot>();
        listeners_.push_back(Entry{std::move(listener), slot, std::move(owner)});
        return Connection(slot);
    }
    void Compact() {
        std::erase_if(listeners_, [](const Entry& e) { return !e.slot->connected; });
    }

    std::vector<Entry> listeners_;
    int depth_ = 0;
};

}  // namespace engine
