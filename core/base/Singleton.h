#pragma once

#include <memory>
#include <utility>

#include "core/base/SingletonReset.h"

// A plain object with exactly one reachable instance, made with T's parameterless constructor on
// first use. Derive as `class ResourceStation : public Singleton<ResourceStation>`.
template <typename T>
class Singleton {
public:
    virtual ~Singleton() = default;

    static T& Instance() {
        if (!instance_) {
            RegisterReset();
            instance_ = std::make_unique<T>();
        }
        return *instance_;
    }
    // Replaces the instance (tests, or a subclass chosen at start-up); null forgets it.
    static void SetInstance(std::unique_ptr<T> instance) {
        RegisterReset();
        instance_ = std::move(instance);
    }
    static bool HasInstance() { return instance_ != nullptr; }

    // Empty; calling it on Instance() forces the instance into existence.
    virtual void Creation() {}

protected:
    Singleton() = default;
    Singleton(const Singleton&) = delete;
    Singleton& operator=(const Singleton&) = delete;

private:
    static void RegisterReset() {
        if (resetRegistered_)
            return;
        resetRegistered_ = true;
        SingletonReset::Register([] { instance_.reset(); });
    }

    static inline std::unique_ptr<T> instance_;
    static inline bool resetRegistered_ = false;
};
