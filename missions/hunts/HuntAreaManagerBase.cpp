/*
 * Supplies the hunts' own numbers and attribute test to the shared SearchPointDraw, and works out
 * the experience and stamina formulas. Draw hands out one constant set of numbers, which the
 * header's inline methods go through. GetSearchPointPool puts both conditions of a row to
 * IsAttributeEnough, and the header's RandomSearchPointID rolls from the ids it returns.
 */
#include "missions/hunts/HuntAreaManagerBase.h"

#include "data/save/getters/HuntAreaManager_Getter_Client.h"
#include "island/base/building/BuildingManagerBase.h"
#include "player/character/CharacterManager.h"
#include "player/effects/EffectMathCondition.h"
#include "player/items/ItemManager.h"

namespace {

// Given to Draw as a function pointer, so the level is looked up when a draw needs it and not
// fixed when the constant is built.
int HighestLookout(int mapID) {
    return BuildingManagerBase::GetBuildingNowMaxLevel(mapID, HuntAreaManagerBase::LookoutBuildingType);
}

}  // namespace

std::string HuntAreaManagerBase::HuntMissionID(int huntAreaID) {
    return HuntAreaManager_Getter_Client::HuntAreaMissionID(huntAreaID);
}

const SearchPointDraw& HuntAreaManagerBase::Draw() {
    static constexpr SearchPointDraw draw({.MapLevelAdd = MapLevelAdd,
                                           .BuildingLookoutLevelAdd = BuildingLookoutLevelAdd,
                                           .BaseCombineValue = 0,
                                           .RewardCountMultiplier = 1,
                                           .Owner = "HuntAreaManagerBase",
                                           .LookoutLevel = HighestLookout});
    return draw;
}

bool HuntAreaManagerBase::IsAttributeEnough(int mapID, int CharID, int selectPropsID, eWorkType workType,
                                            int attributeType, int attributeValue) {
    // The range test comes before the cast, so a number outside 0 to 4 never becomes an enum
    // value. Such a type counts 0: with a needed value of 0 it passes, with 1 it fails.
    const int value = attributeType < 0 || attributeType > 4
                          ? 0
                          : CharacterManager::GetAttribute_AllEffect(
                                mapID, CharID, selectPropsID,
                                static_cast<eCharacterAttributeType>(attributeType), workType);
    return value >= attributeValue;
}

std::vector<int> HuntAreaManagerBase::GetSearchPointPool(int mapID, const HuntAreaSetting& hunt, int CharID,
                                                         int selectPropsID, eWorkType workType) {
    return SearchPointDraw::Pool(
        hunt,
        [&](const SearchPointData& row) {
            const EffectMathConditionData need =
                EffectMathCondition::GetEffectMathCondition(row, CharID, selectPropsID);
            return IsAttributeEnough(mapID, CharID, selectPropsID, workType, need.Attribute1,
                                     need.Attribute1_Value) &&
                   IsAttributeEnough(mapID, CharID, selectPropsID, workType, need.Attribute2,
                                     need.Attribute2_Value);
        },
        true);
}

int HuntAreaManagerBase::AddExp(int CostStamina) {
    // At the rate of 2 a cost of 30 gives 60. The rounding matters only if the rate becomes
    // fractional, where 2.5 would turn into 2.
    const float product = static_cast<float>(CostStamina) * ExpConvertRate;
    return static_cast<int>(ItemManager::RoundHalfEven(static_cast<double>(product)));
}

int HuntAreaManagerBase::MissionPointCostStamina(const HuntAreaSetting& hunt) {
    // The division drops its remainder before the multiplication: 30 gives 25 / 10 = 2 and so 10,
    // 34 also gives 10, and 35 gives 15. Costs from 0 to 14 give 0.
    return (hunt.CostStamina - 5) / 10 * 5;
}
