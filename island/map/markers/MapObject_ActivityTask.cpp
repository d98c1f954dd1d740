/*
 * Runs the map marker of one activity task, from its place on the island to the finish request.
 * SetData stores the task id, copies the task's mission record into record_, and takes the hunt
 * area, position and picture from that record and the tables. The marker's state then comes from
 * the record, and a hidden one turns Idle when the visibility chain lets it through. Unlocks and
 * newly owned items re-run that check, and ResetData reloads the record and repeats the later
 * steps.
 */
#include "island/map/markers/MapObject_ActivityTask.h"

#include <utility>

#include "engine/core/GameObject.h"

#include "data/map/MapDataSystem.h"
#include "data/tables/manager/TableManager.h"
#include "engine/base/Log.h"
#include "island/base/area/AreaManager.h"
#include "island/map/MapGameAPI.h"
#include "island/map/MapStatusActions.h"
#include "island/map/markers/ActivityTaskShowStrategy.h"
#include "island/map/ports/IslandMapPorts.h"
#include "player/items/EtcItemManager.h"
#include "player/map/MapManager.h"
#include "player/profile/PlayerInfoManager.h"

// The id has to be stored before the record is fetched, because the lookup uses it, and the record
// has to be there before HuntID, MapID and AreaPID are read.
engine::Task<void> MapObject_ActivityTask::SetData(std::string activityTaskID) {
    BeginMarker();
    activityTaskID_ = std::move(activityTaskID);
    GetMissionValueStateData();
    SetHuntAreaFromLayout(record_.HuntID);
    const MapData* layout = MapDataSystem::Instance().GetMapData(record_.MapID);
    const AreaPointSetting* place =
        layout != nullptr ? layout->AreaPointSettings.Find(record_.AreaPID) : nullptr;
    if (place != nullptr)
        GetTransform().SetPosition({place->Pos.x, place->Pos.y, 0.0f});
    else
        engine::Log::Warning("MapObject_ActivityTask " + activityTaskID_ + ": no area point " +
                             std::to_string(record_.AreaPID) + " on island " + std::to_string(record_.MapID));
    const ActivityTaskData* row = TableManager::ActivityTaskTable.GetData(activityTaskID_);
    // The last id of the list picks the picture; the empty test comes first because back() on an
    // empty list is undefined.
    if (row != nullptr && !row->Pointidlist.empty())
        LoadSearchPointPicture(row->Pointidlist.back());
    SetState(record_.State);
    // The handlers drop the event's arguments, since CheckShow tests the whole chain again. The
    // direct call after them covers conditions met before the subscriptions existed.
    Keep(AreaManager::OnAreaUnlock().Connect([this](int, int) { CheckShow(); }));
    Keep(EtcItemManager::OnCharacterAdd().Connect([this](int) { CheckShow(); }));
    Keep(PlayerInfoManager::OnPlayerHeadAdd().Connect([this](int) { CheckShow(); }));
    Keep(PlayerInfoManager::OnSongPackAdd().Connect([this](const std::string&) { CheckShow(); }));
    CheckShow();
    co_return;
}

void MapObject_ActivityTask::GetMissionValueStateData() {
    ::MissionValueStateData* live =
        MapGameAPI::ActivityTaskManager()
            ->ActivityTaskManager_Getter()
            .Get_MissionValueStateData_ActivityTask(MapManager::NowMapID(), activityTaskID_);
    if (live == nullptr) {
        engine::Log::Warning("MapObject_ActivityTask: no record for the activity task " + activityTaskID_ +
                             "; the marker stays hidden");
        record_ = ::MissionValueStateData{};
        record_.ID = activityTaskID_;
        record_.State = eMissionPointState::Hide;
        return;
    }
    // A copy: later changes to the live record reach the marker through another call, such as
    // ResetData.
    record_ = *live;
}

void MapObject_ActivityTask::ResetData() {
    GetMissionValueStateData();
    const ActivityTaskData* row = TableManager::ActivityTaskTable.GetData(activityTaskID_);
    if (row != nullptr && !row->Pointidlist.empty())
        LoadSearchPointPicture(row->Pointidlist.back());
    SetState(record_.State);
    CheckShow();
}

// Acts on a hidden record alone, so repeated events cannot push a working or finished task back to
// Idle.
void MapObject_ActivityTask::CheckShow() {
    if (record_.State != eMissionPointState::Hide)
        return;
    if (!IActivityTaskShowStrategy::CheckIsHide(activityTaskID_))
        SetState(eMissionPointState::Idle);
}

void MapObject_ActivityTask::FastPassNext() {
    MoveOutGame();
    MapStatusActions::callbackBack()();
}

engine::Task<void> MapObject_ActivityTask::OpenStartPopup() {
    co_await IslandMapPorts::WorkScreens()->ShowActivityTaskChallenge(*this,
                                                                      MapStatusActions::callbackBack());
}

std::function<void()> MapObject_ActivityTask::FastPassAction() {
    return FastPassWhileShown(*this);
}

engine::Task<ServerAPIResult> MapObject_ActivityTask::FinishCall(bool isRepeatApi) {
    return MapGameAPI::ActivityTaskManager()->FinishActivityTask(
        MapManager::NowMapID(), activityTaskID_, MapStatusActions::callbackResult(), isRepeatApi);
}
