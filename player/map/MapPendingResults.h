#pragma once

#include <map>
#include <vector>

#include "player/map/MapAddExpResult.h"

// The islands' pending level results that MapManager keeps for its level-up popup, swapped with
// `held`: rules run on another player's state keep the device's own results aside meanwhile.
class MapPendingResults {
public:
    MapPendingResults() = delete;

    static void Swap(std::map<int, std::vector<MapAddExpResult>>& held);
};
