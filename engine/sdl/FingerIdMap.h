#pragma once

#include <cstdint>
#include <optional>
#include <vector>

namespace engine {

// Gives each finger on the screen a small id (0, 1, 2, …) for as long as it touches: the lowest id
// no other finger holds. Devices report fingers with large arbitrary numbers; games expect the
// first finger down to be 0.
class FingerIdMap {
public:
    // The id of a finger touching down (its existing id if it is already down).
    int Acquire(int64_t deviceFinger);
    // The id of a finger that is down, or nothing.
    std::optional<int> Find(int64_t deviceFinger) const;
    // The id of a finger lifting, which becomes free; nothing when it was not down.
    std::optional<int> Release(int64_t deviceFinger);
    size_t Count() const { return fingers_.size(); }
    void Clear() { fingers_.clear(); }

private:
    struct Finger {
        int64_t device;
        int id;
    };
    std::vector<Finger> fingers_;
};

}  // namespace engine
