#pragma once

#include <string>
#include <vector>

// What seeding reads of an island's layout document, each list in layout order.
struct IslandSeedLayout {
    // `AreaRank` value of the areas that are open from the start.
    static constexpr int Rank_Start = 0;
    // `BuildingType` of a campfire site.
    static constexpr int Type_Campfire = 1;

    struct Area {
        int ID = 0;
        int AreaRank = Rank_Start;
        int UnlockLevel = 0;
    };
    struct BuildingSite {
        int ID = 0;
        int AreaID = 0;
        int BuildingType = 0;
    };
    struct HuntArea {
        int ID = 0;
        int AreaID = 0;
        int CostStamina = 0;
    };
    struct GameTaskPoint {
        int ID = 0;
        std::string GameTaskID;
        int AreaID = 0;
    };

    std::vector<Area> Areas;
    std::vector<BuildingSite> BuildingSites;
    std::vector<HuntArea> HuntAreas;
    std::vector<GameTaskPoint> GameTaskPoints;

    // The area under `areaID`, or null.
    const Area* FindArea(int areaID) const {
        for (const auto& area : Areas) {
            if (area.ID == areaID)
                return &area;
        }
        return nullptr;
    }
    bool IsStartArea(int areaID) const {
        const Area* area = FindArea(areaID);
        return area != nullptr && area->AreaRank == Rank_Start;
    }
};
