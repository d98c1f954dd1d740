#pragma once

#include <memory>

#include "island/base/services/IIslandBaseHooks.h"

// Where the island base finds the subsystems built on it. The slot holds the default until they
// register; null puts it back, and so does an engine reset.
class IslandBaseServices {
public:
    static std::shared_ptr<IIslandBaseHooks> Hooks();
    static void SetHooks(std::shared_ptr<IIslandBaseHooks> hooks);
    static void ResetToDefaults();
};
