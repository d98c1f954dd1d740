#pragma once

#include <array>
#include <memory>

#include "island/map/buildings/MapObject_Building.h"
#include "player/countdown/CDSystem_Campfire.h"

// The campfire with its order board (type 1): a repaired campfire opens the board, and each order slot
// counts to the end of its wait for a new order. Template "MapObject_Building_Campfire".
class MapObject_Building_Campfire : public MapObject_Building {
public:
    static constexpr const char* TemplateName = "MapObject_Building_Campfire";

    // One countdown per order slot the saved record holds (at most four); missing slots have none.
    std::array<std::unique_ptr<CDSystem_Campfire>, BuildingSetting::Campfire_QuestCount> CDSystem_Campfires;

    void SetData(::BuildingSetting setting) override;
    void SetState(eBuildingState state) override;
    // No activity sub-state: the machine stays empty.
    void SetSubState(eBuilding_SubState state) override;
    // The slot countdowns made for the saved record (the order board re-sets them).
    int CampfireCountdowns() const;

protected:
    void OnSessionEnd() override;
};

// The campfire's and the lookout's main states: the kind's own sheet for a repaired building.
class BuildingKindState_Idle : public BuildingState_Idle {
public:
    using BuildingState_Idle::BuildingState_Idle;
    void OnPointerClick(const engine::ui::PointerEventData* event) override;
};

class BuildingKindState_Upgrading : public BuildingState_Upgrading {
public:
    using BuildingState_Upgrading::BuildingState_Upgrading;
    void ClickBuilding() override;
};

class BuildingCampfireState_Idle final : public BuildingKindState_Idle {
public:
    using BuildingKindState_Idle::BuildingKindState_Idle;
};

class BuildingCampfireState_Upgrading final : public BuildingKindState_Upgrading {
public:
    using BuildingKindState_Upgrading::BuildingKindState_Upgrading;
};
