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
    // The order board.
    void OpenKindSheet() override;
    // The slot countdowns made for the saved record (the order board re-sets them).
    int CampfireCountdowns() const;

protected:
    void OnSessionEnd() override;
    // No activity sub-state: the machine stays empty.
    std::shared_ptr<IBuildingSubState> NewSubState(eBuilding_SubState) override { return nullptr; }
};
