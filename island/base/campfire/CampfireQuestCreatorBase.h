#pragma once

#include <optional>
#include <vector>

#include "data/save/model/BuildingValueStateData.h"
#include "data/save/model/ItemValueStateData.h"
#include "engine/tasks/Task.h"
#include "island/base/campfire/CampfireEvent.h"

// The campfire's order board and the batch of its queued actions. An event that cannot apply (a slot
// that waits or does not exist, an order without a row, a new order the draw could not give,
// requirements, gems, tickets or the day's adverts short) changes nothing and the replay goes on. Main
// thread only.
class CampfireQuestCreatorBase {
public:
    CampfireQuestCreatorBase() = delete;

    static constexpr int QuestRefreshMinutes = 20;
    static constexpr float CommonOrder_Percent = 0.9f;
    static constexpr int AdsSkipMax = 20;
    // What an empty slot holds.
    static constexpr int NoOrder = -1;

    // ---- The batch (in memory only, shared by every campfire)
    static std::vector<CampfireEvent>& CampfireEvents();
    static void AddCampfireEvent(CampfireEvent event);
    static void ClearEventList();
    static void RemoveSentEvents(size_t count);

    // ---- Records
    static BuildingValueStateData& GetBuildingValueStateData(int mapID, int buildingID);
    static void SetBuildingValueStateData(int mapID, BuildingValueStateData record);
    // The record of a campfire of the layout in an open area (created when missing); null otherwise.
    static BuildingValueStateData* Campfire(int mapID, int buildingID);

    // ---- Orders
    // An order of the island (or of every island) the island's and the campfire's levels allow, of a
    // character no slot's order has, common nine times in ten (rare from a roll of 0.9 on, when there is
    // one); the other kind when the drawn kind has none left, NoOrder when neither has.
    static int GetRandomOrgerID(int mapID, const BuildingValueStateData& building);
    // Whether the draw could give the order on this campfire now: an order of the island (or of every
    // island) the island's and the campfire's levels allow.
    static bool IsDrawable(int mapID, const BuildingValueStateData& building, int orderID);
    static std::vector<ItemValueStateData> GetRequireItems(int orderID);
    // The reward items; money worth the order's points when it names none.
    static std::vector<ItemValueStateData> GetRewardItems(int orderID);
    // The island experience: the points over 10, rounded up.
    static int RewardExp(int orderID);
    // The rewards followed by (1, RewardExp): what the reward popup shows.
    static std::vector<ItemValueStateData> GetRewardItemsAndExp(int orderID);

    // ---- Rules of the events; each answers whether it applied.
    static bool ExchangeQuest(const CampfireEvent& event);
    static bool RefreshQuest(const CampfireEvent& event);
    static bool SkipGem(const CampfireEvent& event);
    static bool SkipTicket(const CampfireEvent& event);
    static bool SkipAds(const CampfireEvent& event);
    static bool FullItem(const CampfireEvent& event);
    static bool FullItemWhiteGem(const CampfireEvent& event);
    static bool Apply(const CampfireEvent& event);

    // Replays the queue in order, each event at its time clamped to [the previous event's, now], then
    // empties it.
    static engine::Task<void> DoAllEventList();
    static int Replay(std::vector<CampfireEvent> events);
    // As Replay, but it stops at the first event naming a new order (with a row) that the draw could not
    // give at that point: that order, or nothing when there was none.
    static std::optional<int> ReplayDrawn(std::vector<CampfireEvent> events);
};
