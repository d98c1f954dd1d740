/*
 * Works out how far a search point's two attribute values drop for a given character and prop. The
 * prop, the worn piece and the running festival's buff each pass through ApplyRow, which feeds
 * their two effects to ConditionStep. The reductions gather in Percent1 and Percent2, and the
 * values themselves are lowered once, at the end.
 */
#include "player/effects/EffectMathCondition.h"

#include <cmath>
#include <string>

#include "data/save/SaveDataSystem.h"
#include "data/tables/manager/TableManager.h"
#include "player/equipment/EquipageManager.h"
#include "player/map/MapManager.h"
#include "player/services/PlayerServices.h"

namespace {

// As an effect's attribute, this value addresses both attributes of the point.
constexpr int All = 5;

void ConditionStep(EffectMathConditionData& data) {
    if (data.Effect != EffectMathCondition::Effect_ConditionReduce)
        return;
    // A work type of 0 fits any point; otherwise the point's Subtype must match, and an unknown
    // point gets no reduction.
    if (data.WorkType != 0) {
        const SearchPointData* point = TableManager::SearchPointTable.GetData(data.SeachPointID);
        if (point == nullptr || point->Subtype != data.WorkType)
            return;
    }
    // Value1 is in percent and reductions add up: effects of 20 and 30 take 0.5 off in total.
    const float reduce = static_cast<float>(data.Value1) / 100.0f;
    if (data.Value2 == All) {
        data.Percent1 -= reduce;
        data.Percent2 -= reduce;
        return;
    }
    // Two separate tests, so a point that names the same attribute twice has both values lowered.
    if (data.Value2 == data.Attribute1)
        data.Percent1 -= reduce;
    if (data.Value2 == data.Attribute2)
        data.Percent2 -= reduce;
}

// Serves any row type with these column names. Both effects share the row's work type, and the
// data's effect fields are only working space that the second effect overwrites.
template <typename Row>
void ApplyRow(EffectMathConditionData& data, const Row& row) {
    data.WorkType = row.Worktype;
    data.Effect = row.Effecttypea;
    data.Value1 = row.Valuea1;
    data.Value2 = row.Valuea2;
    ConditionStep(data);
    data.Effect = row.Effecttypeb;
    data.Value1 = row.Valueb1;
    data.Value2 = row.Valueb2;
    ConditionStep(data);
}

// Rounds up, so 0.75 of 10 gives 8, and a positive value reaches 0 only when the factor does.
int Lowered(float percent, int value) {
    const float factor = percent < 0.0f ? 0.0f : percent;
    return static_cast<int>(std::ceil(factor * static_cast<float>(value)));
}

}  // namespace

EffectMathConditionData EffectMathCondition::GetEffectMathCondition(const SearchPointData& searchPoint,
                                                                    int CharID, int selectPropsID) {
    EffectMathConditionData data;
    data.SeachPointID = searchPoint.Id;
    data.Attribute1 = searchPoint.Attribute1;
    data.Attribute1_Value = searchPoint.Attribute1_Value;
    data.Attribute2 = searchPoint.Attribute2;
    data.Attribute2_Value = searchPoint.Attribute2_Value;

    const ItemData* prop = TableManager::ItemTable.GetData(selectPropsID);
    if (prop != nullptr && prop->Typeid == ItemTable::Type_Props) {
        if (const PropsData* row = TableManager::PropsTable.GetData(selectPropsID))
            ApplyRow(data, *row);
    }

    // The worn piece and the festival are both looked up on the current island.
    const int mapID = MapManager::NowMapID();
    const CharacterValueStateData* character =
        SaveDataSystem::Instance().SaveData.CharacterValueStateDatas.Find(CharID);
    const CharacterEquValueData* slot =
        character != nullptr ? character->CharacterEquValueDatas.Find(std::to_string(mapID)) : nullptr;
    if (slot != nullptr && !slot->EquID.empty()) {
        if (const EquipageValueStateData* piece = EquipageManager::FindEquipage(mapID, slot->EquID)) {
            if (const EquipageData* row = TableManager::EquipageTable.GetData(piece->ItemID))
                ApplyRow(data, *row);
        }
    }

    std::shared_ptr<IMissionRules> missions = PlayerServices::Missions();
    if (missions->IsFestivalWorking(mapID)) {
        if (const FestivalData* festival =
                TableManager::FestivalTable.GetData(missions->GetNowWorkingFestivalID(mapID))) {
            if (const BuffData* buff = TableManager::BuffTable.GetData(festival->Buff_Id))
                ApplyRow(data, *buff);
        }
    }

    // Lowered only after all sources are in, so rounding happens once.
    data.Attribute1_Value = Lowered(data.Percent1, data.Attribute1_Value);
    data.Attribute2_Value = Lowered(data.Percent2, data.Attribute2_Value);
    return data;
}
