#pragma once

#include <functional>
#include <vector>

#include "data/map/HuntAreaSetting.h"
#include "data/save/model/ItemValueStateData.h"
#include "data/save/model/MissionValueStateData.h"
#include "data/tables/tasks/SearchPointData.h"

// The search-point draws of a hunting area that the hunts and the generated mission points share: the
// weighted pools (by island and lookout level, or by what a row asks), the draws, the reward rolls and
// the special point. What differs between the two is in `Numbers`. Random numbers come from
// engine::Random. Main thread only.
class SearchPointDraw {
public:
    struct Numbers {
        int MapLevelAdd = 0;
        int BuildingLookoutLevelAdd = 0;
        int BaseCombineValue = 0;
        // A drawn reward count is multiplied by this.
        int RewardCountMultiplier = 1;
        // Names the log lines.
        const char* Owner = "";
        // The lookout level a special point's roll reads.
        int (*LookoutLevel)(int mapID) = nullptr;
    };

    static constexpr int NoneItemID = -1;
    // The search point an empty pool gives.
    static constexpr int EmptyPoolSearchPointID = 100000;
    // The bonus on the combine value of a special point's roll.
    static constexpr int SPPointBonusCombineValue = 50;

    explicit constexpr SearchPointDraw(Numbers numbers) : numbers_(numbers) {}

    int CombineValue(int mapLevel, int buildingLookoutLevel) const;
    bool IsAttrbuteSmaller(int attribute, int attributeValue, int mapLevel, int buildingLookoutLevel,
                           int bonusCombineValue) const;
    std::vector<int> LevelPool(const HuntAreaSetting& hunt, int mapLevel, int buildingLookoutLevel,
                               int bonusCombineValue, bool doReapeat) const;
    int RandomSearchPointID(const HuntAreaSetting& hunt, int mapLevel, int buildingLookoutLevel,
                            int bonusCombineValue) const;
    int RandomSearchPointID_HuntOnly(const HuntAreaSetting& hunt, int mapLevel, int buildingLookoutLevel,
                                     int bonusCombineValue) const;
    bool IsAddReward(int itemID, float percent, int minCount, int maxCount,
                     std::vector<ItemValueStateData>& rewardItems) const;
    void MathRewardItem(int searchPointID, bool isLast, std::vector<ItemValueStateData>& rewardItems) const;
    void MathSPPoint(const HuntAreaSetting& hunt, int mapID, MissionValueStateData& mission) const;

    // The area's points whose rows `admits`, each its pool count times when repeated, else once.
    static std::vector<int> Pool(const HuntAreaSetting& hunt,
                                 const std::function<bool(const SearchPointData&)>& admits, bool doReapeat);
    // A random point of the pool; EmptyPoolSearchPointID for an empty one.
    static int RollFrom(std::vector<int> pool);
    // The island's level (a new island's without a record).
    static int MapLevel(int mapID);

private:
    Numbers numbers_;
};
