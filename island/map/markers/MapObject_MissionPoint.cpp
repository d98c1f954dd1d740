/*
 * Fills the marker skeleton for a mission point whose record comes from outside through SetData
 * and is later reread from the mission point manager by map and record ID. The start popup, the
 * finish call and the fast pass all work on that same record.
 */
#include "island/map/markers/MapObject_MissionPoint.h"

#include <utility>

#include "engine/core/GameObject.h"

#include "island/map/MapGameAPI.h"
#include "island/map/MapStatusActions.h"
#include "island/map/ports/IslandMapPorts.h"
#include "player/map/MapManager.h"

engine::Task<void> MapObject_MissionPoint::SetData(::MissionValueStateData record) {
    // Must come first: it resets record_ and the hunt area, and would wipe anything stored before
    // it.
    BeginMarker();
    record_ = std::move(record);
    SetHuntAreaFromLayout(record_.HuntID);
    if (!record_.PointDatas.empty())
        LoadSearchPointPicture(record_.PointDatas.back().ID);
    SetState(record_.State);
    co_return;
}

void MapObject_MissionPoint::GetMissionValueStateData() {
    // The lookup uses the ID of the record it replaces, so SetData must have stored a record
    // before.
    record_ = MapGameAPI::MissionPointManager()->MissionPointManager_Getter().GetMissionValueStateData(
        MapManager::NowMapID(), record_.ID);
}

// Hide is refused, so a record in that state leaves the marker's current state as it is.
bool MapObject_MissionPoint::AcceptsState(eMissionPointState state) const {
    return state == eMissionPointState::Idle || state == eMissionPointState::Working ||
           state == eMissionPointState::Finish;
}

void MapObject_MissionPoint::ResetData() {
    GetMissionValueStateData();
    // The picture follows the last point: with IDs 3 and 7 it loads 7. Without points the present
    // picture stays.
    if (!record_.PointDatas.empty())
        LoadSearchPointPicture(record_.PointDatas.back().ID);
    SetState(record_.State);
}

void MapObject_MissionPoint::FastPassNext() {
    // The way back runs while the marker is still in its session, since MoveOutGame ends it.
    MapStatusActions::callbackBack()();
    MoveOutGame();
}

engine::Task<void> MapObject_MissionPoint::OpenStartPopup() {
    co_await IslandMapPorts::WorkScreens()->ShowMissionPointChallenge(*this,
                                                                      MapStatusActions::callbackBack());
}

std::function<void()> MapObject_MissionPoint::FastPassAction() {
    return FastPassWhileShown(*this);
}

engine::Task<ServerAPIResult> MapObject_MissionPoint::FinishCall(bool isRepeatApi) {
    return MapGameAPI::MissionPointManager()->FinishMissionPoint(
        MapManager::NowMapID(), record_.ID, MapStatusActions::callbackResult(), isRepeatApi);
}
