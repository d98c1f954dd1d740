/*
 * Replaces the program's global operator new and delete; the news go through Allocate, which notes
 * the largest request and refuses one above the cap. A cap of 0 means none is set, and then
 * nothing is noted. Both values belong to the whole process, so requests from other threads count
 * too.
 */
#include "tests/engine/render/AllocationCap.h"

#include <atomic>
#include <cstdlib>
#include <new>

namespace {

std::atomic<size_t> cap{0};
std::atomic<size_t> largest{0};

void* Allocate(std::size_t size) noexcept {
    const size_t limit = cap.load(std::memory_order_relaxed);
    if (limit != 0) {
        size_t seen = largest.load(std::memory_order_relaxed);
        // A failed exchange reloads `seen`. With size 100 and seen 80, another thread storing 120
        // makes the exchange fail, and the loop ends because 100 is not above 120.
        while (size > seen && !largest.compare_exchange_weak(seen, size, std::memory_order_relaxed)) {
        }
        if (size > limit)
            return nullptr;
    }
    // malloc(0) may return null, which would be taken for a failure.
    return std::malloc(size == 0 ? 1 : size);
}

}  // namespace

namespace engine::testing {

AllocationCap::AllocationCap(size_t capBytes) {
    // Cleared before the cap is set, so nothing noted under the new cap is lost.
    largest.store(0);
    cap.store(capBytes);
}

AllocationCap::~AllocationCap() {
    cap.store(0);
}

size_t AllocationCap::Largest() const {
    return largest.load();
}

}  // namespace engine::testing

// Every form the runtime would otherwise give: a block of the runtime's own could not be freed by the
// replaced delete.
void* operator new(std::size_t size) {
    if (void* memory = Allocate(size))
        return memory;
    throw std::bad_alloc();
}
void* operator new(std::size_t size, const std::nothrow_t&) noexcept {
    return Allocate(size);
}
void* operator new[](std::size_t size) {
    return operator new(size);
}
void* operator new[](std::size_t size, const std::nothrow_t&) noexcept {
    return Allocate(size);
}
void operator delete(void* memory) noexcept {
    std::free(memory);
}
void operator delete(void* memory, std::size_t) noexcept {
    std::free(memory);
}
void operator delete(void* memory, const std::nothrow_t&) noexcept {
    std::free(memory);
}
void operator delete[](void* memory) noexcept {
    std::free(memory);
}
void operator delete[](void* memory, std::size_t) noexcept {
    std::free(memory);
}
void operator delete[](void* memory, const std::nothrow_t&) noexcept {
    std::free(memory);
}
