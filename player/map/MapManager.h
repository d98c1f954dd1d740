#pragma once

#include <functional>
#include <vector>

#include "data/save/model/MapValueStateData.h"
#include "engine/base/Event.h"
#include "engine/tasks/Task.h"
#include "player/map/MapAddExpResult.h"

// The island side of the player's progress: the island being played, the island's level and
// experience with the cap of 20, the gains waiting to be announced, the level-up announcement and the
// main-story progress. Main thread only; nothing here writes the save file.
class MapManager {
public:
    MapManager() = delete;

    static constexpr int MaxLevel = 20;

    // Listeners are dropped by an engine reset.
    static engine::Event<int>& OnMapLevelChange();
    static engine::Event<int>& OnMapExpChange();
    static engine::Event<>& OnMainStoryProgressChange();

    static int NowMapID();
    static void SetNowMapID(int mapID);

    static MapValueStateData& GetMapValueStateData(int mapID);
    static void SetMapValueStateData(MapValueStateData mapValueStateData);

    // Adds experience with level-ups up to 20 (where the experience stays 0), stores the island, appends
    // the result to the island's pending list and raises the level and experience events.
    static void AddExp(int mapID, int exp, MapAddExpResult& mapAddExpResult);
    static void AddMapAddExpResult(const MapAddExpResult& mapAddExpResult);
    // The island's pending results (empty when none).
    static std::vector<MapAddExpResult> PendingResults(int mapID);
    // Announces the island's pending results as one level-up (or calls hideCallBack at once when
    // no level was gained) and empties the list once the popup is shown.
    static engine::Task<void> CheckShowLevelUp(int mapID, std::function<void()> hideCallBack);
    // Nothing: zeros; one: itself; more: {0, first old level and experience, last new experience and level}.
    static MapAddExpResult MathMapLevelUpFinalResult(const std::vector<MapAddExpResult>& mapAddExpResultLsit);
    // Stores the progress as it comes (callers that must not go back compare first).
    static void SetMainStoryProgress(int mapID, int progress);

    // The level reached from (level, exp) by adding exp, with the cap; shared with the preview.
    // zeroAtCap: the saved rule drops the experience at the cap, the preview keeps it.
    static void WalkLevels(int& level, int& exp, bool zeroAtCap);
};
