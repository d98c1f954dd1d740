/*
 * Turns each campfire action into one event and appends it to the shared batch. Nothing is checked
 * or changed in the save here; that happens when the batch is replayed.
 */
#include "island/base/campfire/CampfireQuestCreatorQueue.h"

#include "island/base/campfire/CampfireQuestCreatorBase.h"

namespace {

// The single place where events are built; the defaults serve actions that name no new order and
// carry no items.
void Queue(eCampfireEventName name, int mapID, int buildingID, int index, int newOrderID = 0,
           std::vector<ItemValueStateData> items = {}) {
    CampfireEvent event;
    event.EventName = name;
    event.MapID = mapID;
    event.BuildingID = buildingID;
    event.Index = index;
    event.NewOrderID = newOrderID;
    // Taken when the action is queued, so that a wait is judged by the moment of the action and
    // not by that of the replay.
    event.DoEventTime = engine::DateTime::UtcNow();
    event.FullItems = std::move(items);
    CampfireQuestCreatorBase::AddCampfireEvent(std::move(event));
}

}  // namespace

void CampfireQuestCreatorQueue::ExchangeQuest(int mapID, int buildingID, int index, int newOrderID) {
    Queue(eCampfireEventName::ExchangeQuest, mapID, buildingID, index, newOrderID);
}

void CampfireQuestCreatorQueue::RefreshQuest(int mapID, int buildingID, int index, int newOrderID) {
    Queue(eCampfireEventName::RefreshQuest, mapID, buildingID, index, newOrderID);
}

void CampfireQuestCreatorQueue::SkipGem(int mapID, int buildingID, int index) {
    Queue(eCampfireEventName::SkipGem, mapID, buildingID, index);
}

void CampfireQuestCreatorQueue::SkipTicket(int mapID, int buildingID, int index) {
    Queue(eCampfireEventName::SkipTicket, mapID, buildingID, index);
}

void CampfireQuestCreatorQueue::SkipAds(int mapID, int buildingID, int index) {
    Queue(eCampfireEventName::SkipAds, mapID, buildingID, index);
}

// The zeros stand for no building, slot or order, as the purchase rule reads only the island and
// the items.
void CampfireQuestCreatorQueue::FullItem(int mapID, const std::vector<ItemValueStateData>& fullItem) {
    Queue(eCampfireEventName::FullItem, mapID, 0, 0, 0, fullItem);
}

void CampfireQuestCreatorQueue::FullItemWhiteGem(int mapID, const std::vector<ItemValueStateData>& fullItem) {
    Queue(eCampfireEventName::FullItemWhiteGem, mapID, 0, 0, 0, fullItem);
}
