#include "screens/character/CharacterWorkScreens.h"

#include <memory>
#include <utility>

#include "engine/core/ObjRef.h"
#include "island/map/areas/MapObject_Area.h"
#include "island/map/ports/IslandMapPorts.h"
#include "player/map/MapManager.h"
#include "screens/character/CharacterScreensSetup.h"
#include "screens/character/IExploreArea.h"
#include "screens/character/PopupUI_AreaExploreInfo.h"
#include "screens/character/PopupUI_MissionProgress.h"
#include "ui/station/UIStation.h"

namespace {

// The island map's area behind the exploration sheet: once the exploration has started it reads its
// record again, takes its state and, unless it finished at once, counts down to its end.
class MapExploreArea final : public IExploreArea {
public:
    explicit MapExploreArea(MapObject_Area& area) : area_(&area), setting_(area.AreaSetting()) {}
    int MapID() const override { return MapManager::NowMapID(); }
    const AreaSetting& Setting() const override { return setting_; }
    void OnExploreStarted() override {
        if (!area_)
            return;
        const AreaValueStateData record = area_->GetAreaValueStateData();
        area_->SetAreaState(record.State);
        if (record.State != eAreaState::FinishExplore)
            area_->CDSystem_AreaExplore().SetCD(record.EndTime);
    }

private:
    engine::ObjRef<MapObject_Area> area_;
    AreaSetting setting_;
};

}  // namespace

engine::Task<void> CharacterWorkScreens::ShowAreaExploreInfo(MapObject_Area& area, Action close) {
    auto* popup = co_await UIStation::Instance().CallPopup<PopupUI_AreaExploreInfo>();
    popup->Show(std::make_shared<MapExploreArea>(area), std::move(close));
}

engine::Task<void> CharacterWorkScreens::ShowMissionProgress(int charID, Action close, Action song,
                                                             Action challenge, Action fastPass) {
    auto* popup = co_await UIStation::Instance().CallPopup<PopupUI_MissionProgress>();
    popup->ShowMainMapMode(charID, std::move(close), std::move(song), std::move(challenge),
                           std::move(fastPass));
}

engine::Task<void> CharacterWorkScreens::ShowHuntingArea(MapObject_HuntArea& marker, Action close) {
    co_await notices_.ShowHuntingArea(marker, std::move(close));
}

engine::Task<void> CharacterWorkScreens::ShowMissionPointChallenge(MapObject_MissionPoint& marker,
                                                                   Action close) {
    co_await notices_.ShowMissionPointChallenge(marker, std::move(close));
}

engine::Task<void> CharacterWorkScreens::ShowGameTaskChallenge(MapObject_GameTask& marker, Action close) {
    co_await notices_.ShowGameTaskChallenge(marker, std::move(close));
}

engine::Task<void> CharacterWorkScreens::ShowActivityTaskChallenge(MapObject_ActivityTask& marker,
                                                                   Action close) {
    co_await notices_.ShowActivityTaskChallenge(marker, std::move(close));
}

void CharacterScreensSetup::RegisterIslandPorts() {
    IslandMapPorts::SetWorkScreens(std::make_shared<CharacterWorkScreens>());
}
