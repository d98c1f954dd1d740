#include <utility>

#include "core/services/ServiceSlots.h"
#include "core/services/defaults/DefaultServiceLog.h"
#include "screens/building/IBuildingMapObjects.h"

namespace {

class DefaultBuildingMapObjects final : public IBuildingMapObjects {
public:
    void RefreshBuilding(const BuildingRef&) override {
        LogDefaultService("MapObject_Building.GetBuildingValueStateData");
    }
    void ShowFestivalProgress(const BuildingRef&, int) override {
        LogDefaultService("PopupUI_MissionProgress.ShowMainMapMode_GameTasksIn");
    }
};

struct Slots {
    std::shared_ptr<IBuildingMapObjects> mapObjects;
};

Slots& Registry() {
    return ResettableSlots<Slots>();
}

}  // namespace

std::shared_ptr<IBuildingMapObjects> BuildingMapObjects::Get() {
    return SlotOrDefault<DefaultBuildingMapObjects>(Registry().mapObjects);
}

void BuildingMapObjects::Set(std::shared_ptr<IBuildingMapObjects> service) {
    Registry().mapObjects = std::move(service);
}
