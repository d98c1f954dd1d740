#pragma once

#include <string>
#include <vector>

#include "data/map/HuntAreaSetting.h"
#include "data/save/model/ItemValueStateData.h"
#include "data/save/model/MissionValueStateData.h"
#include "data/save/model/eWorkType.h"
#include "data/tables/tasks/ActivityTaskData.h"
#include "data/tables/tasks/GameTaskData.h"
#include "missions/points/SearchPointDraw.h"

// The rules of a hunt: the weighted search-point pools of a hunting area (by island and lookout level,
// or by a character's attributes after effects), the draws, the reward rolls, the special point, and
// the experience and stamina formulas that other works share. Stateless; random numbers come from
// engine::Random. Main thread only.
class HuntAreaManagerBase {
public:
    HuntAreaManagerBase() = delete;

    static constexpr int MapLevelAdd = 50;
    static constexpr int BuildingLookoutLevelAdd = 25;
    static constexpr float ExpConvertRate = 2.0f;
    static constexpr int LookoutBuildingType = 6;

    // "Mission_{0}_HuntArea".
    static std::string HuntMissionID(int huntAreaID);

    // The hunts' numbers of the search-point draws: the island level counts 50, the lookout's 25, and
    // a drawn reward count stands as it is.
    static const SearchPointDraw& Draw();

    static int CombineValue(int mapLevel, int buildingLookoutLevel) {
        return Draw().CombineValue(mapLevel, buildingLookoutLevel);
    }
    static bool IsAttrbuteSmaller(int attribute, int attributeValue, int mapLevel, int buildingLookoutLevel,
                                  int bonusCombineValue) {
        return Draw().IsAttrbuteSmaller(attribute, attributeValue, mapLevel, buildingLookoutLevel,
                                        bonusCombineValue);
    }
    // The character's attribute after every effect reaches the value (an unknown attribute counts 0).
    static bool IsAttributeEnough(int mapID, int CharID, int selectPropsID, eWorkType workType,
                                  int attributeType, int attributeValue);
    // The points the character can reach with the prop, by the rows' conditions after effects.
    static std::vector<int> GetSearchPointPool(int mapID, const HuntAreaSetting& hunt, int CharID,
                                               int selectPropsID, eWorkType workType);
    static int RandomSearchPointID(int mapID, const HuntAreaSetting& hunt, int CharID, int selectPropsID,
                                   eWorkType workType) {
        return SearchPointDraw::RollFrom(GetSearchPointPool(mapID, hunt, CharID, selectPropsID, workType));
    }
    static bool IsAddReward(int itemID, float percent, int minCount, int maxCount,
                            std::vector<ItemValueStateData>& rewardItems) {
        return Draw().IsAddReward(itemID, percent, minCount, maxCount, rewardItems);
    }
    static void MathRewardItem(int searchPointID, bool isLast, std::vector<ItemValueStateData>& rewardItems) {
        Draw().MathRewardItem(searchPointID, isLast, rewardItems);
    }
    static void MathSPPoint(const HuntAreaSetting& hunt, int mapID, MissionValueStateData& mission) {
        Draw().MathSPPoint(hunt, mapID, mission);
    }

    // CostStamina x 2 in single precision, rounded half to even.
    static int AddExp(int CostStamina);
    static int AddExp(const HuntAreaSetting& hunt) { return AddExp(hunt.CostStamina); }
    static int AddExp(const MissionValueStateData& mission) { return AddExp(mission.CostSta); }
    static int AddExp_MissionPoint(const HuntAreaSetting& hunt) {
        return AddExp(MissionPointCostStamina(hunt));
    }
    static int AddExp_GameTask(const GameTaskData& row) { return AddExp(row.Coststamina); }
    static int AddExp_ActivityTask(const ActivityTaskData& row) { return AddExp(row.Coststamina); }
    // (CostStamina - 5) / 10 x 5 in integer arithmetic.
    static int MissionPointCostStamina(const HuntAreaSetting& hunt);
};
