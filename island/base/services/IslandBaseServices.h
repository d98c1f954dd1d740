#pragma once

#include <memory>

#include "island/base/services/IIslandBaseHooks.h"

// Where the island base finds the subsystems built on it. The executable's composition fills the slot;
// reading it empty stops the program with its name. Null empties it; so does an engine reset.
class IslandBaseServices {
public:
    static std::shared_ptr<IIslandBaseHooks> Hooks();
    static void SetHooks(std::shared_ptr<IIslandBaseHooks> hooks);
    // Whether the slot is filled.
    static bool HasHooks();
    static void EmptySlots();
};
