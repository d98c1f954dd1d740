#pragma once

#include "data/map/eAreaPointType.h"

// Chooses a free place of an area for a generated marker: mission points and activity tasks take
// MissionPoint places no saved mission point holds, random story events RandomDramaPoint places no
// saved event holds. Reads the layout and the live save, changes nothing. Main thread only.
class AreaPointSystem {
public:
    AreaPointSystem() = delete;

    // The place given when an area has none free (logged).
    static constexpr int FallbackAreaPointID = 1;

    // A free place of that kind in the area, chosen at random.
    static int GetEmptyAreaPointID(int mapID, int areaID, eAreaPointType areaPointType);
    // The lowest free MissionPoint place of the area (the same place for the same save).
    static int GetEmptyAreaPointID_ActivityTask(int mapID, int areaID);
};
