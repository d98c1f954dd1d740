/*
 * Finds save records and layout settings by ID and builds the shared checks on those lookups. A
 * lookup answers null when any step on its path is missing, so callers test the pointer before
 * use. The save pointers are not const: writing through one changes the record it points to. The
 * checks return the first refusal they meet, made by the three failure builders at the end.
 */
#include "island/base/work/IslandRecords.h"

#include "data/map/MapDataSystem.h"
#include "data/save/SaveDataSystem.h"
#include "player/api/PlayerFailCodes.h"
#include "player/items/ItemManager.h"
#include "player/services/PlayerServices.h"

MapValueStateData* IslandRecords::FindMap(int mapID) {
    return SaveDataSystem::Instance().SaveData.MapValueStateDatas.Find(mapID);
}

// A missing island and a missing area both give null, so the caller cannot tell which one was
// absent.
AreaValueStateData* IslandRecords::FindArea(int mapID, int areaID) {
    MapValueStateData* map = FindMap(mapID);
    return map != nullptr ? map->AreaStateDatas.Find(areaID) : nullptr;
}

BuildingValueStateData* IslandRecords::FindBuilding(int mapID, int buildingID) {
    MapValueStateData* map = FindMap(mapID);
    return map != nullptr ? map->BuildingStateDatas.Find(buildingID) : nullptr;
}

MissionValueStateData* IslandRecords::FindMission(int mapID, const std::string& missionID) {
    MapValueStateData* map = FindMap(mapID);
    return map != nullptr ? map->MissionStateDatas.Find(missionID) : nullptr;
}

WorkValueStateData* IslandRecords::FindWork(int CharID) {
    return SaveDataSystem::Instance().SaveData.WorkValueStateDatas.Find(CharID);
}

CharacterValueStateData* IslandRecords::FindCharacter(int CharID) {
    return SaveDataSystem::Instance().SaveData.CharacterValueStateDatas.Find(CharID);
}

const MapData* IslandRecords::Layout(int mapID) {
    return MapDataSystem::Instance().GetMapData(mapID);
}

const AreaSetting* IslandRecords::FindAreaSetting(int mapID, int areaID) {
    const MapData* layout = Layout(mapID);
    return layout != nullptr ? layout->AreaSettings.Find(areaID) : nullptr;
}

const BuildingSetting* IslandRecords::FindBuildingSetting(int mapID, int buildingID) {
    const MapData* layout = Layout(mapID);
    return layout != nullptr ? layout->BuildingSettings.Find(buildingID) : nullptr;
}

// Area 7 of island 2 gives "Mission_2_7_AreaExplore". FindMission looks records up by this exact
// text, so a changed format would no longer match missions already saved.
std::string IslandRecords::AreaExploreMissionID(int mapID, int areaID) {
    return "Mission_" + std::to_string(mapID) + "_" + std::to_string(areaID) + "_AreaExplore";
}

// The record is returned by value and stored nowhere here; the caller has to put it into the save.
WorkValueStateData IslandRecords::NewWork(eWorkType kind, int mapID, int CharID, int propsID,
                                          std::string missionID) {
    WorkValueStateData work(CharID);
    work.WorkType = kind;
    work.MapID = mapID;
    work.MissionID = std::move(missionID);
    work.UseItem = propsID;
    std::shared_ptr<IMissionRules> missions = PlayerServices::Missions();
    // NowFest is written only while a festival is running on the island; otherwise it keeps the
    // value the constructor gave it.
    if (missions->IsFestivalWorking(mapID))
        work.NowFest = missions->GetNowWorkingFestivalID(mapID);
    return work;
}

// The ending keeps an area and a building with the same number apart, since the missions of an
// island share one map.
std::string IslandRecords::BuildingUpgradeMissionID(int mapID, int buildingID) {
    return "Mission_" + std::to_string(mapID) + "_" + std::to_string(buildingID) + "_BuildingUpgrade";
}

long long IslandRecords::Gems() {
    // The first count is widened before the addition, so two counts of 2000000000 give 4000000000
    // instead of overflowing an int.
    return static_cast<long long>(ItemManager::HeldCount(0, ItemManager::FreeGem)) +
           ItemManager::HeldCount(0, ItemManager::CostGem);
}

int IslandRecords::SecondsLeft(engine::DateTime end) {
    // The integer division drops the fraction on both sides of zero: 1.9 seconds left gives 1, 0.9
    // left or 0.9 past gives 0, and 1.5 past gives -1.
    return static_cast<int>((end - engine::DateTime::UtcNow()).Ticks() / engine::TimeSpan::TicksPerSecond);
}

bool IslandRecords::IsOver(engine::DateTime end) {
    // Work with 0.9 seconds left already counts as over, while exactly 1 second left does not.
    return SecondsLeft(end) <= 0;
}

ServerAPIResult IslandRecords::CheckFreeCharacter(int CharID) {
    const CharacterValueStateData* character = FindCharacter(CharID);
    // A character can have a record without being owned, so IsHave is tested as well as the
    // pointer.
    if (character == nullptr || !character->IsHave)
        return NotAllowed("character " + std::to_string(CharID) + " is not owned");
    const WorkValueStateData* work = FindWork(CharID);
    // Both a missing work record and one of kind None mean the character is free.
    if (work != nullptr && work->WorkType != eWorkType::None)
        return NotAllowed("character " + std::to_string(CharID) + " is at work");
    return ServerAPIResult::Success();
}

// After success, FindWork and FindMission with the work's own IDs give non-null pointers until the
// save changes, so a rule can fetch both without further tests.
ServerAPIResult IslandRecords::CheckWorkOf(int CharID, eWorkType kind) {
    const WorkValueStateData* work = FindWork(CharID);
    if (work == nullptr || work->WorkType != kind)
        return NotAllowed("character " + std::to_string(CharID) + " has no such work");
    // The mission is searched on the island named in the work record, so the work has to be
    // checked first. Its absence is reported as NotFound, while a missing or different work is
    // NotAllowed.
    if (FindMission(work->MapID, work->MissionID) == nullptr)
        return NotFound("the mission " + work->MissionID + " of character " + std::to_string(CharID));
    return ServerAPIResult::Success();
}

// The three builders differ in their fail code, and this one alone puts a prefix before the text,
// so callers pass just the name of what is missing.
ServerAPIResult IslandRecords::NotFound(const std::string& what) {
    return ServerAPIResult::Fail(PlayerFailCodes::NotFound, "not found: " + what);
}

ServerAPIResult IslandRecords::NotAllowed(const std::string& what) {
    return ServerAPIResult::Fail(PlayerFailCodes::NotAllowed, what);
}

ServerAPIResult IslandRecords::NotEnough(const std::string& what) {
    return ServerAPIResult::Fail(PlayerFailCodes::NotEnough, what);
}
