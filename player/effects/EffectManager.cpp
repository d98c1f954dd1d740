/*
 * Works out cost, experience and duration of a work in one EffectMathData that the steps edit in
 * place. The start method for each kind of work resets the data, fills in its base numbers and
 * hands over to DoStartEffect, which lets the effects change them and then has ApplyTime scale the
 * duration. The preview path runs similar steps on data the caller has already filled. The finish
 * path resets the data again and applies finish effects only, without touching the duration.
 */
#include "player/effects/EffectManager.h"

#include <cmath>
#include <string>

#include "data/map/MapDataSystem.h"
#include "data/save/SaveDataSystem.h"
#include "data/tables/manager/TableManager.h"
#include "engine/base/Log.h"
#include "player/character/CharacterManager.h"
#include "player/equipment/EquipageManager.h"
#include "player/items/ItemManager.h"
#include "player/services/PlayerServices.h"

namespace {

// The piece the character wears on the island, or null; creates nothing.
const EquipageValueStateData* WornPiece(int CharID, int mapID) {
    // The lookup goes from character to the slot of this island to the piece; slots are keyed by
    // the map ID as decimal text, so map 2 is "2". An empty EquID means nothing is worn there.
    const CharacterValueStateData* character =
        SaveDataSystem::Instance().SaveData.CharacterValueStateDatas.Find(CharID);
    if (character == nullptr)
        return nullptr;
    const CharacterEquValueData* slot = character->CharacterEquValueDatas.Find(std::to_string(mapID));
    if (slot == nullptr || slot->EquID.empty())
        return nullptr;
    return EquipageManager::FindEquipage(mapID, slot->EquID);
}

// The quality threshold holds for start effects only; DoEffectEnd uses the same piece without it.
// The comparison relies on quality values rising with rank.
void StartEffectsOfPiece(int CharID, int mapID, EffectMathData& data) {
    const EquipageValueStateData* piece = WornPiece(CharID, mapID);
    if (piece != nullptr && piece->Quality >= EquipageValueStateData::Quality_Epic)
        ItemManager::DoItemEffect_StartMission(piece->ItemID, data);
}

// Experience follows from the stamina cost through the mission rules; DoEffectEnd makes the same
// call with the cost stored in the mission.
int CostExp(int cost) {
    return PlayerServices::Missions()->AddExp(cost);
}

// Follows the work to its mission record, then to the hunt area in the map's layout. The found
// flag tells a missing record from a hunt area whose attribute really is None: in the first case
// DoStartEffect skips the attribute step, in the second it still runs.
eCharacterAttributeType HuntAdvantage(const WorkValueStateData& work, bool& found) {
    found = false;
    const MapValueStateData* map = SaveDataSystem::Instance().SaveData.MapValueStateDatas.Find(work.MapID);
    const MissionValueStateData* mission =
        map != nullptr ? map->MissionStateDatas.Find(work.MissionID) : nullptr;
    const MapData* layout = MapDataSystem::Instance().GetMapData(work.MapID);
    if (mission == nullptr || layout == nullptr)
        return eCharacterAttributeType::None;
    const HuntAreaSetting* hunt = layout->HuntAreaSetting.Find(mission->HuntID);
    if (hunt == nullptr)
        return eCharacterAttributeType::None;
    found = true;
    return hunt->AdvantageAttribute;
}

}  // namespace

// The factor is the share of time that remains, not the share saved: 0.75 turns 3601 seconds into
// 2700, as 2700.75 is cut down. TotalSecond is overwritten, so a second call would shorten it
// again.
void EffectManager::ApplyTime(EffectMathData& data) {
    if (data.TimeReducePercent < 0.0f)
        data.TimeReducePercent = 0.0f;
    data.TotalSecond =
        static_cast<int>(std::floor(data.TimeReducePercent * static_cast<float>(data.TotalSecond)));
}

// The base duration must be in place before DoStartEffect, because ApplyTime scales it there. An
// unlock time of 1 day, 2 hours and 30 minutes gives 86400 + 7200 + 1800 = 95400 seconds.
void EffectManager::AreaExploreStart(const AreaSetting& area, const WorkValueStateData& work,
                                     EffectMathData& data) {
    data = EffectMathData(work.CharID, work.MapID);
    data.WorkType = work.WorkType;
    data.NeedItems.insert(data.NeedItems.end(), area.NeedItems.begin(), area.NeedItems.end());
    data.CostStamina = area.CostStamina;
    data.AddExp = CostExp(area.CostStamina);
    data.TotalSecond = area.UnlockDay * 86400 + area.UnlockHour * 3600 + area.UnlockMinute * 60;
    DoStartEffect(work, data);
}

// The upgrade row is reached through the building row's Upgradeid. If either row is missing, a
// warning is logged, cost, experience and duration keep their constructor values, and the effects
// still run.
void EffectManager::BuildingUpgradeStart(int buildingSheetTargetID,
                                         const std::vector<ItemValueStateData>& needItems,
                                         const WorkValueStateData& work, EffectMathData& data) {
    data = EffectMathData(work.CharID, work.MapID);
    data.WorkType = work.WorkType;
    data.NeedItems.insert(data.NeedItems.end(), needItems.begin(), needItems.end());
    const BuildingData* building = TableManager::BuildingTable.GetData(buildingSheetTargetID);
    const BuildingUpgradeData* upgrade =
        building != nullptr ? TableManager::BuildingUpgradeTable.GetData(building->Upgradeid) : nullptr;
    if (upgrade != nullptr) {
        data.CostStamina = upgrade->Cost_Stamina;
        data.AddExp = CostExp(upgrade->Cost_Stamina);
        data.TotalSecond = upgrade->Seconds();
    } else {
        engine::Log::Warning("EffectManager: no upgrade row for building " +
                             std::to_string(buildingSheetTargetID));
    }
    DoStartEffect(work, data);
}

void EffectManager::HuntMissionStart(const HuntAreaSetting& hunt, const WorkValueStateData& work,
                                     const MissionValueStateData& mission, EffectMathData& data) {
    data = EffectMathData(work.CharID, work.MapID);
    data.WorkType = work.WorkType;
    // The work type decides, not the mission: a hunt takes 900 seconds for each point, so 4 points
    // give 3600, while other types start from a duration of 0 and get their cost from the mission
    // rules.
    if (work.WorkType == eWorkType::HuntArea) {
        data.CostStamina = hunt.CostStamina;
        data.AddExp = CostExp(hunt.CostStamina);
        data.TotalSecond = 900 * static_cast<int>(mission.PointDatas.size());
    } else {
        data.CostStamina = PlayerServices::Missions()->MissionPointCostStamina(hunt);
        data.AddExp = CostExp(data.CostStamina);
        data.TotalSecond = 0;
    }
    DoStartEffect(work, data);
}

// Sets no duration and no needed items of its own; only cost and experience come from the row.
void EffectManager::GameTaskStart(const GameTaskData& row, const WorkValueStateData& work,
                                  EffectMathData& data) {
    data = EffectMathData(work.CharID, work.MapID);
    data.WorkType = work.WorkType;
    data.CostStamina = row.Coststamina;
    data.AddExp = CostExp(row.Coststamina);
    DoStartEffect(work, data);
}

// Mirrors GameTaskStart with the activity table's row; a change to the one probably concerns the
// other too.
void EffectManager::ActivityTaskStart(const ActivityTaskData& row, const WorkValueStateData& work,
                                      EffectMathData& data) {
    data = EffectMathData(work.CharID, work.MapID);
    data.WorkType = work.WorkType;
    data.CostStamina = row.Coststamina;
    data.AddExp = CostExp(row.Coststamina);
    DoStartEffect(work, data);
}

void EffectManager::FestivalStart(int festivalID, const std::vector<ItemValueStateData>& needItems,
                                  const WorkValueStateData& work, EffectMathData& data) {
    data = EffectMathData(work.CharID, work.MapID);
    data.WorkType = work.WorkType;
    data.NeedItems.insert(data.NeedItems.end(), needItems.begin(), needItems.end());
    const FestivalData* festival = TableManager::FestivalTable.GetData(festivalID);
    // An unknown festival costs no stamina, but the work still gets its experience call and its
    // effects.
    data.CostStamina = festival != nullptr ? festival->Coststamina : 0;
    data.AddExp = CostExp(data.CostStamina);
    DoStartEffect(work, data);
}

// Expects data already reset and filled by the caller. The piece, prop, festival and attribute
// steps all work on the same data, so ApplyTime has to come last to take in the whole factor.
void EffectManager::DoStartEffect(const WorkValueStateData& work, EffectMathData& data) {
    StartEffectsOfPiece(work.CharID, work.MapID, data);
    // Both -1 and 0 mean that no prop was chosen.
    if (work.UseItem != -1 && work.UseItem != 0)
        ItemManager::DoItemEffect_StartMission(work.UseItem, data);
    if (work.NowFest != -1)
        PlayerServices::Missions()->DoFestivalEffect_OnStartMission(work.NowFest, data);
    eCharacterAttributeType advantage = eCharacterAttributeType::None;
    // Stays true for the types with a fixed attribute; HuntAdvantage overwrites it, and types
    // without a suited attribute clear it.
    bool apply = true;
    switch (work.WorkType) {
        case eWorkType::AreaExplore:
            advantage = eCharacterAttributeType::Agile;
            break;
        case eWorkType::BuildingUpgrade:
            advantage = eCharacterAttributeType::Strength;
            break;
        case eWorkType::Festival:
            advantage = eCharacterAttributeType::Spirituality;
            break;
        case eWorkType::HuntArea:
        case eWorkType::MissionPoint:
            advantage = HuntAdvantage(work, apply);
            break;
        default:
            apply = false;
            break;
    }
    if (apply)
        MathAdvantageAttribute(work.CharID, advantage, data);
    ApplyTime(data);
}

// Does not reset data: the caller supplies TotalSecond and needs fresh data for each preview, or
// reductions add up and the time shrinks twice. With no work record to read, the suited attribute
// is passed in and is applied in every case.
void EffectManager::PreMathEffect_Start(int CharID, int propsID, int festivalID, int mapID,
                                        eCharacterAttributeType advantageAttribute, EffectMathData& data) {
    StartEffectsOfPiece(CharID, mapID, data);
    if (propsID != -1 && propsID != 0)
        ItemManager::DoItemEffect_StartMission(propsID, data);
    if (festivalID != -1 && festivalID != 0)
        PlayerServices::Missions()->DoFestivalEffect_OnStartMission(festivalID, data);
    MathAdvantageAttribute(CharID, advantageAttribute, data);
    ApplyTime(data);
}

// Effects are subtracted, not multiplied: 0.25 takes a factor of 1 to 0.75. The result may drop
// below 0 here; ApplyTime raises it to 0.
void EffectManager::MathAdvantageAttribute(int CharID, eCharacterAttributeType attribute,
                                           EffectMathData& data) {
    data.TimeReducePercent -= CharacterManager::GetAttributeEffect(CharID, attribute, data);
}

// Takes the experience from the stamina cost kept in the mission; the other overload serves
// callers that already have the figure.
void EffectManager::DoEffectEnd(const WorkValueStateData& work, const MissionValueStateData& mission,
                                EffectMathData& data) {
    DoEffectEnd(work, mission, PlayerServices::Missions()->AddExp(mission.CostSta), data);
}

void EffectManager::DoEffectEnd(const WorkValueStateData& work, const MissionValueStateData& /*mission*/,
                                int exp, EffectMathData& data) {
    data = EffectMathData(work.CharID, work.MapID);
    // Set after the reset, which would wipe it, and before the finish effects, so that they work
    // on the base experience.
    data.AddExp = exp;
    data.WorkType = work.WorkType;
    if (const EquipageValueStateData* piece = WornPiece(work.CharID, work.MapID))
        ItemManager::DoItemEffect_FinishMission(piece->ItemID, data);
    if (work.UseItem != -1 && work.UseItem != 0)
        ItemManager::DoItemEffect_FinishMission(work.UseItem, data);
    if (work.NowFest != -1)
        PlayerServices::Missions()->DoFestivalEffect_OnFinishMission(work.NowFest, data);
}
