/*
 * Runs a building's upgrade countdown toward the end time in its record and reports each event to
 * the map object.
 */
#include "player/countdown/CDSystem_Building.h"

#include "player/map/MapManager.h"
#include "player/services/PlayerServices.h"

void CDSystem_Building::Init(IMapObject_Building& owner) {
    MapObject_Building = &owner;
    stateChange_ = OnCDStateChange.Connect([&owner](CDSystem& cd) { owner.OnCDStateChange(cd); });
    timeChange_ = OnCDTimeChange.Connect([&owner](CDSystem& cd) { owner.OnCDTimeChange(cd); });
    finish_ = OnCDFinish.Connect([&owner](CDSystem& cd) { owner.OnCDFinish(cd); });
    // Comes after the connections, so the owner also hears the first phase change.
    SetCD(PlayerServices::Island()
              ->GetBuildingValueStateData(MapManager::NowMapID(), owner.GetBuildingID())
              .EndTime);
}
