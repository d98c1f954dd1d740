#pragma once

#include "island/map/buildings/MapObject_Building.h"

// The lookout (type 6): a repaired lookout opens its sheet. Template "MapObject_Building_Lookout".
class MapObject_Building_Lookout : public MapObject_Building {
public:
    static constexpr const char* TemplateName = "MapObject_Building_Lookout";

    void SetData(::BuildingSetting setting) override;
    // The lookout's sheet.
    void OpenKindSheet() override;

protected:
    // No activity sub-state: the machine stays empty.
    std::shared_ptr<IBuildingSubState> NewSubState(eBuilding_SubState) override { return nullptr; }
};
