#pragma once

#include "data/save/model/AreaValueStateData.h"
#include "data/save/model/BuildingValueStateData.h"
#include "data/save/model/CharacterAddExpResult.h"
#include "data/save/model/MissionValueStateData.h"
#include "data/save/model/WorkValueStateData.h"

// What collecting a timed work leaves for its reward popup and for the server's reply: the worker's
// experience, the place as it was before, and the removed work and mission records.
struct WorkFinishResult {
    CharacterAddExpResult AddExpResult;
    AreaValueStateData OldArea;
    BuildingValueStateData OldBuilding;
    WorkValueStateData Work;
    MissionValueStateData Mission;
};
