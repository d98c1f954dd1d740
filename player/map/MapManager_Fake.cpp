/*
 * Previews experience gains on a copy of one island's level and experience. TempData loads the
 * copy and must come before AddExp, which works on whatever was loaded; its mapID only labels the
 * result.
 */
#include "player/map/MapManager_Fake.h"

#include "core/services/ServiceSlots.h"
#include "player/map/MapManager.h"

namespace {

struct State {
    int level = 0;
    int exp = 0;
    engine::Event<int> levelChange;
    engine::Event<int> expChange;
};

State& TheState() {
    return ResettableSlots<State>();
}

}  // namespace

int MapManager_Fake::TempLevel() {
    return TheState().level;
}
int MapManager_Fake::TempExp() {
    return TheState().exp;
}
engine::Event<int>& MapManager_Fake::OnMapLevelChange_Fake() {
    return TheState().levelChange;
}
engine::Event<int>& MapManager_Fake::OnMapExpChange_Fake() {
    return TheState().expChange;
}

void MapManager_Fake::TempData(int mapID) {
    const MapValueStateData& map = MapManager::GetMapValueStateData(mapID);
    TheState().level = map.Level;
    TheState().exp = map.Exp;
}

void MapManager_Fake::AddExp(int mapID, int exp, MapAddExpResult& result) {
    State& state = TheState();
    result.MapID = mapID;
    result.OldLevel = state.level;
    result.OldExp = state.exp;
    state.exp += exp;
    // With false, experience left over at the cap stays: reaching level 20 with 40 to spare shows
    // 40, where the saved rule shows 0.
    MapManager::WalkLevels(state.level, state.exp, false);
    result.NewLevel = state.level;
    result.NewExp = state.exp;
    OnMapLevelChange_Fake().Invoke(state.level);
    OnMapExpChange_Fake().Invoke(state.exp);
}
