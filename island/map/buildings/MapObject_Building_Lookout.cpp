#include "island/map/buildings/MapObject_Building_Lookout.h"

#include <utility>

void MapObject_Building_Lookout::SetData(::BuildingSetting setting) {
    SetDataBase(std::move(setting), false);
    SetBuildingNameState(eBuildingNameState::Hide);
}

void MapObject_Building_Lookout::SetState(eBuildingState state) {
    switch (state) {
        case eBuildingState::Idle:
            BuildingStateContext_.SetState(std::make_shared<BuildingLookoutState_Idle>(*this));
            break;
        case eBuildingState::Upgrading:
            BuildingStateContext_.SetState(std::make_shared<BuildingLookoutState_Upgrading>(*this));
            break;
        case eBuildingState::FinishUpgrade:
            BuildingStateContext_.SetState(std::make_shared<BuildingState_FinishUpgrade>(*this));
            break;
        default:
            return;
    }
    RefreshStateCopies();
}

void MapObject_Building_Lookout::SetSubState(eBuilding_SubState) {}
