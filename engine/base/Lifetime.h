#pragma once

#include <memory>

namespace engine {

// Observes whether an owner is still alive. Cheap to copy; reads false once the owner ended.
class LifetimeRef {
public:
    LifetimeRef() = default;
    bool Alive() const { return !token_.expired(); }
    explicit operator bool() const { return Alive(); }
    // A reference that never ends (for callers without an owner).
    static LifetimeRef Forever();

private:
    friend class Lifetime;
    explicit LifetimeRef(std::weak_ptr<const void> token) : token_(std::move(token)) {}
    std::weak_ptr<const void> token_;
};

// Owned by an object whose callbacks and tasks must stop when it goes away.
class Lifetime {
public:
    Lifetime() : token_(std::make_shared<char>(0)) {}
    ~Lifetime() = default;
    Lifetime(const Lifetime&) = delete;
    Lifetime& operator=(const Lifetime&) = delete;
    Lifetime(Lifetime&&) = default;
    Lifetime& operator=(Lifetime&&) = default;

    LifetimeRef Ref() const { return LifetimeRef(token_); }
    bool Alive() const { return token_ != nullptr; }
    // Ends the lifetime early; every reference reads absent from now on.
    void End() { token_.reset(); }

private:
    std::shared_ptr<const void> token_;
};

inline LifetimeRef LifetimeRef::Forever() {
    static std::shared_ptr<const void> forever = std::make_shared<char>(0);
    return LifetimeRef(forever);
}

}  // namespace engine
