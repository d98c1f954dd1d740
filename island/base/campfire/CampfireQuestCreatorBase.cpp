/*
 * Carries out the campfire's queued actions on the live save and works out what an order needs,
 * what it pays and which order may follow it. A batch passes event by event through Apply to one
 * rule, which tests everything it depends on and only then writes the record and settles items,
 * gems or counters. A rule that refuses returns false before it changes a slot or spends anything,
 * so the replay can go on. The event's own time, not the clock, decides whether a slot still
 * waits. The queue and the save are shared state, reached through EventBatch and SaveDataSystem.
 */
#include "island/base/campfire/CampfireQuestCreatorBase.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <unordered_set>

#include "core/util/CommonMethod.h"
#include "data/save/SaveDataSystem.h"
#include "data/tables/manager/TableManager.h"
#include "engine/base/Log.h"
#include "engine/base/Random.h"
#include "island/base/area/AreaManager.h"
#include "island/base/base/ItemPurchaseRules.h"
#include "island/base/work/EventBatch.h"
#include "island/base/work/IslandRecords.h"
#include "player/items/ItemManager.h"
#include "player/map/MapManager.h"
#include "player/profile/PlayerMissionCounters.h"

namespace {

using Batch = EventBatch<CampfireEvent>;

constexpr const char* FlushLine = "=================";

// The slot of the event on its campfire, or null.
CampfireQuestData* Slot(const CampfireEvent& event, BuildingValueStateData*& record) {
    record = CampfireQuestCreatorBase::Campfire(event.MapID, event.BuildingID);
    if (record == nullptr || event.Index < 0)
        return nullptr;
    std::vector<CampfireQuestData>& slots = record->BuildingCampfireStateData.CampfireQuestDatas;
    // With three slots, indexes 0 to 2 pass and 3 is refused; negative ones were turned away
    // before the cast to an unsigned type.
    if (static_cast<size_t>(event.Index) >= slots.size())
        return nullptr;
    // Points into the record's own vector, so writing through it edits the record; it holds only
    // until that vector is resized or replaced.
    return &slots[static_cast<size_t>(event.Index)];
}

// The slot while it waits at the event's time.
CampfireQuestData* Waiting(const CampfireEvent& event, BuildingValueStateData*& record) {
    CampfireQuestData* slot = Slot(event, record);
    // The wait is over at RefreshEndTIme itself: a slot waiting until 12:20 still waits at 12:19
    // but not at 12:20. A skip sets the end to its own time, so a second skip at that same moment
    // is refused here and costs nothing.
    if (slot == nullptr || !(event.DoEventTime < slot->RefreshEndTIme))
        return nullptr;
    return slot;
}

// The island's level and the campfire's allow the order's row.
bool LevelsAllow(const OrderData& row, int mapID, const BuildingValueStateData& building) {
    const MapValueStateData* map = IslandRecords::FindMap(mapID);
    // An island without a record counts as level 1, so orders with a higher Maplv stay closed to
    // it.
    const int islandLevel = map != nullptr ? map->Level : 1;
    return row.Maplv <= islandLevel && row.Lv <= building.Level;
}

// An exchange or a refresh naming a new order (with a row) that the draw could not give now.
bool NamesUndrawableOrder(const CampfireEvent& event) {
    if (event.EventName != eCampfireEventName::ExchangeQuest &&
        event.EventName != eCampfireEventName::RefreshQuest)
        return false;
    // An order without a row is not reported here: ExchangeQuest takes it as leaving the slot
    // empty, and RefreshQuest refuses it with its own test.
    if (TableManager::OrderTable.GetData(event.NewOrderID) == nullptr)
        return false;
    const BuildingValueStateData* record = CampfireQuestCreatorBase::Campfire(event.MapID, event.BuildingID);
    return record != nullptr && !CampfireQuestCreatorBase::IsDrawable(event.MapID, *record, event.NewOrderID);
}

}  // namespace

const char* EventNameText(eCampfireEventName name) {
    switch (name) {
        case eCampfireEventName::ExchangeQuest:
            return "ExchangeQuest";
        case eCampfireEventName::RefreshQuest:
            return "RefreshQuest";
        case eCampfireEventName::SkipGem:
            return "SkipGem";
        case eCampfireEventName::SkipTicket:
            return "SkipTicket";
        case eCampfireEventName::FullItem:
            return "FullItem";
        case eCampfireEventName::SkipAds:
            return "SkipAds";
        case eCampfireEventName::FullItemWhiteGem:
            return "FullItemWhiteGem";
    }
    // Reached only by a number outside the enum, which a cast from int can produce.
    return "Unknown";
}

std::vector<CampfireEvent>& CampfireQuestCreatorBase::CampfireEvents() {
    return Batch::Events();
}

void CampfireQuestCreatorBase::AddCampfireEvent(CampfireEvent event) {
    Batch::Add(std::move(event));
}

void CampfireQuestCreatorBase::ClearEventList() {
    Batch::Clear();
}

// Drops events from the front of the queue, so those added while a request was under way stay:
// with 3 sent and 2 queued since, a count of 3 leaves the 2.
void CampfireQuestCreatorBase::RemoveSentEvents(size_t count) {
    Batch::RemoveFirst(count);
}

BuildingValueStateData& CampfireQuestCreatorBase::GetBuildingValueStateData(int mapID, int buildingID) {
    return SaveDataSystem::Instance().Get_BuildingValueStateData(mapID, buildingID);
}

void CampfireQuestCreatorBase::SetBuildingValueStateData(int mapID, BuildingValueStateData record) {
    SaveDataSystem::Instance().Set_BuildingValueStateData(mapID, std::move(record));
}

// The layout and area tests come before the record lookup, because that lookup creates a missing
// record; an id that is no campfire, or one in a closed area, must not leave one behind.
BuildingValueStateData* CampfireQuestCreatorBase::Campfire(int mapID, int buildingID) {
    const BuildingSetting* setting = IslandRecords::FindBuildingSetting(mapID, buildingID);
    if (setting == nullptr || setting->BuildingType != BuildingSetting::Type_Campfire)
        return nullptr;
    const AreaValueStateData* area = IslandRecords::FindArea(mapID, setting->AreaID);
    if (area == nullptr || !area->IsUnlock())
        return nullptr;
    return &GetBuildingValueStateData(mapID, buildingID);
}

// Collects the characters already on the board, sorts the remaining allowed orders by rarity, then
// picks a kind and one order of it. A slot about to be replaced still counts while it holds its
// order, so its character is not drawn again.
int CampfireQuestCreatorBase::GetRandomOrgerID(int mapID, const BuildingValueStateData& building) {
    std::unordered_set<int> taken;
    for (const CampfireQuestData& slot : building.BuildingCampfireStateData.CampfireQuestDatas) {
        if (slot.OrderID == NoOrder)
            continue;
        if (const OrderData* row = TableManager::OrderTable.GetData(slot.OrderID))
            taken.insert(row->Chid);
    }
    std::vector<int> common;
    std::vector<int> rare;
    for (int id : TableManager::OrderTable.GetListID_Map(mapID)) {
        const OrderData* row = TableManager::OrderTable.GetData(id);
        if (row == nullptr || !LevelsAllow(*row, mapID, building) || taken.contains(row->Chid))
            continue;
        if (row->Rare == OrderTable::Rare_Common)
            common.push_back(id);
        else if (row->Rare == OrderTable::Rare_Rare)
            rare.push_back(id);
    }
    // The roll is made only when a rare order is available: 0.95 then picks rare, 0.5 picks
    // common.
    const bool rareDrawn = !rare.empty() && engine::Random::Value() >= CommonOrder_Percent;
    // The condition groups as (rareDrawn or no common) before the choice. With no common order a
    // roll of 0.3 still gives a rare one, and with neither kind the empty rare list leads to
    // NoOrder.
    const std::vector<int>& drawn = rareDrawn || common.empty() ? rare : common;
    if (drawn.empty())
        return NoOrder;
    return CommonMethod::GetRandomElement(drawn);
}

// Tests the levels and the island's order list only; rarity and the characters already on the
// board play no part in the answer.
bool CampfireQuestCreatorBase::IsDrawable(int mapID, const BuildingValueStateData& building, int orderID) {
    const OrderData* row = TableManager::OrderTable.GetData(orderID);
    if (row == nullptr || !LevelsAllow(*row, mapID, building))
        return false;
    const std::vector<int> ids = TableManager::OrderTable.GetListID_Map(mapID);
    return std::find(ids.begin(), ids.end(), orderID) != ids.end();
}

std::vector<ItemValueStateData> CampfireQuestCreatorBase::GetRequireItems(int orderID) {
    std::vector<ItemValueStateData> items;
    const OrderData* row = TableManager::OrderTable.GetData(orderID);
    if (row == nullptr)
        return items;
    for (const auto& [id, count] :
         {std::pair{row->Requireid1, row->Requirecount1}, std::pair{row->Requireid2, row->Requirecount2},
          std::pair{row->Requireid3, row->Requirecount3}, std::pair{row->Requireid4, row->Requirecount4}}) {
        // An id of -1 marks an unused column. Each column is tested by itself, so a gap between
        // used ones does no harm.
        if (id != -1)
            items.emplace_back(id, count);
    }
    return items;
}

std::vector<ItemValueStateData> CampfireQuestCreatorBase::GetRewardItems(int orderID) {
    std::vector<ItemValueStateData> items;
    const OrderData* row = TableManager::OrderTable.GetData(orderID);
    if (row == nullptr)
        return items;
    // The first reward column alone decides: when it is -1 the order pays its points as money and
    // the other three columns are not read.
    if (row->Rewardid1 == -1) {
        items.emplace_back(ItemManager::MoneyID, row->Requirepoint);
        return items;
    }
    items.emplace_back(row->Rewardid1, row->Rewardcount1);
    for (const auto& [id, count] :
         {std::pair{row->Rewardid2, row->Rewardcount2}, std::pair{row->Rewardid3, row->Rewardcount3},
          std::pair{row->Rewardid4, row->Rewardcount4}}) {
        if (id != -1)
            items.emplace_back(id, count);
    }
    return items;
}

int CampfireQuestCreatorBase::RewardExp(int orderID) {
    const OrderData* row = TableManager::OrderTable.GetData(orderID);
    if (row == nullptr)
        return 0;
    // Dividing as double keeps the fraction for the rounding: 41 points give 4.1 and so 5, while
    // 40 give exactly 4.
    return static_cast<int>(std::ceil(static_cast<double>(row->Requirepoint) / 10.0));
}

// An order without a row yields just the experience entry, with a count of 0.
std::vector<ItemValueStateData> CampfireQuestCreatorBase::GetRewardItemsAndExp(int orderID) {
    std::vector<ItemValueStateData> items = GetRewardItems(orderID);
    items.emplace_back(1, RewardExp(orderID));
    return items;
}

// Hands in the slot's order: checks the time, the new order and the needed items, puts the new
// order in the slot, then pays rewards, takes the items and adds experience, which may raise the
// island's level.
bool CampfireQuestCreatorBase::ExchangeQuest(const CampfireEvent& event) {
    BuildingValueStateData* record = nullptr;
    CampfireQuestData* slot = Slot(event, record);
    if (slot == nullptr || event.DoEventTime < slot->RefreshEndTIme || NamesUndrawableOrder(event))
        return false;
    // Kept aside because the slot is overwritten below, while the rewards and the experience still
    // depend on the old order.
    const int order = slot->OrderID;
    if (TableManager::OrderTable.GetData(order) == nullptr)
        return false;
    const std::vector<ItemValueStateData> needs = GetRequireItems(order);
    // Tested before the rewards are added, so an order's own reward can never help to pay for it.
    if (!ItemManager::CanSpend(event.MapID, needs))
        return false;
    // A new order without a row leaves the slot empty rather than holding it.
    const int next =
        TableManager::OrderTable.GetData(event.NewOrderID) != nullptr ? event.NewOrderID : NoOrder;
    *slot = CampfireQuestData(next);
    BuildingValueStateData updated = *record;
    SetBuildingValueStateData(event.MapID, updated);
    ItemManager::AddItems(event.MapID, GetRewardItems(order));
    ItemManager::ReduceItems(event.MapID, needs);
    PlayerMissionCounters::CountCampfireExchange();
    MapAddExpResult result;
    MapManager::AddExp(event.MapID, RewardExp(order), result);
    // The areas the new level opens are reckoned first; only then are the map's areas told.
    if (result.IsLevelUp()) {
        AreaManager::MathArea(event.MapID);
        MapManager::OnMapLevelChange().Invoke(result.NewLevel);
    }
    return true;
}

// Swaps the order without handing anything in, at the price of a wait. Unlike an exchange, it
// insists on a new order that has a row.
bool CampfireQuestCreatorBase::RefreshQuest(const CampfireEvent& event) {
    BuildingValueStateData* record = nullptr;
    CampfireQuestData* slot = Slot(event, record);
    if (slot == nullptr || event.DoEventTime < slot->RefreshEndTIme ||
        TableManager::OrderTable.GetData(event.NewOrderID) == nullptr || NamesUndrawableOrder(event))
        return false;
    *slot = CampfireQuestData(event.NewOrderID);
    // Set after the slot is replaced, since the assignment above overwrites the whole slot. A
    // refresh at 12:00 holds it until 12:20, counted from the event's time even if the batch is
    // replayed later.
    slot->RefreshEndTIme = event.DoEventTime.AddMinutes(QuestRefreshMinutes);
    SetBuildingValueStateData(event.MapID, *record);
    return true;
}

// Ends the wait by moving its end to the event's time, so an exchange or refresh queued right
// after it, even at the same instant, finds the slot ready.
bool CampfireQuestCreatorBase::SkipGem(const CampfireEvent& event) {
    BuildingValueStateData* record = nullptr;
    CampfireQuestData* slot = Waiting(event, record);
    if (slot == nullptr || IslandRecords::Gems() < BuildingSetting::Campfire_RefreshCostGem)
        return false;
    slot->RefreshEndTIme = event.DoEventTime;
    SetBuildingValueStateData(event.MapID, *record);
    ItemManager::ReduceGem(BuildingSetting::Campfire_RefreshCostGem);
    return true;
}

bool CampfireQuestCreatorBase::SkipTicket(const CampfireEvent& event) {
    BuildingValueStateData* record = nullptr;
    CampfireQuestData* slot = Waiting(event, record);
    // Tickets are counted for the event's island, and the same island pays below.
    if (slot == nullptr || ItemManager::HeldCount(event.MapID, ItemManager::SkipTicket) < 1)
        return false;
    slot->RefreshEndTIme = event.DoEventTime;
    SetBuildingValueStateData(event.MapID, *record);
    ItemManager::ReduceItem(event.MapID, ItemManager::SkipTicket, 1);
    return true;
}

bool CampfireQuestCreatorBase::SkipAds(const CampfireEvent& event) {
    BuildingValueStateData* record = nullptr;
    CampfireQuestData* slot = Waiting(event, record);
    PlayerInfoData& profile = SaveDataSystem::Instance().Get_PlayerInfoData();
    // The count is compared before it is raised: at 19 one more skip applies and brings it to 20,
    // where the next is refused.
    if (slot == nullptr || profile.Ads_CfSkip >= AdsSkipMax)
        return false;
    slot->RefreshEndTIme = event.DoEventTime;
    SetBuildingValueStateData(event.MapID, *record);
    profile.Ads_CfSkip += 1;
    return true;
}

// Buys the listed items for the island. Only MapID and FullItems are read, so the slot and
// building of the event do not matter. The flag must be the same in the check and the purchase, or
// the check would cover a different payment.
bool CampfireQuestCreatorBase::FullItem(const CampfireEvent& event) {
    if (!ItemPurchaseRules::CheckBuy(event.MapID, event.FullItems, false).IsSuccess)
        return false;
    ItemPurchaseRules::Buy(event.MapID, event.FullItems, false);
    return true;
}

bool CampfireQuestCreatorBase::FullItemWhiteGem(const CampfireEvent& event) {
    if (!ItemPurchaseRules::CheckBuy(event.MapID, event.FullItems, true).IsSuccess)
        return false;
    ItemPurchaseRules::Buy(event.MapID, event.FullItems, true);
    return true;
}

bool CampfireQuestCreatorBase::Apply(const CampfireEvent& event) {
    switch (event.EventName) {
        case eCampfireEventName::ExchangeQuest:
            return ExchangeQuest(event);
        case eCampfireEventName::RefreshQuest:
            return RefreshQuest(event);
        case eCampfireEventName::SkipGem:
            return SkipGem(event);
        case eCampfireEventName::SkipTicket:
            return SkipTicket(event);
        case eCampfireEventName::FullItem:
            return FullItem(event);
        case eCampfireEventName::SkipAds:
            return SkipAds(event);
        case eCampfireEventName::FullItemWhiteGem:
            return FullItemWhiteGem(event);
    }
    // An event whose number matches no action is refused like any other that cannot apply.
    return false;
}

int CampfireQuestCreatorBase::Replay(std::vector<CampfireEvent> events) {
    return Batch::Replay(std::move(events), [](const CampfireEvent& event) { return Apply(event); });
}

// Each new order is judged when its turn comes, after the earlier events have applied, because an
// exchange may raise the island's level: an order with Maplv 3 passes if the event before it
// brought the island from 2 to 3. Events applied before the stop stay applied, so a caller that
// rejects the batch must discard that state itself.
std::optional<int> CampfireQuestCreatorBase::ReplayDrawn(std::vector<CampfireEvent> events) {
    std::optional<int> undrawn;
    Batch::Replay(std::move(events), [&undrawn](const CampfireEvent& event) {
        // The replay itself cannot be broken off from here, so every event after the first
        // undrawable one is refused instead.
        if (undrawn)
            return false;
        if (NamesUndrawableOrder(event)) {
            undrawn = event.NewOrderID;
            return false;
        }
        return Apply(event);
    });
    return undrawn;
}

engine::Task<void> CampfireQuestCreatorBase::DoAllEventList() {
    engine::Log::Message(FlushLine);
    // Replay receives its own copy of the queue. Nothing is awaited between that copy and the
    // clearing, so no suspended task can slip in an event that would be cleared without being
    // replayed.
    Replay(CampfireEvents());
    ClearEventList();
    engine::Log::Message(FlushLine);
    co_return;
}
