/*
 * Runs the map marker of a hunt area together with the countdown of its work. SetData places the
 * marker, picks its icon, applies the state from the mission record and sets up the countdown. The
 * countdown's callbacks show the timer while it cools down, feed it the remaining seconds and turn
 * completed work to Finish. Area unlocks refresh the record, and collecting reloads it along with
 * the state.
 */
#include "island/map/markers/MapObject_HuntArea.h"

#include <utility>

#include "data/profile/LocalSaveDataSystem.h"
#include "engine/base/Log.h"
#include "engine/core/GameObject.h"
#include "island/base/area/AreaManager.h"
#include "island/map/MapArt.h"
#include "island/map/MapGameAPI.h"
#include "island/map/MapStatusActions.h"
#include "island/map/ports/IslandMapPorts.h"
#include "island/map/widgets/GameElementTime.h"
#include "player/map/MapManager.h"

engine::Task<void> MapObject_HuntArea::SetData(::HuntAreaSetting setting) {
    BeginMarker();
    huntAreaSetting_ = std::move(setting);
    GetTransform().SetPosition({huntAreaSetting_.Pos.x, huntAreaSetting_.Pos.y, 0.0f});
    if (GameElementTime)
        GameElementTime->GetGameObject().SetActive(false);
    GetMissionValueStateData();
    if (AreaSquare && !AreaSprites.empty()) {
        const int icon = huntAreaSetting_.IconID;
        // An icon outside the list falls back to the first sprite: with 3 sprites, 2 is used as it
        // stands, while 3 and -1 both give index 0.
        const bool inside = icon >= 0 && static_cast<size_t>(icon) < AreaSprites.size();
        if (!inside)
            engine::Log::Warning("MapObject_HuntArea " + std::to_string(huntAreaSetting_.ID) + ": no icon " +
                                 std::to_string(icon) + "; the first one stands in");
        AreaSquare->SetSprite(AreaSprites[inside ? static_cast<size_t>(icon) : 0]);
    } else if (AreaSquare) {
        const int icon = huntAreaSetting_.IconID;
        MapArt::Put(*AreaSquare, MapArt::HuntIcon(icon >= 0 && icon < MapArt::HuntIconCount ? icon : 0));
    }
    SetState(record_.State);
    cDSystem_HuntAreaWork_.Init(countdownOwner_);
    // Called by hand to catch work whose EndTime passed before the marker was set up; for other
    // work the test inside does nothing.
    OnCDFinish(cDSystem_HuntAreaWork_);
    Keep(AreaManager::OnAreaUnlock().Connect([this](int mapID, int areaID) { OnAreaUnlock(mapID, areaID); }));
    OnAreaUnlock(MapManager::NowMapID(), huntAreaSetting_.AreaID);
    co_return;
}

void MapObject_HuntArea::GetMissionValueStateData() {
    record_ = MapGameAPI::HuntAreaManager()->HuntAreaManager_Getter().GetMissionValueStateData(
        MapManager::NowMapID(), huntAreaSetting_.ID);
}

void MapObject_HuntArea::OnAreaUnlock(int, int) {
    GetMissionValueStateData();
    // Limited to a hidden marker, so an unlock elsewhere does not reset one already in use.
    if (State() == eMissionPointState::Hide)
        SetState(record_.State);
}

void MapObject_HuntArea::OnCDStateChange(CDSystem& cd) {
    if (GameElementTime)
        GameElementTime->GetGameObject().SetActive(cd.State() == eCDState::CoolDown);
}

void MapObject_HuntArea::OnCDTimeChange(CDSystem& cd) {
    if (GameElementTime)
        GameElementTime->SetData(record_.TotalSec, cd.RemainSecond());
}

void MapObject_HuntArea::OnCDFinish(CDSystem&) {
    // The clock is compared again because this also runs outside the countdown, straight from
    // SetData.
    if (record_.State == eMissionPointState::Working && engine::DateTime::UtcNow() >= record_.EndTime)
        SetState(eMissionPointState::Finish);
}

engine::Task<void> MapObject_HuntArea::OpenStartPopup() {
    co_await IslandMapPorts::WorkScreens()->ShowHuntingArea(*this, MapStatusActions::callbackBack());
}

std::function<void()> MapObject_HuntArea::FastPassAction() {
    return MapStatusActions::callbackBack();
}

engine::Task<ServerAPIResult> MapObject_HuntArea::FinishCall(bool isRepeatApi) {
    return MapGameAPI::HuntAreaManager()->FinishHuntArea(MapManager::NowMapID(), huntAreaSetting_.ID,
                                                         MapStatusActions::callbackResult(), isRepeatApi);
}

void MapObject_HuntArea::AfterCollect(bool) {
    // The record must be fetched before SetState, or the marker would take the state from before
    // the collection.
    GetMissionValueStateData();
    SetState(record_.State);
    LocalSaveDataSystem::HuntAreaFinishEvent();
}

void MapObject_HuntArea::OnSessionEnd() {
    MapObject_Marker::OnSessionEnd();
    // Drops the countdown's state with the session, so the marker does not keep one from an
    // earlier use.
    cDSystem_HuntAreaWork_.CDStateContext_.SetState(nullptr);
}
