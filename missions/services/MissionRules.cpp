/*
 * Answers the rule questions of stamina, experience and festivals from the table rows and the
 * save, and gives the island scene its festival countdowns and mission point places. Festival
 * queries read the island's saved record through FestivalOf, while festival effects go from the
 * festival's row to its buff's two strategies. The countdowns are the only state kept here, one
 * per island, made on first use. The mission progress calls pass straight to MissionProgressRules.
 */
#include "missions/services/MissionRules.h"

#include "data/profile/LocalSaveDataSystem.h"
#include "data/save/SaveDataSystem.h"
#include "data/tables/manager/TableManager.h"
#include "engine/base/Log.h"
#include "island/base/work/IslandRecords.h"
#include "missions/challenges/MissionProgressRules.h"
#include "missions/points/MissionPointSystem.h"
#include "player/countdown/CDSystem_Festival.h"
#include "player/effects/IEffectStrategy.h"
#include "player/items/ItemManager.h"
#include "player/work/MissionProgressLocalData.h"

namespace {

// The festival's buff; a festival or buff row the tables lack is logged and applies nothing.
const BuffData* BuffOf(int festivalID) {
    const FestivalData* festival = TableManager::FestivalTable.GetData(festivalID);
    // The buff is looked up only when the festival row exists, so both kinds of missing row end in
    // the one null check below.
    const BuffData* buff = festival != nullptr ? TableManager::BuffTable.GetData(festival->Buff_Id) : nullptr;
    if (buff == nullptr)
        engine::Log::Warning("FestivalManagerBase: festival " + std::to_string(festivalID) +
                             " has no buff row; its buff is not applied");
    return buff;
}

// Gives null for an island without a record. The pointer leads into the save, so callers read it
// at once and do not keep it.
const FestivalValueStateData* FestivalOf(int mapID) {
    const MapValueStateData* map = SaveDataSystem::Instance().SaveData.MapValueStateDatas.Find(mapID);
    return map != nullptr ? &map->FestivalStateData : nullptr;
}

}  // namespace

MissionRules::MissionRules() = default;
// Defined here because destroying the countdowns in festivals_ needs the complete
// CDSystem_Festival type.
MissionRules::~MissionRules() = default;

// Experience is twice the stamina spent: 15 stamina gives 30. Doubling a whole number leaves no
// fraction, so the rounding does not alter it.
int MissionRules::AddExp(int costStamina) {
    return static_cast<int>(ItemManager::RoundHalfEven(static_cast<double>(costStamina) * 2.0));
}

int MissionRules::AddExp_GameTask(const GameTaskData& row) {
    return AddExp(row.Coststamina);
}

int MissionRules::AddExp_ActivityTask(const ActivityTaskData& row) {
    return AddExp(row.Coststamina);
}

// Integer division makes this go in steps of 5 for each full 10 stamina above 5. A cost of 25
// gives 20 / 10 * 5 = 10, 30 still gives 10, and costs from 0 to 14 give 0.
int MissionRules::MissionPointCostStamina(const HuntAreaSetting& setting) {
    return (setting.CostStamina - 5) / 10 * 5;
}

// An ID of 0 means the island has no festival. The end time is compared in UTC and is exclusive:
// at that exact moment the festival no longer works.
bool MissionRules::IsFestivalWorking(int mapID) {
    const FestivalValueStateData* festival = FestivalOf(mapID);
    return festival != nullptr && festival->ID != 0 && engine::DateTime::UtcNow() < festival->EndTime;
}

// Returns the saved ID without looking at the end time, and 0 when the island has no record;
// IsFestivalWorking is the call that checks the time.
int MissionRules::GetNowWorkingFestivalID(int mapID) {
    const FestivalValueStateData* festival = FestivalOf(mapID);
    return festival != nullptr ? festival->ID : 0;
}

// Effect a runs before effect b on the same data, so b works on what a left there. A missing buff
// leaves the data as it was.
void MissionRules::DoFestivalEffect_OnStartMission(int festivalID, EffectMathData& data) {
    if (const BuffData* buff = BuffOf(festivalID)) {
        IEffectStrategy::GetEffectStrategy(buff->Effecttypea)
            ->OnMissionStart(buff->Work, buff->Valuea1, buff->Valuea2, data);
        IEffectStrategy::GetEffectStrategy(buff->Effecttypeb)
            ->OnMissionStart(buff->Work, buff->Valueb1, buff->Valueb2, data);
    }
}

// Same order and same null handling as at the start, but through the strategies' finish step.
void MissionRules::DoFestivalEffect_OnFinishMission(int festivalID, EffectMathData& data) {
    if (const BuffData* buff = BuffOf(festivalID)) {
        IEffectStrategy::GetEffectStrategy(buff->Effecttypea)
            ->OnMissionFinish(buff->Work, buff->Valuea1, buff->Valuea2, data);
        IEffectStrategy::GetEffectStrategy(buff->Effecttypeb)
            ->OnMissionFinish(buff->Work, buff->Valueb1, buff->Valueb2, data);
    }
}

// Called for its side effect of creating the countdown; once the island has one, calling again
// changes nothing.
void MissionRules::InitFestival(int mapID) {
    FestivalCountdown(mapID);
}

CDSystem_Festival& MissionRules::FestivalCountdown(int mapID) {
    // The index operator adds an empty entry for a new island, which the check below fills and
    // initialises once. Entries are never removed or replaced, so the returned reference stays
    // valid as long as this object lives.
    std::unique_ptr<CDSystem_Festival>& countdown = festivals_[mapID];
    if (!countdown) {
        countdown = std::make_unique<CDSystem_Festival>();
        countdown->Init(SaveDataSystem::Instance().Get_FestivalValueStateData(mapID));
    }
    return *countdown;
}

int MissionRules::GetTotalSecond(int mapID) {
    const FestivalValueStateData* festival = FestivalOf(mapID);
    return festival != nullptr ? festival->TotalSec : 0;
}

std::vector<IMissionRules::MissionPointPlace> MissionRules::MissionPointsToPlace(int mapID) {
    std::vector<MissionPointPlace> places;
    if (!LocalSaveDataSystem::Enable_MissionPoint())
        return places;
    const MapData* layout = IslandRecords::Layout(mapID);
    // An island without a layout has no place for its points, so each one is logged and skipped.
    // One bad point does not stop the others: of three saved points with one on an unknown place,
    // two are returned.
    for (const MissionValueStateData* mission : MissionPointSystem::SavedMissionPoints(mapID)) {
        const AreaPointSetting* place =
            layout != nullptr ? layout->AreaPointSettings.Find(mission->AreaPID) : nullptr;
        if (place == nullptr) {
            engine::Log::Warning("MissionPointSystem: mission point " + mission->ID + " stands on place " +
                                 std::to_string(mission->AreaPID) + ", which island " +
                                 std::to_string(mapID) + " does not have; it is not placed");
            continue;
        }
        places.push_back(MissionPointPlace{mission->ID, place->Pos});
    }
    return places;
}

void MissionRules::SPPointSet(MissionProgressLocalData& data, bool enable, int isClear) {
    MissionProgressRules::SPPointSet(data, enable, isClear);
}

void MissionRules::ShowSPPointSet(MissionProgressLocalData& data) {
    MissionProgressRules::ShowSPPointSet(data);
}

void MissionRules::SetRewardItems(MissionProgressLocalData& data) {
    MissionProgressRules::SetRewardItems(data);
}
