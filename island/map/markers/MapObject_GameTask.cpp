/*
 * Runs the map marker of one game task placed by the island layout. SetData takes the position
 * from the layout point, the mission record from the task manager and the state from that record.
 * CheckShow then turns a hidden marker Idle once the area and the main story allow it, and runs
 * again on area unlocks, story progress and ResetData.
 */
#include "island/map/markers/MapObject_GameTask.h"

#include <utility>

#include "engine/core/GameObject.h"

#include "data/tables/manager/TableManager.h"
#include "engine/base/Log.h"
#include "island/base/api/IslandGameAPI.h"
#include "island/base/area/AreaManager.h"
#include "island/map/MapGameAPI.h"
#include "island/map/MapStatusActions.h"
#include "island/map/ports/IslandMapPorts.h"
#include "player/map/MapManager.h"

engine::Task<void> MapObject_GameTask::SetData(::GameTaskPointSetting point) {
    BeginMarker();
    point_ = std::move(point);
    GetTransform().SetPosition({point_.Pos.x, point_.Pos.y, 0.0f});
    // Needs point_ set, since the lookup goes by its GameTaskID; HuntID and PointDatas are read
    // from the result.
    GetMissionValueStateData();
    // Has to come before CheckShow, which takes the area to test from the hunt area setting and
    // not from the point.
    SetHuntAreaFromLayout(record_.HuntID);
    if (!record_.PointDatas.empty())
        LoadSearchPointPicture(record_.PointDatas.back().ID);
    SetState(record_.State);
    Keep(AreaManager::OnAreaUnlock().Connect([this](int mapID, int areaID) { OnAreaUnlock(mapID, areaID); }));
    Keep(MapManager::OnMainStoryProgressChange().Connect([this] { CheckShow(); }));
    CheckShow();
    co_return;
}

void MapObject_GameTask::GetMissionValueStateData() {
    ::MissionValueStateData* live =
        MapGameAPI::GameTaskManager()->GameTaskManager_Getter().Get_MissionValueStateData_GameTask(
            MapManager::NowMapID(), point_.GameTaskID);
    if (live == nullptr) {
        engine::Log::Warning("MapObject_GameTask: no record for the game task " + point_.GameTaskID +
                             "; the marker stays hidden");
        record_ = ::MissionValueStateData{};
        // The id is filled in because CheckShow and FinishCall refer to the task by record_.ID.
        record_.ID = point_.GameTaskID;
        record_.State = eMissionPointState::Hide;
        return;
    }
    record_ = *live;
}

void MapObject_GameTask::ResetData() {
    GetMissionValueStateData();
    if (!record_.PointDatas.empty())
        LoadSearchPointPicture(record_.PointDatas.back().ID);
    SetState(record_.State);
    CheckShow();
}

const ::GameTaskData* MapObject_GameTask::GetGameTask() const {
    return TableManager::GameTaskTable.GetData(point_.GameTaskID);
}

void MapObject_GameTask::CheckShow() {
    const int areaID = huntAreaSetting_.AreaID;
    const int mapID = MapManager::NowMapID();
    if (!IslandGameAPI::AreaManager()->AreaManager_Getter().GetAreaValueStateData(mapID, areaID).IsUnlock()) {
        engine::Log::Message("區域未解鎖:" + std::to_string(areaID));
        return;
    }
    const ::GameTaskData* row = TableManager::GameTaskTable.GetData(record_.ID);
    // A task without a row needs progress 0. Otherwise the value must be reached in full: for 5, a
    // MainStoryProgress of 4 stops here, whereas a drama point of progress 5 would already pass
    // its story test.
    const int needed = row != nullptr ? row->Storyprogress : 0;
    if (MapManager::GetMapValueStateData(mapID).MainStoryProgress < needed) {
        engine::Log::Message("故事進度未解鎖:" + std::to_string(needed));
        return;
    }
    // Tested last, so the two messages above are logged even for a marker that is already shown.
    if (record_.State == eMissionPointState::Hide)
        SetState(eMissionPointState::Idle);
}

void MapObject_GameTask::OnAreaUnlock(int, int) {
    CheckShow();
}

void MapObject_GameTask::FastPassNext() {
    MoveOutGame();
    MapStatusActions::callbackBack()();
}

engine::Task<void> MapObject_GameTask::OpenStartPopup() {
    co_await IslandMapPorts::WorkScreens()->ShowGameTaskChallenge(*this, MapStatusActions::callbackBack());
}

std::function<void()> MapObject_GameTask::FastPassAction() {
    return FastPassWhileShown(*this);
}

engine::Task<ServerAPIResult> MapObject_GameTask::FinishCall(bool isRepeatApi) {
    return MapGameAPI::GameTaskManager()->FinishGameTask(MapManager::NowMapID(), record_.ID,
                                                         MapStatusActions::callbackResult(), isRepeatApi);
}
