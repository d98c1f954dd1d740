#pragma once

#include <functional>
#include <utility>

namespace engine {

// Owns one subscription or running operation; disposing (or destroying) it ends that operation.
class Disposable {
public:
    Disposable() = default;
    explicit Disposable(std::function<void()> dispose) : dispose_(std::move(dispose)) {}
    ~Disposable() { Dispose(); }
    Disposable(Disposable&& other) noexcept : dispose_(std::exchange(other.dispose_, nullptr)) {}
    Disposable& operator=(Disposable&& other) noexcept {
        if (this != &other) {
            Dispose();
            dispose_ = std::exchange(other.dispose_, nullptr);
        }
        return *this;
    }
    Disposable(const Disposable&) = delete;
    Disposable& operator=(const Disposable&) = delete;

    void Dispose() {
        if (auto dispose = std::exchange(dispose_, nullptr))
            dispose();
    }
    bool Active() const { return static_cast<bool>(dispose_); }
    // Lets the operation run on without an owner.
    void Release() { dispose_ = nullptr; }

private:
    std::function<void()> dispose_;
};

}  // namespace engine
