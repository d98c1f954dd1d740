#pragma once

#include "engine/base/Event.h"
#include "player/map/MapAddExpResult.h"

// A copy of an island's level and experience that the campfire popup changes while it is open. Unlike
// the saved rule it keeps adding experience at the cap. Never saved; records no pending result.
class MapManager_Fake {
public:
    MapManager_Fake() = delete;

    static int TempLevel();
    static int TempExp();
    // Listeners are dropped by an engine reset.
    static engine::Event<int>& OnMapLevelChange_Fake();
    static engine::Event<int>& OnMapExpChange_Fake();

    static void TempData(int mapID);
    static void AddExp(int mapID, int exp, MapAddExpResult& result);
};
