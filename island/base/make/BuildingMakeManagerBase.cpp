/*
 * Keeps the production batch and turns each queued event into a change of the saved building
 * record. Replay hands the events to Apply, which picks the rule by event name; the rule finds the
 * record through ProductionBuilding or Running, or goes to ItemPurchaseRules for the buying
 * events. A product passes from the waiting list to the running slot, then to the finished list,
 * and leaves when Collect pays it out. AdvanceProgress is where elapsed time moves products along,
 * and it works with the time it is given, so a late replay gives the result of the event's own
 * moment. Gems, tickets and materials are taken only after the last check that can refuse.
 */
#include "island/base/make/BuildingMakeManagerBase.h"

#include <algorithm>
#include <string>

#include "data/save/SaveDataSystem.h"
#include "data/tables/manager/TableManager.h"
#include "engine/base/Log.h"
#include "island/base/base/ItemPurchaseRules.h"
#include "island/base/work/EventBatch.h"
#include "island/base/work/IslandRecords.h"
#include "player/items/ItemManager.h"

namespace {

using Batch = EventBatch<BuildingMakeEvent>;

constexpr const char* FlushLine = "=================";

// A product without a table row lasts 0 seconds, so its end equals its start.
engine::DateTime EndOf(engine::DateTime start, int productID) {
    return start.AddSeconds(BuildingMakeManagerBase::DurationSeconds(productID));
}

// The building's record when the product runs and the event's time is before its end.
BuildingValueStateData* Running(const BuildingMakeEvent& event) {
    BuildingValueStateData* record =
        BuildingMakeManagerBase::ProductionBuilding(event.MapID, event.BuildingID);
    if (record == nullptr)
        return nullptr;
    const BuildingProductProgress& running = record->BuildingMakeStateData.BuildingProductProgress;
    // The end itself no longer counts as running: an event stamped exactly at EndTime gets null,
    // in step with AdvanceProgress, which finishes a product at that same instant.
    if (running.ProductID == BuildingMakeManagerBase::NoneProduct || !(event.DoEventTime < running.EndTime))
        return nullptr;
    return record;
}

// The running product ends `hours` earlier, never before the event's time.
void TakeHours(BuildingValueStateData& record, const BuildingMakeEvent& event, int hours) {
    BuildingProductProgress& running = record.BuildingMakeStateData.BuildingProductProgress;
    // With 3 hours left and 1 hour taken, 2 hours remain. With 40 minutes left, the end would fall
    // 20 minutes before the event, so it is raised to the event's time; the next waiting product
    // then starts at the event and not in the past.
    running.EndTime = std::max(running.EndTime.AddHours(-hours), event.DoEventTime);
    BuildingMakeManagerBase::CheckState(record);
    // Finishes the product at once when the cut has brought its end down to the event's time.
    BuildingMakeManagerBase::MathRealProgress(event.MapID, record, event.DoEventTime);
}

// Drops the part of a minute: 90 seconds give 1, 59 seconds give 0.
int WholeMinutes(engine::TimeSpan span) {
    return static_cast<int>(span.Ticks() / engine::TimeSpan::TicksPerMinute);
}

}  // namespace

const char* EventNameText(eBuildingMakeEventName name) {
    switch (name) {
        case eBuildingMakeEventName::MakeProduct:
            return "MakeProduct";
        case eBuildingMakeEventName::ExpandSpace:
            return "ExpandSpace";
        case eBuildingMakeEventName::SkipGem:
            return "SkipGem";
        case eBuildingMakeEventName::SkipTicket:
            return "SkipTicket";
        case eBuildingMakeEventName::FullItem:
            return "FullItem";
        case eBuildingMakeEventName::GetReward:
            return "GetReward";
        case eBuildingMakeEventName::SkipAds:
            return "SkipAds";
        case eBuildingMakeEventName::FullItemWhiteGem:
            return "FullItemWhiteGem";
    }
    // Reached by a number that is not in the enum, which an event can carry because the numbers
    // are passed on as they are.
    return "Unknown";
}

std::vector<BuildingMakeEvent>& BuildingMakeManagerBase::BuildingMakeEvents() {
    return Batch::Events();
}

void BuildingMakeManagerBase::AddMakeEvent(BuildingMakeEvent event) {
    Batch::Add(std::move(event));
}

void BuildingMakeManagerBase::ClearEventList() {
    Batch::Clear();
}

void BuildingMakeManagerBase::RemoveSentEvents(size_t count) {
    Batch::RemoveFirst(count);
}

BuildingValueStateData& BuildingMakeManagerBase::GetBuildingValueStateData(int mapID, int buildingID) {
    return SaveDataSystem::Instance().Get_BuildingValueStateData(mapID, buildingID);
}

void BuildingMakeManagerBase::SetBuildingValueStateData(int mapID, BuildingValueStateData record) {
    SaveDataSystem::Instance().Set_BuildingValueStateData(mapID, std::move(record));
}

// The layout and the open area are checked before the save is asked, since asking creates a record
// that is lacking. The pointer leads into the save, so the rules work on the stored record itself;
// null is the normal answer for a wrong or locked building.
BuildingValueStateData* BuildingMakeManagerBase::ProductionBuilding(int mapID, int buildingID) {
    const BuildingSetting* setting = IslandRecords::FindBuildingSetting(mapID, buildingID);
    if (setting == nullptr)
        return nullptr;
    const AreaValueStateData* area = IslandRecords::FindArea(mapID, setting->AreaID);
    if (area == nullptr || !area->IsUnlock())
        return nullptr;
    return &GetBuildingValueStateData(mapID, buildingID);
}

// Looks at the running slot alone: a building that holds only finished products waiting to be
// collected counts as None.
void BuildingMakeManagerBase::CheckState(BuildingValueStateData& record) {
    record.SubState = record.BuildingMakeStateData.BuildingProductProgress.ProductID != NoneProduct
                          ? eBuilding_SubState::Making
                          : eBuilding_SubState::None;
}

void BuildingMakeManagerBase::MathRealProgress(int mapID, BuildingValueStateData& record,
                                               engine::DateTime at) {
    // The record is stored only when something finished; otherwise nothing in it has changed.
    if (AdvanceProgress(record, at))
        SetBuildingValueStateData(mapID, record);
}

// Example: the running product ends at 10:00, two products of 600 seconds each wait, and `at` is
// 10:15. The first finishes, the second runs from 10:00 to 10:10 and finishes too, and the third
// gets the slot with 10:10 to 10:20. The waiting list ends up empty and the finished list has
// grown by two.
bool BuildingMakeManagerBase::AdvanceProgress(BuildingValueStateData& record, engine::DateTime at) {
    BuildingMakeValueValueStateData& queue = record.BuildingMakeStateData;
    BuildingProductProgress& running = queue.BuildingProductProgress;
    if (running.ProductID == NoneProduct || at < running.EndTime)
        return false;
    queue.FinishProductList.push_back(running.ProductID);
    // The end is kept before the slot is cleared, because the next product starts there and not at
    // `at`; otherwise time spent away would be lost to the queue.
    engine::DateTime start = running.EndTime;
    // Cleared up front so that the slot stays empty when every waiting product has ended as well.
    running = BuildingProductProgress{};
    size_t walked = 0;
    for (int productID : queue.WaitProductList) {
        // Counts the product that takes the slot too, since it also has to leave the waiting list.
        ++walked;
        const engine::DateTime end = EndOf(start, productID);
        if (at < end) {
            running.ProductID = productID;
            running.StartTime = start;
            running.EndTime = end;
            break;
        }
        queue.FinishProductList.push_back(productID);
        start = end;
    }
    // Erased after the loop, because erasing inside it would invalidate the iteration.
    queue.WaitProductList.erase(queue.WaitProductList.begin(),
                                queue.WaitProductList.begin() + static_cast<std::ptrdiff_t>(walked));
    return true;
}

int BuildingMakeManagerBase::DurationSeconds(int productID) {
    const BuildingProductionData* row = TableManager::BuildingProductionTable.GetData(productID);
    if (row == nullptr)
        return 0;
    return row->Seconds();
}

std::vector<ItemValueStateData> BuildingMakeManagerBase::NeedItems(int productID) {
    std::vector<ItemValueStateData> needs;
    const BuildingProductionData* row = TableManager::BuildingProductionTable.GetData(productID);
    if (row == nullptr)
        return needs;
    for (const auto& [id, count] :
         {std::pair{row->Item1_Id, row->Item1_Count}, std::pair{row->Item2_Id, row->Item2_Count},
          std::pair{row->Item3_Id, row->Item3_Count}, std::pair{row->Item4_Id, row->Item4_Count}}) {
        // A table row has four material columns, and -1 marks one that is not used.
        if (id != -1)
            needs.emplace_back(id, count);
    }
    return needs;
}

// Takes the number of slots the building has now, not the number it will have: with 3 slots the
// price is 20, with 5 it is 20 + 20 * 2 = 60.
int BuildingMakeManagerBase::ExpandSpacePrice(int productSpace) {
    return BuildingSetting::Make_AddSpace_Start_CostGem +
           BuildingSetting::Make_AddSpace_Add_CostGem * (productSpace - BuildingSetting::Make_MinSpace);
}

bool BuildingMakeManagerBase::MakeProduct(const BuildingMakeEvent& event) {
    BuildingValueStateData* record = ProductionBuilding(event.MapID, event.BuildingID);
    const BuildingProductionData* row = TableManager::BuildingProductionTable.GetData(event.ProductID);
    const BuildingSetting* setting = IslandRecords::FindBuildingSetting(event.MapID, event.BuildingID);
    // The setting is read without its own null check: a record that is not null means
    // ProductionBuilding has already found the same setting. The order of the conditions matters
    // for this.
    if (record == nullptr || row == nullptr || row->Buildingtype != setting->BuildingType ||
        row->Level > record->Level)
        return false;
    const std::vector<ItemValueStateData> needs = NeedItems(event.ProductID);
    if (!ItemManager::CanSpend(event.MapID, needs))
        return false;
    // What ended before the order is finished first, so the new product never starts in the past.
    MathRealProgress(event.MapID, *record, event.DoEventTime);
    BuildingMakeValueValueStateData& queue = record->BuildingMakeStateData;
    BuildingProductProgress& running = queue.BuildingProductProgress;
    // Finished products that nobody has collected still take up slots. With 3 slots, one product
    // running, one waiting and one finished, the next order is refused.
    const size_t held = (running.ProductID != NoneProduct ? 1u : 0u) + queue.FinishProductList.size() +
                        queue.WaitProductList.size();
    // A negative ProductSpace would turn into a huge number in the cast, so it is raised to 0
    // first, which refuses every order.
    if (held >= static_cast<size_t>(std::max(0, queue.ProductSpace)))
        return false;
    if (running.ProductID != NoneProduct) {
        // A waiting product has no times of its own; AdvanceProgress works them out when its turn
        // comes.
        queue.WaitProductList.push_back(event.ProductID);
    } else {
        running.ProductID = event.ProductID;
        running.StartTime = event.DoEventTime;
        running.EndTime = EndOf(event.DoEventTime, event.ProductID);
    }
    ItemManager::ReduceItems(event.MapID, needs);
    CheckState(*record);
    SetBuildingValueStateData(event.MapID, *record);
    return true;
}

bool BuildingMakeManagerBase::ExpandSpace(const BuildingMakeEvent& event) {
    BuildingValueStateData* record = ProductionBuilding(event.MapID, event.BuildingID);
    if (record == nullptr || record->BuildingMakeStateData.ProductSpace >= BuildingSetting::Make_MaxSpace)
        return false;
    // The price has to be read before ProductSpace grows, or the player would pay for the slot
    // after this one.
    const int price = ExpandSpacePrice(record->BuildingMakeStateData.ProductSpace);
    if (IslandRecords::Gems() < price)
        return false;
    record->BuildingMakeStateData.ProductSpace += 1;
    ItemManager::ReduceGem(price);
    CheckState(*record);
    SetBuildingValueStateData(event.MapID, *record);
    return true;
}

bool BuildingMakeManagerBase::SkipGem(const BuildingMakeEvent& event) {
    BuildingValueStateData* record = Running(event);
    if (record == nullptr)
        return false;
    BuildingProductProgress& running = record->BuildingMakeStateData.BuildingProductProgress;
    // The price follows the whole minutes left at the event's time, not at the time of the replay.
    const int price = ItemManager::MathSkipGemCost(WholeMinutes(running.EndTime - event.DoEventTime));
    if (IslandRecords::Gems() < price)
        return false;
    // Moving the end to the event's time is what makes the MathRealProgress call below finish the
    // product and start the next waiting one from that moment.
    running.EndTime = event.DoEventTime;
    ItemManager::ReduceGem(price);
    CheckState(*record);
    SetBuildingValueStateData(event.MapID, *record);
    MathRealProgress(event.MapID, *record, event.DoEventTime);
    return true;
}

bool BuildingMakeManagerBase::SkipTicket(const BuildingMakeEvent& event) {
    BuildingValueStateData* record = Running(event);
    // Running comes first, so no ticket is spent on a building where nothing is being made.
    if (record == nullptr || ItemManager::HeldCount(event.MapID, ItemManager::SkipTicket) < 1)
        return false;
    ItemManager::ReduceItem(event.MapID, ItemManager::SkipTicket, 1);
    TakeHours(*record, event, ItemManager::SkipTicket_SkipHour);
    SetBuildingValueStateData(event.MapID, *record);
    return true;
}

bool BuildingMakeManagerBase::SkipAds(const BuildingMakeEvent& event) {
    BuildingValueStateData* record = Running(event);
    PlayerInfoData& profile = SaveDataSystem::Instance().Get_PlayerInfoData();
    // Ads_MPSkip counts the skips already used: at 19 one more applies, at 20 it is refused. The
    // counter is on the player's profile, so all buildings share it.
    if (record == nullptr || profile.Ads_MPSkip >= AdsSkipMax)
        return false;
    TakeHours(*record, event, AdsSkipTime_H);
    SetBuildingValueStateData(event.MapID, *record);
    profile.Ads_MPSkip += 1;
    return true;
}

void BuildingMakeManagerBase::Collect(int mapID, BuildingValueStateData& record) {
    std::vector<int>& finished = record.BuildingMakeStateData.FinishProductList;
    size_t collected = 0;
    for (int productID : finished) {
        // Asked again for each product, because the reward just added may have filled the storage.
        // The first product without room ends the loop, even if a later one gives another item
        // that would fit.
        if (!StorageTakes(mapID, productID))
            break;
        // A product whose row is gone gives nothing but is still counted as collected, so it
        // cannot block the list for good.
        if (const BuildingProductionData* row = TableManager::BuildingProductionTable.GetData(productID))
            ItemManager::AddItem(mapID, row->Reward_Item_Id, row->Reward_Item_Count);
        ++collected;
    }
    if (collected == 0)
        return;
    finished.erase(finished.begin(), finished.begin() + static_cast<std::ptrdiff_t>(collected));
    CheckState(record);
    SetBuildingValueStateData(mapID, record);
}

bool BuildingMakeManagerBase::StorageTakes(int mapID, int productID) {
    const BuildingProductionData* row = TableManager::BuildingProductionTable.GetData(productID);
    // Only whether the item is already full is asked; the size of the reward plays no part.
    return row == nullptr || !ItemManager::IsItemFull(mapID, row->Reward_Item_Id);
}

bool BuildingMakeManagerBase::GetReward(const BuildingMakeEvent& event) {
    BuildingValueStateData* record = ProductionBuilding(event.MapID, event.BuildingID);
    if (record == nullptr)
        return false;
    // Must come before Collect, so that products which ended by the event's time are already in
    // the finished list.
    MathRealProgress(event.MapID, *record, event.DoEventTime);
    Collect(event.MapID, *record);
    // True also when nothing was ready or the storage had no room; only a missing production
    // building is refused.
    return true;
}

bool BuildingMakeManagerBase::FullItem(const BuildingMakeEvent& event) {
    // The check and the purchase get the same list and the same flag; the flag is the one
    // difference from FullItemWhiteGem.
    if (!ItemPurchaseRules::CheckBuy(event.MapID, event.FullItems, false).IsSuccess)
        return false;
    ItemPurchaseRules::Buy(event.MapID, event.FullItems, false);
    return true;
}

bool BuildingMakeManagerBase::FullItemWhiteGem(const BuildingMakeEvent& event) {
    if (!ItemPurchaseRules::CheckBuy(event.MapID, event.FullItems, true).IsSuccess)
        return false;
    ItemPurchaseRules::Buy(event.MapID, event.FullItems, true);
    return true;
}

bool BuildingMakeManagerBase::Apply(const BuildingMakeEvent& event) {
    switch (event.EventName) {
        case eBuildingMakeEventName::MakeProduct:
            return MakeProduct(event);
        case eBuildingMakeEventName::ExpandSpace:
            return ExpandSpace(event);
        case eBuildingMakeEventName::SkipGem:
            return SkipGem(event);
        case eBuildingMakeEventName::SkipTicket:
            return SkipTicket(event);
        case eBuildingMakeEventName::FullItem:
            return FullItem(event);
        case eBuildingMakeEventName::GetReward:
            return GetReward(event);
        case eBuildingMakeEventName::SkipAds:
            return SkipAds(event);
        case eBuildingMakeEventName::FullItemWhiteGem:
            return FullItemWhiteGem(event);
    }
    // The switch has no default, so a number outside the enum ends here and counts as an event
    // that did not apply.
    return false;
}

int BuildingMakeManagerBase::Replay(std::vector<BuildingMakeEvent> events) {
    return Batch::Replay(std::move(events), [](const BuildingMakeEvent& event) { return Apply(event); });
}

engine::Task<void> BuildingMakeManagerBase::DoAllEventList() {
    engine::Log::Message(FlushLine);
    // Replay works on a copy, and the queue is emptied afterwards, including the events that were
    // refused. Nothing is awaited in between, so on the main thread no new event can slip in and
    // be cleared unplayed.
    Replay(BuildingMakeEvents());
    ClearEventList();
    engine::Log::Message(FlushLine);
    co_return;
}
