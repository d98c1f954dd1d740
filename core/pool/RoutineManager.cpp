/*
 * Keeps the handles of running routines in one list, without duplicates and in the order added.
 * Starting a routine is left to the caller, who also adds and removes its handle.
 */
#include "core/pool/RoutineManager.h"

#include <algorithm>

#include "engine/base/FrameHooks.h"

namespace {

std::vector<engine::RoutineHandle>& List() {
    static std::vector<engine::RoutineHandle> routines;
    // The hook empties the list on a reset and is added once, on first use.
    static const bool resetRegistered = [] {
        engine::FrameHooks::AddResetHook([] { routines.clear(); });
        return true;
    }();
    (void)resetRegistered;
    return routines;
}

}  // namespace

void RoutineManager::AddRoutine(engine::RoutineHandle handle) {
    auto& routines = List();
    if (std::find(routines.begin(), routines.end(), handle) == routines.end())
        routines.push_back(handle);
}

void RoutineManager::RemoveRoutine(engine::RoutineHandle handle) {
    auto& routines = List();
    auto found = std::find(routines.begin(), routines.end(), handle);
    if (found != routines.end())
        routines.erase(found);
}

void RoutineManager::RemoveAllRoutines() {
    // Stopping may make routines remove themselves: walk a copy.
    const std::vector<engine::RoutineHandle> listed = List();
    for (const engine::RoutineHandle& handle : listed) {
        if (!handle.Empty())
            handle.Stop();
    }
    // Still needed after the loop, since a stopped routine need not remove its own handle.
    List().clear();
}

// This is the live list, not a copy: adding or removing a routine while walking it can invalidate
// iterators.
const std::vector<engine::RoutineHandle>& RoutineManager::Routines() {
    return List();
}
