/*
 * Decides and applies what happens to the single job slot in a building's save record,
 * BuildingWorkPlaceStateDate. A job goes from CheckMake and one of the Make calls, through
 * optional skips that pull MakeEndTime nearer, to FinishMake and then to CheckReward with the
 * matching Reward call. The applies write into the live record and dereference lookups without
 * testing them, so they must follow a passed check on the same arguments. Reinforcing a piece uses
 * the same pairing of check and apply but involves no building.
 */
#include "island/base/workplace/WorkPlaceRules.h"

#include <vector>

#include "data/save/SaveDataSystem.h"
#include "data/tables/manager/TableManager.h"
#include "island/base/make/BuildingMakeManagerBase.h"
#include "island/base/work/IslandRecords.h"
#include "player/equipment/EquipageManager.h"
#include "player/items/ItemManager.h"
#include "player/profile/PlayerMissionCounters.h"

namespace {

bool IsKind(int kind, bool equipment) {
    if (equipment)
        return kind == BuildingSetting::Type_WorkPlace || kind == BuildingSetting::Type_MachineWorkPlace;
    return kind == BuildingSetting::Type_KitchenPlus;
}

bool IsWorkPlace(int kind) {
    return IsKind(kind, true) || IsKind(kind, false);
}

// Goes from layout to area to record, so a non-null answer means a building of a wanted kind in an
// unlocked area. With anyKind true the equipment flag is ignored. Null also covers a fitting
// building that has no record yet, so callers can't tell the reasons apart.
const BuildingValueStateData* FindOfKind(int mapID, int buildingID, bool anyKind, bool equipment) {
    const BuildingSetting* setting = IslandRecords::FindBuildingSetting(mapID, buildingID);
    if (setting == nullptr ||
        !(anyKind ? IsWorkPlace(setting->BuildingType) : IsKind(setting->BuildingType, equipment)))
        return nullptr;
    const AreaValueStateData* area = IslandRecords::FindArea(mapID, setting->AreaID);
    if (area == nullptr || !area->IsUnlock())
        return nullptr;
    return IslandRecords::FindBuilding(mapID, buildingID);
}

BuildingValueStateData& Record(int mapID, int buildingID) {
    return SaveDataSystem::Instance().Get_BuildingValueStateData(mapID, buildingID);
}

// A job is over from the exact end time on: with an end of 12:00:00 it still runs at 11:59:59 and
// is over at 12:00:00. Testing the time as well as Finish lets a product be collected before
// FinishMake has run.
bool Over(const BuildingWorkPlaceValueStateDate& job) {
    return job.ProductID != WorkPlaceRules::NoProduct &&
           (job.CDState == eCDState::Finish || !(engine::DateTime::UtcNow() < job.MakeEndTime));
}

// Reads the clock once, so start and end differ by exactly the product's duration: 90 seconds from
// 10:00:00 gives 10:01:30.
void Start(int productID, BuildingWorkPlaceValueStateDate& job) {
    const engine::DateTime now = engine::DateTime::UtcNow();
    job.ProductID = productID;
    job.MakeStartTime = now;
    job.MakeEndTime = now.AddSeconds(BuildingMakeManagerBase::DurationSeconds(productID));
    job.CDState = eCDState::CoolDown;
}

std::string Named(int buildingID) {
    return "workplace " + std::to_string(buildingID);
}

}  // namespace

const BuildingValueStateData* WorkPlaceRules::Find(int mapID, int buildingID, bool equipment) {
    return FindOfKind(mapID, buildingID, false, equipment);
}

ServerAPIResult WorkPlaceRules::CheckMake(int mapID, int buildingID, int productID, bool equipment) {
    const BuildingSetting* setting = IslandRecords::FindBuildingSetting(mapID, buildingID);
    if (setting == nullptr || !IsKind(setting->BuildingType, equipment))
        return IslandRecords::NotFound(Named(buildingID) + " of that kind on island " +
                                       std::to_string(mapID));
    const AreaValueStateData* area = IslandRecords::FindArea(mapID, setting->AreaID);
    if (area == nullptr || !area->IsUnlock())
        return IslandRecords::NotAllowed(Named(buildingID) + " stands in a closed area");
    // A workplace without a record holds no job.
    const BuildingValueStateData* record = IslandRecords::FindBuilding(mapID, buildingID);
    if (record != nullptr && record->BuildingWorkPlaceStateDate.ProductID != NoProduct)
        return IslandRecords::NotAllowed(Named(buildingID) + " holds a job");
    // The product must name this exact building type, so a machine workplace's product is refused
    // at a plain workplace although IsKind accepts both. A missing record counts as level 0: a
    // product of level 1 is refused there, one of level 0 passes.
    const BuildingProductionData* row = TableManager::BuildingProductionTable.GetData(productID);
    if (row == nullptr || row->Buildingtype != setting->BuildingType ||
        row->Level > (record != nullptr ? record->Level : 0))
        return IslandRecords::NotAllowed("product " + std::to_string(productID) + " is not made here");
    const ItemData* reward = TableManager::ItemTable.GetData(row->Reward_Item_Id);
    // The reward's item type must agree with the flag, since MakeItem fills Reward, MakeEquipage
    // fills EquStateData, and CheckReward later tests just the field that belongs to its flag.
    const bool piece = reward != nullptr && reward->Typeid == ItemTable::Type_Equipage;
    if (reward == nullptr || piece != equipment)
        return IslandRecords::NotAllowed("product " + std::to_string(productID) + " is not made here");
    if (!ItemManager::CanSpend(mapID, BuildingMakeManagerBase::NeedItems(productID)))
        return IslandRecords::NotEnough("materials of product " + std::to_string(productID));
    return ServerAPIResult::Success();
}

// Relies on CheckMake for the product's row, which is dereferenced untested. The reward is fixed
// when the job starts, so RewardMakeItem hands out what is stored and doesn't read the table
// again.
void WorkPlaceRules::MakeItem(int mapID, int buildingID, int productID) {
    BuildingValueStateData& record = Record(mapID, buildingID);
    BuildingWorkPlaceValueStateDate& job = record.BuildingWorkPlaceStateDate;
    const BuildingProductionData& row = *TableManager::BuildingProductionTable.GetData(productID);
    Start(productID, job);
    job.Reward = ItemValueStateData(row.Reward_Item_Id, row.Reward_Item_Count);
    record.SubState = eBuilding_SubState::Making;
    ItemManager::ReduceItems(mapID, BuildingMakeManagerBase::NeedItems(productID));
}

void WorkPlaceRules::MakeEquipage(int mapID, int buildingID, int productID) {
    BuildingValueStateData& record = Record(mapID, buildingID);
    BuildingWorkPlaceValueStateDate& job = record.BuildingWorkPlaceStateDate;
    const BuildingProductionData& row = *TableManager::BuildingProductionTable.GetData(productID);
    Start(productID, job);
    // The piece is created when the job starts, with common quality, and waits in the slot until
    // RewardMakeEquipage takes it out.
    job.EquStateData = EquipageManager::CreateNewEquipage_SpecifyQuality(
        row.Reward_Item_Id, EquipageValueStateData::Quality_Common);
    record.SubState = eBuilding_SubState::Making;
    ItemManager::ReduceItems(mapID, BuildingMakeManagerBase::NeedItems(productID));
}

ServerAPIResult WorkPlaceRules::CheckReward(int mapID, int buildingID, bool equipment) {
    const BuildingValueStateData* record = Find(mapID, buildingID, equipment);
    if (record == nullptr || !Over(record->BuildingWorkPlaceStateDate))
        return IslandRecords::NotAllowed(Named(buildingID) + " holds no finished job");
    const BuildingWorkPlaceValueStateDate& job = record->BuildingWorkPlaceStateDate;
    if (equipment ? !job.EquStateData.has_value() : job.Reward.ID <= 0)
        return IslandRecords::NotFound("the product of " + Named(buildingID));
    return ServerAPIResult::Success();
}

void WorkPlaceRules::RewardMakeItem(int mapID, int buildingID) {
    BuildingValueStateData& record = Record(mapID, buildingID);
    // Copied by value, since the next statement replaces the whole job and a reference would then
    // read the emptied reward.
    const ItemValueStateData reward = record.BuildingWorkPlaceStateDate.Reward;
    record.BuildingWorkPlaceStateDate = BuildingWorkPlaceValueStateDate{};
    ItemManager::AddItem(mapID, reward);
}

void WorkPlaceRules::RewardMakeEquipage(int mapID, int buildingID) {
    BuildingValueStateData& record = Record(mapID, buildingID);
    // Needs a passed CheckReward with equipment true, because dereferencing an empty optional is
    // undefined. The piece is copied out before the slot is reset.
    EquipageValueStateData piece = *record.BuildingWorkPlaceStateDate.EquStateData;
    record.BuildingWorkPlaceStateDate = BuildingWorkPlaceValueStateDate{};
    EquipageManager::AddEquipage(mapID, std::move(piece));
}

// Narrower than Over: a job already at Finish is not due. FinishMake therefore answers true once
// for a job, and later calls change nothing.
bool WorkPlaceRules::IsMakeDue(int mapID, int buildingID) {
    const BuildingValueStateData* record = FindOfKind(mapID, buildingID, true, false);
    if (record == nullptr)
        return false;
    const BuildingWorkPlaceValueStateDate& job = record->BuildingWorkPlaceStateDate;
    return job.ProductID != NoProduct && job.CDState == eCDState::CoolDown &&
           !(engine::DateTime::UtcNow() < job.MakeEndTime);
}

bool WorkPlaceRules::FinishMake(int mapID, int buildingID) {
    if (!IsMakeDue(mapID, buildingID))
        return false;
    BuildingValueStateData& record = Record(mapID, buildingID);
    record.BuildingWorkPlaceStateDate.CDState = eCDState::Finish;
    record.SubState = eBuilding_SubState::None;
    return true;
}

ServerAPIResult WorkPlaceRules::CheckRunning(int mapID, int buildingID) {
    const BuildingValueStateData* record = FindOfKind(mapID, buildingID, true, false);
    if (record == nullptr)
        return IslandRecords::NotFound(Named(buildingID) + " on island " + std::to_string(mapID));
    const BuildingWorkPlaceValueStateDate& job = record->BuildingWorkPlaceStateDate;
    // The time is tested besides the state, because a job whose time has passed stays in CoolDown
    // until FinishMake runs. Such a job is refused, so no skip is paid for it.
    if (job.ProductID == NoProduct || job.CDState != eCDState::CoolDown ||
        !(engine::DateTime::UtcNow() < job.MakeEndTime))
        return IslandRecords::NotAllowed(Named(buildingID) + " runs no job");
    return ServerAPIResult::Success();
}

int WorkPlaceRules::GemSkipPrice(int mapID, int buildingID) {
    const BuildingValueStateData* record = IslandRecords::FindBuilding(mapID, buildingID);
    if (record == nullptr)
        return 0;
    // The tick division drops a started minute: 10 minutes 40 seconds left is priced as 10
    // minutes, so 1.5 gems, rounded up to 2.
    const engine::TimeSpan left = record->BuildingWorkPlaceStateDate.MakeEndTime - engine::DateTime::UtcNow();
    return ItemManager::MathSkipGemCost(static_cast<int>(left.Ticks() / engine::TimeSpan::TicksPerMinute));
}

ServerAPIResult WorkPlaceRules::CheckGemSkip(int mapID, int buildingID) {
    if (ServerAPIResult running = CheckRunning(mapID, buildingID); !running.IsSuccess)
        return running;
    if (IslandRecords::Gems() < GemSkipPrice(mapID, buildingID))
        return ServerAPIResult::Fail(101, "gems not enough");
    return ServerAPIResult::Success();
}

void WorkPlaceRules::GemSkipMake(int mapID, int buildingID) {
    // Priced before the end time is moved, because the price derives from that time and would
    // afterwards be worked out for zero minutes. The state stays CoolDown until FinishMake changes
    // it.
    const int price = GemSkipPrice(mapID, buildingID);
    Record(mapID, buildingID).BuildingWorkPlaceStateDate.MakeEndTime = engine::DateTime::UtcNow();
    ItemManager::ReduceGem(price);
}

ServerAPIResult WorkPlaceRules::CheckTicketSkip(int mapID, int buildingID) {
    if (ServerAPIResult running = CheckRunning(mapID, buildingID); !running.IsSuccess)
        return running;
    if (ItemManager::HeldCount(mapID, ItemManager::SkipTicket) < 1)
        return IslandRecords::NotEnough("skip tickets");
    return ServerAPIResult::Success();
}

void WorkPlaceRules::TicketSkipMake(int mapID, int buildingID) {
    // A reference into the record, so the assignment below changes the save. When less time is
    // left than the skip covers, the end lands in the past and the job counts as over.
    engine::DateTime& end = Record(mapID, buildingID).BuildingWorkPlaceStateDate.MakeEndTime;
    end = end.AddHours(-ItemManager::SkipTicket_SkipHour);
    ItemManager::ReduceItem(mapID, ItemManager::SkipTicket, 1);
}

ServerAPIResult WorkPlaceRules::CheckAdsSkip(int mapID, int buildingID) {
    if (ServerAPIResult running = CheckRunning(mapID, buildingID); !running.IsSuccess)
        return running;
    // With the limit of 20, a count of 19 still passes and the apply raises it to 20, after which
    // the check refuses.
    if (SaveDataSystem::Instance().Get_PlayerInfoData().Ads_MPSkip >= AdsSkipMax)
        return IslandRecords::NotAllowed("today's advert skips are used");
    return ServerAPIResult::Success();
}

void WorkPlaceRules::AdsSkipMake(int mapID, int buildingID) {
    engine::DateTime& end = Record(mapID, buildingID).BuildingWorkPlaceStateDate.MakeEndTime;
    end = end.AddHours(-ItemManager::SkipTicket_SkipHour);
    SaveDataSystem::Instance().Get_PlayerInfoData().Ads_MPSkip += 1;
}

ServerAPIResult WorkPlaceRules::CheckReinforce(int mapID, const std::string& equipageID) {
    const EquipageValueStateData* piece = EquipageManager::FindEquipage(mapID, equipageID);
    if (piece == nullptr)
        return IslandRecords::NotFound("piece " + equipageID);
    if (piece->Level >= EquipageManager::EquipageMaxLevel)
        return IslandRecords::NotAllowed("piece " + equipageID + " is at its top level");
    const std::vector<ItemValueStateData> needs = EquipageManager::ReinforceNeedMaterialIDList(*piece);
    if (!ItemManager::CanSpend(mapID, needs))
        return IslandRecords::NotEnough("materials of piece " + equipageID);
    return ServerAPIResult::Success();
}

void WorkPlaceRules::ReinforceEquipage(int mapID, const std::string& equipageID) {
    // Works on a copy, so the new level reaches the save through the final Set call. Materials are
    // taken while the copy still has its old level, which keeps the cost equal to the one
    // CheckReinforce tested.
    EquipageValueStateData piece = *EquipageManager::FindEquipage(mapID, equipageID);
    ItemManager::ReduceItems(mapID, EquipageManager::ReinforceNeedMaterialIDList(piece));
    piece.Level += 1;
    // A piece whose item has no table row is still raised and stored, just not counted. The
    // counter gets the new level: going from 4 to 5, it is told 5.
    if (const EquipageData* row = TableManager::EquipageTable.GetData(piece.ItemID))
        PlayerMissionCounters::CountEquipageLevel(row->Materialtype, piece.Level);
    SaveDataSystem::Instance().Set_EquipageValueStateData(mapID, piece.ID, piece);
}
