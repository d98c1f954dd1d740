#pragma once

#include <cstddef>

namespace engine::testing {

// The executable that links AllocationCap.cpp has its global operator new replaced: while a cap is
// set, every allocation asked for is noted, and one of more than the cap is refused with
// std::bad_alloc before anything is allocated. One cap at a time.
class AllocationCap {
public:
    explicit AllocationCap(size_t capBytes);
    ~AllocationCap();
    AllocationCap(const AllocationCap&) = delete;
    AllocationCap& operator=(const AllocationCap&) = delete;

    // The largest allocation asked for since the cap was set, refused or not.
    size_t Largest() const;
};

}  // namespace engine::testing
