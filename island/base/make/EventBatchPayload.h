#pragma once

#include <string>
#include <vector>

#include "data/save/model/ItemValueStateData.h"
#include "island/base/campfire/CampfireEvent.h"
#include "island/base/make/BuildingMakeEvent.h"
#include "net/wire/WireTypes.h"

// The byte arrays the island calls send: gzip of the compact JSON list of the production events, of
// the campfire events or of the needed items, every entry in the server's record form and in order
// (event names as their numbers, times as ISO 8601 UTC text).
class EventBatchPayload {
public:
    EventBatchPayload() = delete;

    static std::string ProductionText(const std::vector<BuildingMakeEvent>& events);
    static std::string CampfireText(const std::vector<CampfireEvent>& events);
    static std::string ItemsText(const std::vector<ItemValueStateData>& items);

    static wire::Bytes Production(const std::vector<BuildingMakeEvent>& events);
    static wire::Bytes Campfire(const std::vector<CampfireEvent>& events);
    static wire::Bytes Items(const std::vector<ItemValueStateData>& items);
};
