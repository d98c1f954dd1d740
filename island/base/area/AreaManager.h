#pragma once

#include <vector>

#include "data/save/model/AreaValueStateData.h"
#include "engine/base/Event.h"

// The area rules both modes share: queries over the saved areas, the unlock rule, the visibility of
// hunting areas, and the event of an opened area. Main thread only.
class AreaManager {
public:
    AreaManager() = delete;

    // (island id, area id); raised when the player closes the reward popup of a collected exploration.
    // Listeners are dropped by an engine reset.
    static engine::Event<int, int>& OnAreaUnlock();

    // The live record; the save creates a Lock record when the area has none.
    static AreaValueStateData& GetAreaValueStateData(int mapID, int areaID);
    // Copies of the island's open areas (Unlocking or Unlock), in save order.
    static std::vector<AreaValueStateData> GetAreaUnlockList(int mapID);
    static int GetAreaUnlockCount(int mapID);
    // Whole seconds to the area's end time, cut toward zero; negative once it passed.
    static int GetExploreRemainSecond(int mapID, int areaID);

    // MathUnlockArea, then MathUnlcokHuntArea.
    static void MathArea(int mapID);
    // A Lock area becomes ReadyExplore once the island's level reaches its UnlockLevel and one of its
    // needed areas is open (walked in list order; a level below stops the walk). Nothing else changes.
    static void MathUnlockArea(int mapID);
    // A hidden hunting mission becomes idle once the area of its hunting area is open.
    static void MathUnlcokHuntArea(int mapID);
};
