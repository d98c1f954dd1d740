#pragma once

#include "screens/building/BuildingRef.h"

// Whether a building is making something now, which holds its upgrade back: a production building's
// running product, a workplace's running job, and a kitchen cooking in either form.
class BuildingBusy {
public:
    BuildingBusy() = delete;
    static bool IsMaking(const BuildingRef& building);
};
