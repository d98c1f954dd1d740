#pragma once

#include <vector>

#include "data/save/model/BuildingValueStateData.h"
#include "engine/tasks/Task.h"
#include "island/base/make/BuildingMakeEvent.h"

// The production queue of the production buildings and the batch of its queued actions. The rules of
// the events apply at the event's time; one that cannot apply (a full queue, materials, gems, tickets
// or the day's adverts short, a building or product that does not fit) changes nothing and the replay
// goes on. Every material and reward is counted on the event's own island. Main thread only.
class BuildingMakeManagerBase {
public:
    BuildingMakeManagerBase() = delete;

    static constexpr int NoneProduct = 0;
    static constexpr int AdsSkipTime_H = 1;
    static constexpr int AdsSkipMax = 20;

    // ---- The batch (in memory only, shared by every production building)
    static std::vector<BuildingMakeEvent>& BuildingMakeEvents();
    static void AddMakeEvent(BuildingMakeEvent event);
    static void ClearEventList();
    // Removes the first `count` events (those a flush sent); events queued since stay.
    static void RemoveSentEvents(size_t count);

    // ---- Records
    static BuildingValueStateData& GetBuildingValueStateData(int mapID, int buildingID);
    static void SetBuildingValueStateData(int mapID, BuildingValueStateData record);
    // The production record of a building of the layout that stands in an open area (created when the
    // save lacks it); null otherwise.
    static BuildingValueStateData* ProductionBuilding(int mapID, int buildingID);

    // ---- Rules
    // Making (1) while a product runs, else None (0).
    static void CheckState(BuildingValueStateData& record);
    // Finishes what ended by `at`: the running product, then waiting ones each from the end of the one
    // before; the first that has not ended runs. Stores the record.
    static void MathRealProgress(int mapID, BuildingValueStateData& record, engine::DateTime at);
    // The same on a record that is not stored (a popup's copy); whether anything finished.
    static bool AdvanceProgress(BuildingValueStateData& record, engine::DateTime at);
    // A product's duration in seconds; 0 without a row.
    static int DurationSeconds(int productID);
    // The product's materials (ids of -1 left out).
    static std::vector<ItemValueStateData> NeedItems(int productID);
    // The gem price of the next slot: 20 for the 4th, 20 more for each further one.
    static int ExpandSpacePrice(int productSpace);

    // The rules of the events; each answers whether it applied.
    static bool MakeProduct(const BuildingMakeEvent& event);
    static bool ExpandSpace(const BuildingMakeEvent& event);
    static bool SkipGem(const BuildingMakeEvent& event);
    static bool SkipTicket(const BuildingMakeEvent& event);
    static bool SkipAds(const BuildingMakeEvent& event);
    static bool GetReward(const BuildingMakeEvent& event);
    static bool FullItem(const BuildingMakeEvent& event);
    static bool FullItemWhiteGem(const BuildingMakeEvent& event);
    // The rule of the event's name; false for a name outside the list.
    static bool Apply(const BuildingMakeEvent& event);

    // Collects the finished products the storage has room for, in order; the others stay finished.
    static void Collect(int mapID, BuildingValueStateData& record);
    // Whether the island's storage has room for what the product gives (what Collect asks of each).
    static bool StorageTakes(int mapID, int productID);

    // Replays the queue in order, each event at its time clamped to [the previous event's, now], then
    // empties the queue.
    static engine::Task<void> DoAllEventList();
    // The same replay of a given list (the development server's batch), with the same clamp; the
    // number of events that applied.
    static int Replay(std::vector<BuildingMakeEvent> events);
};
