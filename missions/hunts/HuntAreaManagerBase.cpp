#include "missions/hunts/HuntAreaManagerBase.h"

#include <algorithm>

#include "core/util/CommonMethod.h"
#include "data/save/getters/HuntAreaManager_Getter_Client.h"
#include "data/tables/manager/TableManager.h"
#include "engine/base/Log.h"
#include "engine/base/Random.h"
#include "island/base/building/BuildingManagerBase.h"
#include "island/base/work/IslandRecords.h"
#include "player/character/CharacterManager.h"
#include "player/effects/EffectMathCondition.h"
#include "player/items/ItemManager.h"

namespace {

const SearchPointData* PointRow(int id) {
    return TableManager::SearchPointTable.GetData(id);
}

int RollFrom(std::vector<int> pool) {
    if (pool.empty())
        return HuntAreaManagerBase::EmptyPoolSearchPointID;
    CommonMethod::RandomSort(pool);
    return CommonMethod::GetRandomElement(pool);
}

bool Slot(int itemID, int percent, int minCount, int maxCount, std::vector<ItemValueStateData>& items) {
    return HuntAreaManagerBase::IsAddReward(itemID, static_cast<float>(percent), minCount, maxCount, items);
}

}  // namespace

std::string HuntAreaManagerBase::HuntMissionID(int huntAreaID) {
    return HuntAreaManager_Getter_Client::HuntAreaMissionID(huntAreaID);
}

int HuntAreaManagerBase::CombineValue(int mapLevel, int buildingLookoutLevel) {
    return mapLevel * MapLevelAdd + buildingLookoutLevel * BuildingLookoutLevelAdd;
}

bool HuntAreaManagerBase::IsAttrbuteSmaller(int attribute, int attributeValue, int mapLevel,
                                            int buildingLookoutLevel, int bonusCombineValue) {
    return attribute == -1 ||
           CombineValue(mapLevel, buildingLookoutLevel) + bonusCombineValue >= attributeValue;
}

bool HuntAreaManagerBase::IsAttributeEnough(int mapID, int CharID, int selectPropsID, eWorkType workType,
                                            int attributeType, int attributeValue) {
    const int value = attributeType < 0 || attributeType > 4
                          ? 0
                          : CharacterManager::GetAttribute_AllEffect(
                                mapID, CharID, selectPropsID,
                                static_cast<eCharacterAttributeType>(attributeType), workType);
    return value >= attributeValue;
}

std::vector<int> HuntAreaManagerBase::GetSearchPointPool(const HuntAreaSetting& hunt, int mapLevel,
                                                         int buildingLookoutLevel, int bonusCombineValue,
                                                         bool doReapeat) {
    std::vector<int> pool;
    for (const auto& [id, entry] : hunt.AreaSearchPointDatas) {
        const SearchPointData* row = PointRow(id);
        if (row == nullptr ||
            !IsAttrbuteSmaller(row->Attribute1, row->Attribute1_Value, mapLevel, buildingLookoutLevel,
                               bonusCombineValue) ||
            !IsAttrbuteSmaller(row->Attribute2, row->Attribute2_Value, mapLevel, buildingLookoutLevel,
                               bonusCombineValue))
            continue;
        pool.insert(pool.end(), static_cast<size_t>(doReapeat ? std::max(entry.InPoolCount1, 0) : 1), id);
    }
    return pool;
}

std::vector<int> HuntAreaManagerBase::GetSearchPointPool(int mapID, const HuntAreaSetting& hunt, int CharID,
                                                         int selectPropsID, eWorkType workType) {
    std::vector<int> pool;
    for (const auto& [id, entry] : hunt.AreaSearchPointDatas) {
        const SearchPointData* row = PointRow(id);
        if (row == nullptr)
            continue;
        const EffectMathConditionData need =
            EffectMathCondition::GetEffectMathCondition(*row, CharID, selectPropsID);
        if (!IsAttributeEnough(mapID, CharID, selectPropsID, workType, need.Attribute1,
                               need.Attribute1_Value) ||
            !IsAttributeEnough(mapID, CharID, selectPropsID, workType, need.Attribute2,
                               need.Attribute2_Value))
            continue;
        pool.insert(pool.end(), static_cast<size_t>(std::max(entry.InPoolCount1, 0)), id);
    }
    return pool;
}

int HuntAreaManagerBase::RandomSearchPointID(const HuntAreaSetting& hunt, int mapLevel,
                                             int buildingLookoutLevel, int bonusCombineValue) {
    return RollFrom(GetSearchPointPool(hunt, mapLevel, buildingLookoutLevel, bonusCombineValue, true));
}

int HuntAreaManagerBase::RandomSearchPointID(int mapID, const HuntAreaSetting& hunt, int CharID,
                                             int selectPropsID, eWorkType workType) {
    return RollFrom(GetSearchPointPool(mapID, hunt, CharID, selectPropsID, workType));
}

int HuntAreaManagerBase::RandomSearchPointID_HuntOnly(const HuntAreaSetting& hunt, int mapLevel,
                                                      int buildingLookoutLevel, int bonusCombineValue) {
    std::vector<int> pool = GetSearchPointPool(hunt, mapLevel, buildingLookoutLevel, bonusCombineValue, true);
    std::erase_if(pool, [](int id) {
        const SearchPointData* row = PointRow(id);
        return row == nullptr || row->Type != SearchPointTable::TypeHunt;
    });
    return RollFrom(std::move(pool));
}

bool HuntAreaManagerBase::IsAddReward(int itemID, float percent, int minCount, int maxCount,
                                      std::vector<ItemValueStateData>& rewardItems) {
    if (itemID == NoneItemID)
        return false;
    if (engine::Random::Value() > percent / 100.0f)
        return false;
    rewardItems.emplace_back(itemID, engine::Random::Range(minCount, maxCount + 1));
    return true;
}

void HuntAreaManagerBase::MathRewardItem(int searchPointID, bool isLast,
                                         std::vector<ItemValueStateData>& rewardItems) {
    const SearchPointData* row = PointRow(searchPointID);
    if (row == nullptr) {
        engine::Log::Warning("HuntAreaManagerBase: search point " + std::to_string(searchPointID) +
                             " has no row; no reward rolled");
        return;
    }
    int paid =
        Slot(row->Item_Id3, row->Percent_3, row->Item_Countmin3, row->Item_Countmax3, rewardItems) ? 1 : 0;
    paid +=
        Slot(row->Item_Id2, row->Percent_2, row->Item_Countmin2, row->Item_Countmax2, rewardItems) ? 1 : 0;
    if (paid < (isLast ? 5 : 2))
        Slot(row->Item_Id1, row->Percent_1, row->Item_Countmin1, row->Item_Countmax1, rewardItems);
}

void HuntAreaManagerBase::MathSPPoint(const HuntAreaSetting& hunt, int mapID,
                                      MissionValueStateData& mission) {
    mission.SPPointData.reset();
    mission.SPEventData.reset();
    mission.SPClear = 0;
    if (engine::Random::Value() >= 1.0f)
        return;
    engine::Log::Message("計算特殊點");
    if (engine::Random::Value() < 0.5f) {
        engine::Log::Message("生成SP挑戰事件");
        const MapValueStateData* map = IslandRecords::FindMap(mapID);
        const int level = map != nullptr ? map->Level : MapValueStateData().Level;
        const int lookout = BuildingManagerBase::GetBuildingNowMaxLevel(mapID, LookoutBuildingType);
        const int id = RandomSearchPointID_HuntOnly(hunt, level, lookout, SPPointBonusCombineValue);
        SearchPointWorkingData point(id);
        MathRewardItem(id, false, point.RewardItems);
        mission.SPPointData = std::move(point);
        return;
    }
    engine::Log::Message("生成選項事件");
    if (hunt.ChooseEventIDList.empty())
        return;
    SPEventPointData event;
    event.ChoosetEventID = CommonMethod::GetRandomElement(hunt.ChooseEventIDList);
    mission.SPEventData = std::move(event);
}

int HuntAreaManagerBase::AddExp(int CostStamina) {
    const float product = static_cast<float>(CostStamina) * ExpConvertRate;
    return static_cast<int>(ItemManager::RoundHalfEven(static_cast<double>(product)));
}

int HuntAreaManagerBase::MissionPointCostStamina(const HuntAreaSetting& hunt) {
    return (hunt.CostStamina - 5) / 10 * 5;
}
