#pragma once

#include <vector>

#include "engine/tasks/RoutineHandle.h"

// The registry of running timed routines (popup show and hide animations): handles are listed while
// their routines run. Removing a handle never stops its routine; RemoveAllRoutines stops them all.
class RoutineManager {
public:
    // Appends unless already listed.
    static void AddRoutine(engine::RoutineHandle handle);
    // Removes if listed; the routine runs on.
    static void RemoveRoutine(engine::RoutineHandle handle);
    // Stops every listed routine in order (empty handles are skipped), then empties the list.
    static void RemoveAllRoutines();
    static const std::vector<engine::RoutineHandle>& Routines();
};
