#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/base/Log.h"
#include "engine/core/GameObject.h"

// One pool of note objects made from one template, handed out in cyclic order. A slot is in use
// while its object is active. When the slot whose turn it is is still in use, the pool grows by one
// instance (with the pool's warning) inserted at the slot, so the busy object is the next one tried;
// the extra instance stays for the life of the scene. Growth stops at MaxSize, which no chart needs
// (the longest lead is 1.5 s): beyond it the row is dropped with a log line.
//
// T is a component; the objects belong to the scene (their holder), the pool only lists them.
template <typename T>
class NoteObjectPool {
public:
    static constexpr int MaxSize = 512;

    // Makes one instance, prepared and hidden (null when the template is missing).
    using Factory = std::function<T*()>;

    NoteObjectPool() = default;
    NoteObjectPool(std::string busyWarning, Factory factory)
        : busyWarning_(std::move(busyWarning)), factory_(std::move(factory)) {}

    // Adds `count` instances (none when the factory makes none).
    void Build(int count) {
        objects_.reserve(objects_.size() + static_cast<size_t>(count));
        for (int i = 0; i < count; ++i) {
            T* made = factory_ ? factory_() : nullptr;
            if (made == nullptr)
                return;
            objects_.push_back(made);
        }
    }

    // The object of the current slot, shown by the caller; null when the pool has none to give.
    T* Take() {
        if (objects_.empty())
            return nullptr;
        if (cursor_ >= static_cast<int>(objects_.size()))
            cursor_ = 0;
        T* object = objects_[static_cast<size_t>(cursor_)];
        if (InUse(*object)) {
            engine::Log::Warning(busyWarning_);
            if (static_cast<int>(objects_.size()) >= MaxSize) {
                engine::Log::Error(busyWarning_ + ": the pool holds its most (" + std::to_string(MaxSize) +
                                   ") and the row is dropped");
                return nullptr;
            }
            T* made = factory_ ? factory_() : nullptr;
            if (made == nullptr)
                return nullptr;
            objects_.insert(objects_.begin() + cursor_, made);
            object = made;
        }
        Advance();
        return object;
    }

    int Size() const { return static_cast<int>(objects_.size()); }
    int Cursor() const { return cursor_; }
    T* At(int index) const { return objects_[static_cast<size_t>(index)]; }
    const std::vector<T*>& Objects() const { return objects_; }
    static bool InUse(const T& object) { return object.GetGameObject().ActiveSelf(); }

private:
    void Advance() {
        ++cursor_;
        if (cursor_ >= static_cast<int>(objects_.size()))
            cursor_ = 0;
    }

    std::string busyWarning_;
    Factory factory_;
    std::vector<T*> objects_;
    int cursor_ = 0;
};
