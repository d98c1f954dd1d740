/*
 * Tracks the current island and applies experience gains to the islands' live records. AddExp
 * changes the record, lets WalkLevels turn experience into levels, queues the result and then
 * raises the events. CheckShowLevelUp later merges an island's queued results into one
 * announcement and empties its queue.
 */
#include "player/map/MapManager.h"

#include <map>
#include <string>

#include "core/services/ServiceSlots.h"
#include "data/save/SaveDataSystem.h"
#include "data/tables/manager/TableManager.h"
#include "engine/base/Log.h"
#include "player/map/MapPendingResults.h"
#include "player/profile/PlayerMissionCounters.h"
#include "player/services/PlayerServices.h"

namespace {

struct State {
    engine::Event<int> levelChange;
    engine::Event<int> expChange;
    engine::Event<> storyChange;
    int nowMapID = 0;
    // Island id to its gains, oldest first; merging depends on that order.
    std::map<int, std::vector<MapAddExpResult>> pending;
};

State& TheState() {
    return ResettableSlots<State>();
}

}  // namespace

engine::Event<int>& MapManager::OnMapLevelChange() {
    return TheState().levelChange;
}
engine::Event<int>& MapManager::OnMapExpChange() {
    return TheState().expChange;
}
engine::Event<>& MapManager::OnMainStoryProgressChange() {
    return TheState().storyChange;
}

int MapManager::NowMapID() {
    return TheState().nowMapID;
}

void MapManager::SetNowMapID(int mapID) {
    TheState().nowMapID = mapID;
}

MapValueStateData& MapManager::GetMapValueStateData(int mapID) {
    return SaveDataSystem::Instance().Get_MapValueStateData(mapID);
}

void MapManager::SetMapValueStateData(MapValueStateData mapValueStateData) {
    SaveDataSystem::Instance().Set_MapValueStateData(std::move(mapValueStateData));
}

// Each level costs its row's Nextexp and the rest carries over. If levels 3 and 4 cost 100 and
// 200, level 3 with 250 becomes level 4 with 150 and stops there.
void MapManager::WalkLevels(int& level, int& exp, bool zeroAtCap) {
    while (level < MaxLevel) {
        const MapUpgradeData* row = TableManager::MapUpgradeTable.GetData(level);
        if (row == nullptr) {
            // Without a row the cost is unknown, so the walk ends with the level and experience
            // reached so far.
            engine::Log::Warning("MapManager: no level row for level " + std::to_string(level));
            return;
        }
        if (exp < row->Nextexp)
            return;
        exp -= row->Nextexp;
        ++level;
        if (level >= MaxLevel && zeroAtCap) {
            exp = 0;
            return;
        }
    }
}

void MapManager::AddExp(int mapID, int exp, MapAddExpResult& result) {
    MapValueStateData& map = GetMapValueStateData(mapID);
    result.MapID = mapID;
    result.OldLevel = map.Level;
    result.OldExp = map.Exp;
    map.Exp += exp;
    // WalkLevels does nothing at the cap, so experience gained there is dropped here; a level
    // above the cap is pulled back to it.
    if (map.Level > MaxLevel - 1) {
        map.Level = MaxLevel;
        map.Exp = 0;
    } else {
        WalkLevels(map.Level, map.Exp, true);
    }
    result.NewExp = map.Exp;
    result.NewLevel = map.Level;
    if (result.NewLevel > result.OldLevel)
        PlayerMissionCounters::CountMapLevel(result.NewLevel);
    // Queued before the events, so a listener that asks for PendingResults already finds this
    // gain.
    AddMapAddExpResult(result);
    OnMapLevelChange().Invoke(result.NewLevel);
    OnMapExpChange().Invoke(result.NewExp);
}

void MapManager::AddMapAddExpResult(const MapAddExpResult& result) {
    TheState().pending[result.MapID].push_back(result);
}

std::vector<MapAddExpResult> MapManager::PendingResults(int mapID) {
    auto found = TheState().pending.find(mapID);
    return found != TheState().pending.end() ? found->second : std::vector<MapAddExpResult>{};
}

void MapPendingResults::Swap(std::map<int, std::vector<MapAddExpResult>>& held) {
    // A second call with the same map puts the earlier results back.
    std::swap(TheState().pending, held);
}

MapAddExpResult MapManager::MathMapLevelUpFinalResult(const std::vector<MapAddExpResult>& list) {
    if (list.empty())
        return MapAddExpResult{};
    if (list.size() == 1)
        return list.front();
    // The fields go in declaration order, with NewExp before NewLevel. Gains from level 2 with 90
    // to level 3 with 10, then to level 4 with 5, merge into {0, 2, 90, 5, 4}.
    return MapAddExpResult{0, list.front().OldLevel, list.front().OldExp, list.back().NewExp,
                           list.back().NewLevel};
}

engine::Task<void> MapManager::CheckShowLevelUp(int mapID, std::function<void()> hideCallBack) {
    const MapAddExpResult merged = MathMapLevelUpFinalResult(TheState().pending[mapID]);
    // An empty queue merges to zeros and lands here too. The queue is cleared before the callback,
    // so the callback sees no old gains.
    if (merged.OldLevel >= merged.NewLevel) {
        TheState().pending[mapID].clear();
        if (hideCallBack)
            hideCallBack();
        co_return;
    }
    // The local pointer keeps the popup service alive while the coroutine waits.
    std::shared_ptr<IPlayerPopups> popups = PlayerServices::Popups();
    engine::Task<void> shown = popups->ShowMapLevelUp(merged.NewLevel, std::move(hideCallBack));
    co_await std::move(shown);
    TheState().pending[mapID].clear();
}

void MapManager::SetMainStoryProgress(int mapID, int progress) {
    GetMapValueStateData(mapID).MainStoryProgress = progress;
    OnMainStoryProgressChange().Invoke();
}
