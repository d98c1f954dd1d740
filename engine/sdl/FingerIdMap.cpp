/*
 * Keeps the fingers that are down in one unsorted list of device number and id pairs, which each
 * lookup searches from the front.
 */
#include "engine/sdl/FingerIdMap.h"

#include <algorithm>

namespace engine {

int FingerIdMap::Acquire(int64_t deviceFinger) {
    if (std::optional<int> existing = Find(deviceFinger))
        return *existing;
    int id = 0;
    // Tries 0, 1, 2 and so on until no held finger has the number. With 0 and 2 held, 0 fails and
    // 1 is taken, so a gap is filled first.
    while (std::any_of(fingers_.begin(), fingers_.end(), [id](const Finger& f) { return f.id == id; }))
        ++id;
    fingers_.push_back({deviceFinger, id});
    return id;
}

std::optional<int> FingerIdMap::Find(int64_t deviceFinger) const {
    auto found = std::find_if(fingers_.begin(), fingers_.end(),
                              [deviceFinger](const Finger& f) { return f.device == deviceFinger; });
    if (found == fingers_.end())
        return std::nullopt;
    return found->id;
}

std::optional<int> FingerIdMap::Release(int64_t deviceFinger) {
    auto found = std::find_if(fingers_.begin(), fingers_.end(),
                              [deviceFinger](const Finger& f) { return f.device == deviceFinger; });
    if (found == fingers_.end())
        return std::nullopt;
    int id = found->id;
    fingers_.erase(found);
    return id;
}

}  // namespace engine
