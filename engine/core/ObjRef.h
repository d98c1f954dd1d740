#pragma once

#include <cstddef>
#include <type_traits>

#include "engine/base/Lifetime.h"

namespace engine {

// A weak handle to a GameObject or a component. Reads null once the object is destroyed; keep one
// instead of a raw pointer whenever a reference outlives the current call.
template <typename T>
class ObjRef {
public:
    ObjRef() = default;
    ObjRef(std::nullptr_t) {}                                              // NOLINT: like a pointer
    ObjRef(T& object) : object_(&object), lifetime_(object.Lifetime()) {}  // NOLINT
    ObjRef(T* object) {                                                    // NOLINT
        if (object != nullptr)
            *this = ObjRef(*object);
    }
    template <typename U>
    requires std::is_convertible_v<U*, T*> ObjRef(const ObjRef<U>& other) : ObjRef(other.Get()) {}  // NOLINT

    T* Get() const { return lifetime_.Alive() ? object_ : nullptr; }
    T* operator->() const { return Get(); }
    T& operator*() const { return *Get(); }
    explicit operator bool() const { return Get() != nullptr; }
    void Reset() { *this = ObjRef(); }

    friend bool operator==(const ObjRef& a, const ObjRef& b) { return a.Get() == b.Get(); }
    friend bool operator==(const ObjRef& a, std::nullptr_t) { return a.Get() == nullptr; }

private:
    T* object_ = nullptr;
    LifetimeRef lifetime_;
};

}  // namespace engine
