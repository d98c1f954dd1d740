/*
 * Puts popups in front of the island map's objects. Two adapters wrap an area or a mission marker
 * behind IExploreArea and IMissionMarker, so a start popup can read settings and report a start
 * without knowing the map classes. Each opening method waits for UIStation to deliver its popup,
 * then calls that popup's show method with the adapter and the callbacks. The progress popup works
 * from a character ID and needs no adapter. When a popup reports a start, the adapter reads the
 * new record and passes its state, and where needed its end time, back to the map object.
 */
#include "screens/character/CharacterWorkScreens.h"

#include <memory>
#include <utility>

#include "engine/core/ObjRef.h"
#include "island/map/areas/MapObject_Area.h"
#include "island/map/markers/MapObject_ActivityTask.h"
#include "island/map/markers/MapObject_GameTask.h"
#include "island/map/markers/MapObject_HuntArea.h"
#include "island/map/markers/MapObject_MissionPoint.h"
#include "island/map/ports/IslandMapPorts.h"
#include "player/map/MapManager.h"
#include "screens/character/CharacterScreensSetup.h"
#include "screens/character/IExploreArea.h"
#include "screens/character/IMissionMarker.h"
#include "screens/character/PopupUI_AreaExploreInfo.h"
#include "screens/character/PopupUI_MissionArea.h"
#include "screens/character/PopupUI_MissionArea_Challenge.h"
#include "screens/character/PopupUI_MissionProgress.h"
#include "ui/station/UIStation.h"

namespace {

// The island map's area behind the exploration sheet: once the exploration has started it reads its
// record again, takes its state and, unless it finished at once, counts down to its end.
class MapExploreArea final : public IExploreArea {
public:
    // The setting is copied here, so Setting() can return a reference that stays valid even when
    // the area itself is gone.
    explicit MapExploreArea(MapObject_Area& area) : area_(&area), setting_(area.AreaSetting()) {}
    // The map is asked for at each call and not stored at construction, so the answer follows the
    // current map.
    int MapID() const override { return MapManager::NowMapID(); }
    const AreaSetting& Setting() const override { return setting_; }
    void OnExploreStarted() override {
        // The area is held by reference and not owned; when it is gone there is nothing left to
        // update.
        if (!area_)
            return;
        // State and end time are taken from this one record, read after the start, so the two
        // belong together.
        const AreaValueStateData record = area_->GetAreaValueStateData();
        area_->SetAreaState(record.State);
        // An exploration that is already finished has no time left to count, so its countdown is
        // left alone.
        if (record.State != eAreaState::FinishExplore)
            area_->CDSystem_AreaExplore().SetCD(record.EndTime);
    }

private:
    engine::ObjRef<MapObject_Area> area_;
    AreaSetting setting_;
};

// A mission marker of the island map behind the mission start popups.
class MapMissionMarker final : public IMissionMarker {
public:
    // The kind must match the marker's real class, because OnMissionStarted casts by it.
    MapMissionMarker(MapObject_Marker& marker, Kind kind) : marker_(&marker), kind_(kind) {}
    Kind MarkerKind() const override { return kind_; }
    int MapID() const override { return MapManager::NowMapID(); }
    // The leading :: names the type, which the method of the same name hides inside this class.
    // The static empty setting gives the returned reference something lasting to point to when the
    // marker is gone.
    const ::HuntAreaSetting& HuntAreaSetting() const override {
        static const ::HuntAreaSetting none;
        return marker_ ? marker_->HuntAreaSetting() : none;
    }
    const ::MissionValueStateData& MissionValueStateData() const override {
        static const ::MissionValueStateData none;
        return marker_ ? marker_->MissionValueStateData() : none;
    }
    void OnMissionStarted() override {
        if (!marker_)
            return;
        // The returned value is not used; the state and the end time below are read through
        // MissionValueStateData() after this call.
        marker_->GetMissionValueStateData();
        marker_->SetState(marker_->MissionValueStateData().State);
        // The cast is unchecked. It holds because ShowHuntingArea, which takes a
        // MapObject_HuntArea, is where Kind::HuntArea is passed in; that kind on another marker
        // class would be undefined behaviour.
        if (kind_ == Kind::HuntArea)
            static_cast<MapObject_HuntArea&>(*marker_).CDSystem_HuntAreaWork().SetCD(
                marker_->MissionValueStateData().EndTime);
    }
    // The result is an empty function for a hunting area or a marker that is gone, so test it
    // before calling: calling an empty std::function throws.
    std::function<void()> FastPassNext() override {
        return marker_ && kind_ != Kind::HuntArea ? marker_->FastPassAction() : std::function<void()>{};
    }

private:
    engine::ObjRef<MapObject_Marker> marker_;
    Kind kind_;
};

// Waits for a popup of the given type, then lets show fill it. show is taken by value so that it
// and its captures live in the coroutine's frame during the wait.
template <typename Popup, typename Show>
engine::Task<void> OpenStart(Show show) {
    auto* popup = co_await UIStation::Instance().CallPopup<Popup>();
    show(*popup);
}

}  // namespace

// close is a by-value parameter, so the coroutine keeps it through the wait and can then move it
// into the popup.
engine::Task<void> CharacterWorkScreens::ShowAreaExploreInfo(MapObject_Area& area, Action close) {
    auto* popup = co_await UIStation::Instance().CallPopup<PopupUI_AreaExploreInfo>();
    popup->Show(std::make_shared<MapExploreArea>(area), std::move(close));
}

// All four callbacks are moved on to the popup, which is given the character's ID and no map
// object.
engine::Task<void> CharacterWorkScreens::ShowMissionProgress(int charID, Action close, Action song,
                                                             Action challenge, Action fastPass) {
    auto* popup = co_await UIStation::Instance().CallPopup<PopupUI_MissionProgress>();
    popup->ShowMainMapMode(charID, std::move(close), std::move(song), std::move(challenge),
                           std::move(fastPass));
}

// Differs from ShowMissionProgress in the mode the same popup is shown in; its last callback is
// fastPassClear.
engine::Task<void> CharacterWorkScreens::ShowMissionProgress_GameTasksIn(int charID, Action close,
                                                                         Action song, Action challenge,
                                                                         Action fastPassClear) {
    auto* popup = co_await UIStation::Instance().CallPopup<PopupUI_MissionProgress>();
    popup->ShowMainMapMode_GameTasksIn(charID, std::move(close), std::move(song), std::move(challenge),
                                       std::move(fastPassClear));
}

engine::Task<void> CharacterWorkScreens::ShowHuntingArea(MapObject_HuntArea& marker, Action close) {
    // The adapter is built before the wait, so the marker parameter is not touched afterwards;
    // from then on the marker is reached through the adapter's ObjRef.
    auto shown = std::make_shared<MapMissionMarker>(marker, IMissionMarker::Kind::HuntArea);
    // The lambda shares ownership of the adapter, which keeps it alive until the popup has
    // received it. The lambda is not mutable, so the captured close is const and is passed without
    // a move.
    co_await OpenStart<PopupUI_MissionArea>([shown, close = std::move(close)](PopupUI_MissionArea& popup) {
        popup.Show_HuntingArea(shown, close);
    });
}

engine::Task<void> CharacterWorkScreens::ShowMissionPointChallenge(MapObject_MissionPoint& marker,
                                                                   Action close) {
    // The kind tells the shared challenge popup's adapter which marker it has; unlike a hunting
    // area, this one can offer a fast pass action.
    auto shown = std::make_shared<MapMissionMarker>(marker, IMissionMarker::Kind::MissionPoint);
    co_await OpenStart<PopupUI_MissionArea_Challenge>(
        [shown, close = std::move(close)](PopupUI_MissionArea_Challenge& popup) {
            popup.Show_MissionPoint(shown, close);
        });
}

engine::Task<void> CharacterWorkScreens::ShowGameTaskChallenge(MapObject_GameTask& marker, Action close) {
    auto shown = std::make_shared<MapMissionMarker>(marker, IMissionMarker::Kind::GameTask);
    co_await OpenStart<PopupUI_MissionArea_Challenge>(
        [shown, close = std::move(close)](PopupUI_MissionArea_Challenge& popup) {
            popup.Show_GameTask(shown, close);
        });
}

engine::Task<void> CharacterWorkScreens::ShowActivityTaskChallenge(MapObject_ActivityTask& marker,
                                                                   Action close) {
    auto shown = std::make_shared<MapMissionMarker>(marker, IMissionMarker::Kind::ActivityTask);
    co_await OpenStart<PopupUI_MissionArea_Challenge>(
        [shown, close = std::move(close)](PopupUI_MissionArea_Challenge& popup) {
            popup.Show_ActivityTask(shown, close);
        });
}

// Places the screens behind the map's ports, so that map code can open them through
// IIslandWorkScreens without knowing the popups. CharacterWorkScreens has no fields of its own, so
// one shared instance can serve every call.
void CharacterScreensSetup::RegisterIslandPorts() {
    IslandMapPorts::SetWorkScreens(std::make_shared<CharacterWorkScreens>());
}
