/*
 * Works out mission experience and stamina, applies festival buffs and reads festival state from
 * the live save; the scene and special point operations log and leave empty results. Festival
 * queries share FestivalOf, which never adds a map to the save. Countdowns are created once per
 * map and kept for the life of this object.
 */
#include "player/services/DefaultMissionRules.h"

#include "core/services/defaults/DefaultServiceLog.h"
#include "data/save/SaveDataSystem.h"
#include "data/tables/manager/TableManager.h"
#include "engine/base/Log.h"
#include "player/countdown/CDSystem_Festival.h"
#include "player/effects/IEffectStrategy.h"
#include "player/items/ItemManager.h"
#include "player/work/MissionProgressLocalData.h"

namespace {

// The festival's buff; a festival or buff row the tables lack is logged and applies nothing.
const BuffData* BuffOf(int festivalID) {
    const FestivalData* festival = TableManager::FestivalTable.GetData(festivalID);
    // The buff is looked up only when the festival row exists, so one null test covers both
    // missing rows.
    const BuffData* buff = festival != nullptr ? TableManager::BuffTable.GetData(festival->Buff_Id) : nullptr;
    if (buff == nullptr)
        engine::Log::Warning("FestivalManagerBase: festival " + std::to_string(festivalID) +
                             " has no buff row; its buff is not applied");
    return buff;
}

// Null means the save has no such map. The pointer leads into the save itself, so use it at once
// rather than keep it.
const FestivalValueStateData* FestivalOf(int mapID) {
    const MapValueStateData* map = SaveDataSystem::Instance().SaveData.MapValueStateDatas.Find(mapID);
    return map != nullptr ? &map->FestivalStateData : nullptr;
}

}  // namespace

DefaultMissionRules::DefaultMissionRules() = default;
// Defined here, where CDSystem_Festival is a complete type, as destroying the map's unique_ptrs
// requires.
DefaultMissionRules::~DefaultMissionRules() = default;

// Two points per stamina: 15 gives 30. A doubled whole number needs no rounding; the rounding
// would matter only with a fractional factor.
int DefaultMissionRules::AddExp(int costStamina) {
    return static_cast<int>(ItemManager::RoundHalfEven(static_cast<double>(costStamina) * 2.0));
}

int DefaultMissionRules::AddExp_GameTask(const GameTaskData& row) {
    return AddExp(row.Coststamina);
}

int DefaultMissionRules::AddExp_ActivityTask(const ActivityTaskData& row) {
    return AddExp(row.Coststamina);
}

int DefaultMissionRules::MissionPointCostStamina(const HuntAreaSetting& setting) {
    // The division comes before the multiplication and drops the remainder, so the result moves in
    // steps of 5: a cost of 30 gives 25 / 10 = 2, then 10, while 5 to 14 give 0.
    return (setting.CostStamina - 5) / 10 * 5;
}

bool DefaultMissionRules::IsFestivalWorking(int mapID) {
    const FestivalValueStateData* festival = FestivalOf(mapID);
    // ID 0 stands for no festival, and the end moment itself no longer counts as working.
    return festival != nullptr && festival->ID != 0 && engine::DateTime::UtcNow() < festival->EndTime;
}

// Does not look at the end time, so a festival that is over is still returned while its id stays
// in the save. Use IsFestivalWorking to know whether it runs.
int DefaultMissionRules::GetNowWorkingFestivalID(int mapID) {
    const FestivalValueStateData* festival = FestivalOf(mapID);
    return festival != nullptr ? festival->ID : 0;
}

void DefaultMissionRules::DoFestivalEffect_OnStartMission(int festivalID, EffectMathData& data) {
    // Both effects share the row's Work value and the same data, applied a then b, so the second
    // sees what the first changed.
    if (const BuffData* buff = BuffOf(festivalID)) {
        IEffectStrategy::GetEffectStrategy(buff->Effecttypea)
            ->OnMissionStart(buff->Work, buff->Valuea1, buff->Valuea2, data);
        IEffectStrategy::GetEffectStrategy(buff->Effecttypeb)
            ->OnMissionStart(buff->Work, buff->Valueb1, buff->Valueb2, data);
    }
}

// Same order as at the start, through the strategies' finish step.
void DefaultMissionRules::DoFestivalEffect_OnFinishMission(int festivalID, EffectMathData& data) {
    if (const BuffData* buff = BuffOf(festivalID)) {
        IEffectStrategy::GetEffectStrategy(buff->Effecttypea)
            ->OnMissionFinish(buff->Work, buff->Valuea1, buff->Valuea2, data);
        IEffectStrategy::GetEffectStrategy(buff->Effecttypeb)
            ->OnMissionFinish(buff->Work, buff->Valueb1, buff->Valueb2, data);
    }
}

void DefaultMissionRules::InitFestival(int mapID) {
    LogDefaultService("FestivalManagerBase.Init");
    // Called for its side effect: the countdown exists from here on.
    FestivalCountdown(mapID);
}

CDSystem_Festival& DefaultMissionRules::FestivalCountdown(int mapID) {
    // Indexing adds an empty pointer for a new map, which the test below fills. Init therefore
    // runs once per map, and later calls return the same object.
    std::unique_ptr<CDSystem_Festival>& countdown = festivals_[mapID];
    if (!countdown) {
        countdown = std::make_unique<CDSystem_Festival>();
        countdown->Init(SaveDataSystem::Instance().Get_FestivalValueStateData(mapID));
    }
    return *countdown;
}

// The festival's stored full length, not the time left; 0 for a map the save lacks.
int DefaultMissionRules::GetTotalSecond(int mapID) {
    const FestivalValueStateData* festival = FestivalOf(mapID);
    return festival != nullptr ? festival->TotalSec : 0;
}

std::vector<IMissionRules::MissionPointPlace> DefaultMissionRules::MissionPointsToPlace(int /*mapID*/) {
    LogDefaultService("MissionPointSystem.CloneMissionPoint");
    return {};
}

// Clears all special point state whatever the arguments say, so nothing from an earlier mission
// stays visible.
void DefaultMissionRules::SPPointSet(MissionProgressLocalData& data, bool /*enable*/, int /*isClear*/) {
    LogDefaultService("MissionProgressLocalData.SPPointSet");
    data.SPClear = 0;
    data.SPChallengePoint.reset();
    data.SPEventData.reset();
    data.SPChallengeData.reset();
    data.isShowSPPoint = false;
}

// Narrower than SPPointSet: the clear value, challenge point and event data are kept.
void DefaultMissionRules::ShowSPPointSet(MissionProgressLocalData& data) {
    LogDefaultService("MissionProgressLocalData.ShowSPPointSet");
    data.isShowSPPoint = false;
    data.SPChallengeData.reset();
}

void DefaultMissionRules::SetRewardItems(MissionProgressLocalData& data) {
    LogDefaultService("MissionProgressLocalData.SetRewardItems");
    // Emptied first, so calling again rebuilds the list instead of doubling it.
    data.RewardItems.clear();
    // Both limits are needed: progress 5 with 3 points takes 3, and progress 0 leaves the list
    // empty.
    for (int i = 0; i < data.PreProgress && i < data.PointCount(); ++i) {
        const std::vector<ItemValueStateData>& items = data.HuntPoint[static_cast<size_t>(i)].RewardItems;
        data.RewardItems.insert(data.RewardItems.end(), items.begin(), items.end());
    }
}
