#pragma once

#include <optional>
#include <vector>

#include "core/services/ServerAPIResult.h"
#include "data/save/model/ItemValueStateData.h"
#include "island/base/work/WorkFinishResult.h"

// The repair and upgrade rules (a repair is the upgrade from level 0), applied to the live save by the
// local building manager and, on the user's state, by the development server. Each Check answers
// success or the refusal and changes nothing; each apply expects its check to have passed. Every step
// uses the island it is given. Main thread only.
class BuildingUpgradeRules {
public:
    BuildingUpgradeRules() = delete;

    // The building row of the kind at the building's level and its upgrade row, or nothing at the top
    // level (or for a building the layout lacks).
    struct UpgradeRows {
        int BuildingRowID = 0;
        int UpgradeID = -1;
        std::vector<ItemValueStateData> NeedItems;
    };
    static std::optional<UpgradeRows> RowsOf(int mapID, int buildingID, int level);

    // The building stands in an open area, is Idle and below its top level; the character is owned and
    // free; its stamina and the island's materials (and the prop) cover the upgrade after effects.
    static ServerAPIResult CheckDoBuildingUpgrade(int mapID, int buildingID, int CharID, int selectPropsID);
    static void DoBuildingUpgrade(int mapID, int buildingID, int CharID, int selectPropsID);

    static bool IsUpgradeDue(int mapID, int buildingID);
    // Upgrading becomes FinishUpgrade once due; true when it changed.
    static bool CheckUpgradeFinish(int mapID, int buildingID);

    // The building holds an upgrade whose time is over, with its worker's work and mission.
    static ServerAPIResult CheckFinishUpgrade(int mapID, int buildingID);
    // Gives the experience and the mission's rewards, removes the work and the mission, and raises the
    // level by one (Idle, no worker, no upgrade).
    static WorkFinishResult FinishUpgrade(int mapID, int buildingID);

    // A song's push on a running upgrade.
    static ServerAPIResult CheckSkipUpgrade(int CharID, int SkipSec);
    static void SkipUpgrade(int CharID, int SkipSec);

    static ServerAPIResult CheckFinishUpgrade_Song(int CharID);
    static WorkFinishResult FinishUpgrade_Song(int CharID);
};
