#pragma once

#include <optional>
#include <string>

// The player-mission counters of the save, keyed "{condition}_{sub}", and the one place the rules raise
// them where things happen: the same rules run on the device in local mode and on the development
// server, whose counters reach the device with its records. Each write announces the counter through
// PlayerMissionEvents, on which the missions' achievement workers mark the rows that reached their
// targets. Main thread only.
class PlayerMissionCounters {
public:
    PlayerMissionCounters() = delete;

    // The conditions (AchievementConditionValue) and their sub-conditions, as the achievement table
    // writes them.
    static constexpr int Condition_Work = 0;
    static constexpr int Condition_Gallery = 1;
    static constexpr int Condition_MapLevel = 2;
    static constexpr int Condition_Festival = 3;
    static constexpr int Condition_Campfire = 4;
    static constexpr int Condition_BuildingLevel = 5;
    static constexpr int Condition_EquipageLevel = 6;
    static constexpr int Condition_Song = 10;

    static constexpr const char* Work_HuntArea = "0";
    static constexpr const char* Work_MissionPoint = "1";
    static constexpr const char* Work_BuildingUpgrade = "2";
    static constexpr const char* Work_Festival = "3";
    static constexpr const char* Work_Area = "4";
    static constexpr const char* Gallery_SearchPoint = "0";
    static constexpr const char* Gallery_Material = "1";
    static constexpr const char* Gallery_Props = "2";
    static constexpr const char* Gallery_Equipage = "3";
    // The island level has no sub-condition of its own; its rows name 0.
    static constexpr const char* MapLevel_Any = "0";
    static constexpr const char* Campfire_Exchange = "0";

    // Keeps the larger value; announces it unless the value is lower.
    static void SetProgress(int conditionID, const std::string& conditionSubID, int progress);
    static void AddProgress(int conditionID, const std::string& conditionSubID, int addProgress);
    static int GetProgress(int conditionID, const std::string& conditionSubID);

    // One more work of that kind collected (a Work_ sub-condition).
    static void CountWork(const char* workSub);
    // What the gallery has met: the search points found and the materials, props and pieces of
    // equipment ever received.
    static void CountGallery();
    // The highest island level reached.
    static void CountMapLevel(int level);
    // One more festival of that id held (ids 400000 to 400004 and 401000 to 401004 count).
    static void CountFestival(int festivalID);
    static void CountCampfireExchange();
    // The highest level reached by a building of that kind (sub-condition: the building type).
    static void CountBuildingLevel(int buildingType, int level);
    // The highest reinforcement of a piece of that material (0 wood and stone, 1 leather, 2 gemstone).
    static void CountEquipageLevel(int materialType, int level);

    // The festival's sub-condition, or nothing for a festival without a counter.
    static std::optional<std::string> FestivalSub(int festivalID);
};
