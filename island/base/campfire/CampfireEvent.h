#pragma once

#include <vector>

#include "data/save/model/ItemValueStateData.h"
#include "data/save/model/SaveTime.h"

// The campfire actions a batch can hold (their numbers travel as they are).
enum class eCampfireEventName : int {
    ExchangeQuest = 0,
    RefreshQuest = 1,
    SkipGem = 2,
    SkipTicket = 3,
    FullItem = 4,
    SkipAds = 5,
    FullItemWhiteGem = 6,
};

// One queued campfire action; Index is the order slot.
struct CampfireEvent {
    eCampfireEventName EventName = eCampfireEventName::ExchangeQuest;
    int MapID = 0;
    int BuildingID = 0;
    int NewOrderID = 0;
    int Index = 0;
    engine::DateTime DoEventTime = SaveTime::MinUtc();
    std::vector<ItemValueStateData> FullItems;

    bool operator==(const CampfireEvent&) const = default;
};

const char* EventNameText(eCampfireEventName name);
