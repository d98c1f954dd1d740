#pragma once

#include <string>
#include <vector>

#include "data/map/HuntAreaSetting.h"
#include "data/save/model/ItemValueStateData.h"
#include "data/save/model/MissionValueStateData.h"
#include "data/save/model/SearchPointWorkingData.h"
#include "data/tables/tasks/ActivityTaskData.h"
#include "data/tables/tasks/GameTaskData.h"
#include "data/tables/tasks/SearchPointData.h"
#include "missions/points/SearchPointDraw.h"

// Rolls the generated mission points of the islands (search point, rewards, challenge, white-stone
// bonus, place), the special point of a hunt, and builds the missions of game and activity tasks and
// the reward totals a finishing work pays. Random numbers come from engine::Random. Main thread only.
class MissionPointSystem {
public:
    MissionPointSystem() = delete;

    static constexpr int BaseCombineValue = 25;
    static constexpr int MapLevelAdd = 25;
    static constexpr int BuildingLookoutLevelAdd = 25;
    static constexpr int BaseCreateCount = 1;
    static constexpr int LimitCeateCount = 4;
    static constexpr float Sort2AttributeValueBase = 1.2f;
    static constexpr int NoneItemID = SearchPointDraw::NoneItemID;
    static constexpr int EmptyPoolSearchPointID = SearchPointDraw::EmptyPoolSearchPointID;
    // The lookout building's type in the island layout.
    static constexpr int LookoutBuildingType = 6;
    static constexpr int WhiteStoneID = 100005;

    // The mission points' numbers of the search-point draws: the island and lookout levels count 25
    // each over a base of 25, and a drawn reward count is doubled.
    static const SearchPointDraw& Draw();

    static int CombineValue(int mapLevel, int buildingLookoutLevel) {
        return Draw().CombineValue(mapLevel, buildingLookoutLevel);
    }
    // The level of the island's first lookout (0 without one).
    static int LookoutLevel(int mapID);
    static bool IsAttrbuteSmaller(int attribute, int attributeValue, int mapLevel, int buildingLookoutLevel,
                                  int bonusCombineValue) {
        return Draw().IsAttrbuteSmaller(attribute, attributeValue, mapLevel, buildingLookoutLevel,
                                        bonusCombineValue);
    }
    // The character's own attribute reaches the value (an unknown attribute always does).
    static bool IsAttributeEnough(int CharID, int attributeType, int attributeValue);

    static std::vector<int> GetSearchPointPool(const HuntAreaSetting& hunt, int mapLevel,
                                               int buildingLookoutLevel, int bonusCombineValue,
                                               bool doReapeat) {
        return Draw().LevelPool(hunt, mapLevel, buildingLookoutLevel, bonusCombineValue, doReapeat);
    }
    static std::vector<int> GetSearchPointPool(const HuntAreaSetting& hunt, int CharID, bool doReapeat);
    static int RandomSearchPointID(const HuntAreaSetting& hunt, int mapLevel, int buildingLookoutLevel,
                                   int bonusCombineValue) {
        return Draw().RandomSearchPointID(hunt, mapLevel, buildingLookoutLevel, bonusCombineValue);
    }
    static int RandomSearchPointID(const HuntAreaSetting& hunt, int CharID) {
        return SearchPointDraw::RollFrom(GetSearchPointPool(hunt, CharID, true));
    }
    static int RandomSearchPointID_HuntOnly(const HuntAreaSetting& hunt, int mapLevel,
                                            int buildingLookoutLevel, int bonusCombineValue) {
        return Draw().RandomSearchPointID_HuntOnly(hunt, mapLevel, buildingLookoutLevel, bonusCombineValue);
    }

    static bool IsAddReward(int itemID, float percent, int minCount, int maxCount,
                            std::vector<ItemValueStateData>& list) {
        return Draw().IsAddReward(itemID, percent, minCount, maxCount, list);
    }
    static void MathRewardItem(int searchPointID, bool isLast, std::vector<ItemValueStateData>& list) {
        Draw().MathRewardItem(searchPointID, isLast, list);
    }
    static ItemValueStateData GetDailyTasksRewardItems(const SearchPointWorkingData& point);

    // The requirement a point sorts by; the rule that p goes after q.
    static int SortRequirement(const SearchPointData& point);
    static bool GoesAfter(const SearchPointData& p, const SearchPointData& q);

    static MissionValueStateData CreateMissionPoint(int mapID, int huntAreaID, const std::string& missionID,
                                                    int SongId);
    // Unlocked areas 0 -> 1, 1..4 -> 2, 5..8 -> 3, 9 and more -> 4.
    static int TargetCount(int unlockedAreas);
    static void RefreshMissionPoint(int mapID);
    static void MathSPPoint(const HuntAreaSetting& hunt, int mapID, MissionValueStateData& m) {
        Draw().MathSPPoint(hunt, mapID, m);
    }
    // The island's saved mission points (neither game nor activity tasks), in the save's order.
    static std::vector<const MissionValueStateData*> SavedMissionPoints(int mapID);
    static bool IsTaskID(const std::string& id);

    // ---- Work missions
    static MissionValueStateData CreateMissionPoint_GameTask(int mapID, int AreaID, const GameTaskData& task);
    static MissionValueStateData CreateMissionPoint_ActivityTask(int mapID, const ActivityTaskData& task);
    static void CreateFestivalMission(int mapID, int festivalID, int CharID, int SongId, int Coststamina);

    // ---- Reward totals
    static std::vector<ItemValueStateData> GetTasksRewardItems(const MissionValueStateData& m, bool isClear);
    static std::vector<ItemValueStateData> GetHuntAreaRewardItems(const MissionValueStateData& m);
    static std::vector<ItemValueStateData> GetEndRewardItems(const MissionValueStateData& m, bool isClear);
};
