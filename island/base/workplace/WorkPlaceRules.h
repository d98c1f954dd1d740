#pragma once

#include <string>

#include "core/services/ServerAPIResult.h"
#include "data/save/model/BuildingValueStateData.h"

// The one-slot crafting workplaces: the kitchen makes items, the workplace and the machine workplace
// make equipment pieces; and the reinforcement of pieces. Applied to the live save by the local
// workplace manager and, on the user's state, by the development server. Each Check answers success or
// the refusal and changes nothing; each apply expects its check to have passed. Main thread only.
class WorkPlaceRules {
public:
    WorkPlaceRules() = delete;

    static constexpr int AdsSkipMax = 20;
    static constexpr int NoProduct = -1;

    // The workplace's record when the layout has the building of a fitting kind in an open area (the
    // kitchen for items, the two workplaces for equipment); null otherwise. Creates nothing.
    static const BuildingValueStateData* Find(int mapID, int buildingID, bool equipment);

    // The workplace is empty, the product fits its kind (an item from the kitchen, a piece from the
    // workplaces) and the island holds its materials.
    static ServerAPIResult CheckMake(int mapID, int buildingID, int productID, bool equipment);
    static void MakeItem(int mapID, int buildingID, int productID);
    static void MakeEquipage(int mapID, int buildingID, int productID);

    // The workplace's job is over (finished, or its time passed) and holds its product.
    static ServerAPIResult CheckReward(int mapID, int buildingID, bool equipment);
    static void RewardMakeItem(int mapID, int buildingID);
    // The piece joins the island's equipment; its id is kept unless another piece has it.
    static void RewardMakeEquipage(int mapID, int buildingID);

    // A running job whose time is over becomes Finish (the building no longer Making); true when it
    // changed.
    static bool FinishMake(int mapID, int buildingID);
    static bool IsMakeDue(int mapID, int buildingID);

    // A job runs on a workplace of any of the three kinds.
    static ServerAPIResult CheckRunning(int mapID, int buildingID);
    // The gem price of ending the job now: 0.15 gems a whole minute left, rounded up.
    static int GemSkipPrice(int mapID, int buildingID);
    static ServerAPIResult CheckGemSkip(int mapID, int buildingID);
    static void GemSkipMake(int mapID, int buildingID);
    static ServerAPIResult CheckTicketSkip(int mapID, int buildingID);
    static void TicketSkipMake(int mapID, int buildingID);
    static ServerAPIResult CheckAdsSkip(int mapID, int buildingID);
    static void AdsSkipMake(int mapID, int buildingID);

    // The piece is on the island, below the top level, and its materials are held.
    static ServerAPIResult CheckReinforce(int mapID, const std::string& equipageID);
    static void ReinforceEquipage(int mapID, const std::string& equipageID);
};
