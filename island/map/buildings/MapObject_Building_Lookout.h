#pragma once

#include "island/map/buildings/MapObject_Building_Campfire.h"

// The lookout (type 6): a repaired lookout opens its sheet. Template "MapObject_Building_Lookout".
class MapObject_Building_Lookout : public MapObject_Building {
public:
    static constexpr const char* TemplateName = "MapObject_Building_Lookout";

    void SetData(::BuildingSetting setting) override;
    void SetState(eBuildingState state) override;
    void SetSubState(eBuilding_SubState state) override;
};

class BuildingLookoutState_Idle final : public BuildingKindState_Idle {
public:
    using BuildingKindState_Idle::BuildingKindState_Idle;
};

class BuildingLookoutState_Upgrading final : public BuildingKindState_Upgrading {
public:
    using BuildingKindState_Upgrading::BuildingKindState_Upgrading;
};
