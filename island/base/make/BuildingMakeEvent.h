#pragma once

#include <vector>

#include "data/save/model/ItemValueStateData.h"
#include "data/save/model/SaveTime.h"

// The production actions a batch can hold (their numbers travel as they are).
enum class eBuildingMakeEventName : int {
    MakeProduct = 0,
    ExpandSpace = 1,
    SkipGem = 2,
    SkipTicket = 3,
    FullItem = 4,
    GetReward = 5,
    SkipAds = 6,
    FullItemWhiteGem = 7,
};

// One queued production action. The buying actions leave BuildingID 0 and carry their own copy of the
// items bought.
struct BuildingMakeEvent {
    eBuildingMakeEventName EventName = eBuildingMakeEventName::MakeProduct;
    int MapID = 0;
    int BuildingID = 0;
    int ProductID = 0;
    engine::DateTime DoEventTime = SaveTime::MinUtc();
    std::vector<ItemValueStateData> FullItems;

    bool operator==(const BuildingMakeEvent&) const = default;
};

const char* EventNameText(eBuildingMakeEventName name);
