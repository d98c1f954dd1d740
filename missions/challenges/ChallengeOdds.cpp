/*
 * Works out how a working character fares against a search point's song challenge and whether the
 * song can be skipped. Math turns a table row into conditions and character values,
 * CheckAbilityRate turns those into a chance from 0 to 1, and the fast-pass queries run both on
 * points of the character's saved work. No result is kept here, so an answer follows the save at
 * the moment of the call.
 */
#include "missions/challenges/ChallengeOdds.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "data/save/SaveDataSystem.h"
#include "data/tables/manager/TableManager.h"
#include "data/tables/tasks/SearchPointData.h"
#include "engine/base/Log.h"
#include "island/base/work/IslandRecords.h"
#include "missions/challenges/MusicChallengeDataLocalManager.h"
#include "player/character/CharacterManager.h"
#include "player/effects/EffectMathCondition.h"

ChallengeOdds::Conditions ChallengeOdds::Math(const SearchPointData& point, int charID, int adjust) {
    Conditions c;
    c.TypeA = point.Attribute1;
    c.TypeB = point.Attribute2;
    c.Rare = point.Rare;
    int a = point.Attribute1_Value;
    int b = point.Attribute2_Value;
    // An adjust of 10 or less leaves the row's values alone, so callers pass 0 for no raise. With
    // adjust 200, a becomes 200 and b 140; a b of 10 or less stays, so a one-condition point gains
    // no second condition.
    if (adjust > 10) {
        a = adjust;
        if (b > 10)
            b = static_cast<int>(static_cast<float>(adjust) * 0.7f);
    }
    const WorkValueStateData& work = SaveDataSystem::Instance().Get_WorkValueStateData(charID);
    const EffectMathConditionData factors =
        EffectMathCondition::GetEffectMathCondition(point, charID, work.UseItem);
    // Rounding up keeps a fraction from easing the condition: 50 at a factor of 0.85 is 42.5 and
    // becomes 43.
    c.CondA = static_cast<int>(std::ceil(factors.Percent1 * static_cast<float>(a)));
    c.CondB = static_cast<int>(std::ceil(factors.Percent2 * static_cast<float>(b)));
    auto value = [&](int type) {
        return CharacterManager::GetAttribute_AllEffect(
            work.MapID, charID, work.UseItem, static_cast<eCharacterAttributeType>(type), work.WorkType);
    };
    c.ValueA = value(c.TypeA);
    c.ValueB = value(c.TypeB);
    engine::Log::Message("搜尋點A值_原始:" + std::to_string(point.Attribute1_Value) +
                         "_技能修改後:" + std::to_string(c.CondA));
    engine::Log::Message("搜尋點B值_原始:" + std::to_string(point.Attribute2_Value) + "_技能修改後" +
                         std::to_string(c.CondB));
    return c;
}

float ChallengeOdds::CheckAbilityRate(int condA, int condB, int valueA, int valueB, int rare) {
    return MusicChallengeDataLocalManager::CheckAbilityRate(condA, condB, valueA, valueB, rare);
}

bool ChallengeOdds::SPFastPass(int charID) {
    const WorkValueStateData* work = IslandRecords::FindWork(charID);
    // A character without work also ends with a null mission, so the one check below covers both
    // cases.
    const MissionValueStateData* mission =
        work != nullptr ? IslandRecords::FindMission(work->MapID, work->MissionID) : nullptr;
    if (mission == nullptr || !mission->SPPointData)
        return false;
    const SearchPointData* row = TableManager::SearchPointTable.GetData(mission->SPPointData->ID);
    if (row == nullptr)
        return false;
    const Conditions c = Math(*row, charID, 0);
    return FastPass(CheckAbilityRate(c.CondA, c.CondB, c.ValueA, c.ValueB, c.Rare));
}

namespace {

// The progress work of the character and its mission, or nulls.
const MissionValueStateData* ProgressMission(int charID) {
    const WorkValueStateData* work = IslandRecords::FindWork(charID);
    if (work == nullptr ||
        (work->WorkType != eWorkType::MissionPoint && work->WorkType != eWorkType::Festival))
        return nullptr;
    return IslandRecords::FindMission(work->MapID, work->MissionID);
}

// The fast pass of the mission's point at `index`.
bool PointFastPass(int charID, const MissionValueStateData& mission, int index) {
    if (index < 0 || index >= static_cast<int>(mission.PointDatas.size()))
        return false;
    const SearchPointData* row =
        TableManager::SearchPointTable.GetData(mission.PointDatas[static_cast<size_t>(index)].ID);
    if (row == nullptr)
        return false;
    const bool last = index + 1 == static_cast<int>(mission.PointDatas.size());
    // Only the last point takes the mission's attribute; with three points that is index 2. The
    // limit of 10 matches the one in Math.
    const int adjust = last && mission.Attribute > 10 ? mission.Attribute : 0;
    const ChallengeOdds::Conditions c = ChallengeOdds::Math(*row, charID, adjust);
    return ChallengeOdds::FastPass(
        ChallengeOdds::CheckAbilityRate(c.CondA, c.CondB, c.ValueA, c.ValueB, c.Rare));
}

}  // namespace

bool ChallengeOdds::ProgressFastPass(int charID) {
    const MissionValueStateData* mission = ProgressMission(charID);
    // Once every point is cleared, Progress equals the point count and the range check in
    // PointFastPass answers false.
    return mission != nullptr && PointFastPass(charID, *mission, mission->Progress);
}

bool ChallengeOdds::ClearedByLastFastPass(int charID) {
    const MissionValueStateData* mission = ProgressMission(charID);
    if (mission == nullptr || mission->TasksFinish != 1 || mission->PointDatas.empty() ||
        mission->Progress != static_cast<int>(mission->PointDatas.size()))
        return false;
    // Progress counts cleared points here, so the last one cleared sits one below it.
    return PointFastPass(charID, *mission, mission->Progress - 1);
}

// Tick i marks the value at which CheckAbilityRate gives (i + 1) / 4 when the other side is no
// weaker. For condition 100 and rarity 2, tick 0 is about 70 (chance 0.25) and tick 3 about 220
// (chance 1).
int ChallengeOdds::Tick(int index, int cond, int rare) {
    const float c = static_cast<float>(cond);
    return static_cast<int>(
        std::trunc(static_cast<float>(index + 1) * 0.5f * c + static_cast<float>(rare) * 0.1f * c));
}

float ChallengeOdds::HeadX(float rate, float halfWidth) {
    // Centres the gauge on 0: a rate of 0.75 with half width 200 gives 100.
    return (std::clamp(rate, 0.0f, 1.0f) - 0.5f) * halfWidth * 2.0f;
}
