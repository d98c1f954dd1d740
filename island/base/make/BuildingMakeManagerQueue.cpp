/*
 * Turns each player action into one event at the end of the shared batch and changes nothing in
 * the save. No rule is checked here: an action that is not possible is still queued, and the
 * replay decides about it.
 */
#include "island/base/make/BuildingMakeManagerQueue.h"

#include "island/base/make/BuildingMakeManagerBase.h"

namespace {

// The defaults leave ProductID 0 and the item list empty for actions that need neither.
void Queue(eBuildingMakeEventName name, int mapID, int buildingID, int productID = 0,
           std::vector<ItemValueStateData> items = {}) {
    BuildingMakeEvent event;
    event.EventName = name;
    event.MapID = mapID;
    event.BuildingID = buildingID;
    event.ProductID = productID;
    // The rules calculate with this stamp, so it has to be taken when the action happens and not
    // when the batch is flushed.
    event.DoEventTime = engine::DateTime::UtcNow();
    event.FullItems = std::move(items);
    BuildingMakeManagerBase::AddMakeEvent(std::move(event));
}

}  // namespace

void BuildingMakeManagerQueue::MakeProduct(int mapID, int buildingID, int productID) {
    Queue(eBuildingMakeEventName::MakeProduct, mapID, buildingID, productID);
}

void BuildingMakeManagerQueue::ExpandSpace(int mapID, int buildingID) {
    Queue(eBuildingMakeEventName::ExpandSpace, mapID, buildingID);
}

void BuildingMakeManagerQueue::SkipGem(int mapID, int buildingID) {
    Queue(eBuildingMakeEventName::SkipGem, mapID, buildingID);
}

void BuildingMakeManagerQueue::SkipTicket(int mapID, int buildingID) {
    Queue(eBuildingMakeEventName::SkipTicket, mapID, buildingID);
}

void BuildingMakeManagerQueue::SkipAds(int mapID, int buildingID) {
    Queue(eBuildingMakeEventName::SkipAds, mapID, buildingID);
}

void BuildingMakeManagerQueue::FullItem(int mapID, const std::vector<ItemValueStateData>& fullItem) {
    // A purchase belongs to the island and to no building, hence the two zeros.
    Queue(eBuildingMakeEventName::FullItem, mapID, 0, 0, fullItem);
}

void BuildingMakeManagerQueue::FullItemWhiteGem(int mapID, const std::vector<ItemValueStateData>& fullItem) {
    Queue(eBuildingMakeEventName::FullItemWhiteGem, mapID, 0, 0, fullItem);
}

void BuildingMakeManagerQueue::GetReward(int mapID, int buildingID) {
    Queue(eBuildingMakeEventName::GetReward, mapID, buildingID);
}
