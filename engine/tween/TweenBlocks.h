#pragma once

#include <cstddef>
#include <memory>
#include <utility>

namespace engine {

// Storage for tween cores, kept for reuse once a tween is gone: a play that starts and ends tweens
// every frame takes its blocks from here instead of the heap. Blocks come in five sizes (64 to
// 1024 bytes); larger requests go to the heap. Main thread only, like Tweens.
class TweenBlocks {
public:
    static constexpr std::size_t Largest = 1024;

    static void* Take(std::size_t bytes);
    static void Give(void* block, std::size_t bytes) noexcept;
    // Puts `count` free blocks of every size in store (a screen about to run many tweens at once).
    static void Reserve(int count);
    // Free blocks of the size that holds `bytes` (tests).
    static int Free(std::size_t bytes);
};

// An allocator over TweenBlocks for std::allocate_shared (the core and its control block in one).
template <typename T>
struct TweenBlockAllocator {
    using value_type = T;
    TweenBlockAllocator() = default;
    template <typename U>
    TweenBlockAllocator(const TweenBlockAllocator<U>&) noexcept {}  // NOLINT: rebinding
    T* allocate(std::size_t n) { return static_cast<T*>(TweenBlocks::Take(n * sizeof(T))); }
    void deallocate(T* p, std::size_t n) noexcept { TweenBlocks::Give(p, n * sizeof(T)); }
    template <typename U>
    bool operator==(const TweenBlockAllocator<U>&) const noexcept {
        return true;
    }
};

// A tween core in a reused block.
template <typename T, typename... Args>
std::shared_ptr<T> MakeTweenCore(Args&&... args) {
    return std::allocate_shared<T>(TweenBlockAllocator<T>{}, std::forward<Args>(args)...);
}

}  // namespace engine
