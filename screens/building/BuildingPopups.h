#pragma once

#include <functional>

#include "engine/tasks/Task.h"
#include "screens/building/BuildingRef.h"

// Opens the popup a building's kind shows, as the building on the map does when tapped: the upgrade
// sheet below level 1, else the production sheet (house, farmland, barn, kitchen), the campfire board,
// the meeting place, the storage, the lookout, the crafting popup of a workplace or machine workplace,
// or the institute; `close` runs once when it closes. Completes once the popup is shown; false for a
// kind without a popup.
class BuildingPopups {
public:
    BuildingPopups() = delete;
    static engine::Task<bool> Open(BuildingRef building, std::function<void()> close);
};
