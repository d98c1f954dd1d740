/*
 * Turns a character's work record into what a screen shows: the state text and the mission behind
 * it. Of reads the record from the save, picks the mission lookup that fits the work type and
 * translates the text; Running then compares that mission's end with the clock. The reading is a
 * snapshot, so it has to be taken again after the character's work changes.
 */
#include "screens/character/CharacterWorkReading.h"

#include <vector>

#include "core/localization/LocalizationManager.h"
#include "data/map/MapDataSystem.h"
#include "data/save/SaveDataSystem.h"
#include "data/tables/manager/TableManager.h"
#include "island/base/building/BuildingManagerBase.h"

namespace {

// Combines two sources under the same map and target id: the save gives the building's current
// level, the map's settings its type. Together they select the table row that carries the name. If
// the map or the setting is missing the name is empty, and the caller's text is still built with
// it.
std::string BuildingName(const MissionValueStateData& mission) {
    const BuildingValueStateData& building =
        BuildingManagerBase::GetBuildingValueStateData(mission.MapID, mission.TargetID);
    const MapData* map = MapDataSystem::Instance().GetMapData(mission.MapID);
    if (map == nullptr)
        return {};
    const BuildingSetting* setting = map->BuildingSettings.Find(mission.TargetID);
    if (setting == nullptr)
        return {};
    // Without a row for this map, type and level the lookup falls back to id 0, and the name is
    // empty if that id has no row either.
    const int row =
        TableManager::BuildingTable.GetID_Map_Type_Level(mission.MapID, setting->BuildingType, building.Level)
            .value_or(0);
    const BuildingData* data = TableManager::BuildingTable.GetData(row);
    return data != nullptr ? LocalizationManager::GetTranslation(LocalizationTable::Building, data->Localname)
                           : std::string();
}

}  // namespace

const char* CharacterWorkReading::StateKey(eWorkType type) {
    switch (type) {
        case eWorkType::Festival:
            return "WorkState_Festival";
        case eWorkType::HuntArea:
            return "WorkState_HuntArea";
        // Takes in each remaining type, so a newly added one reads as a mission until it gets its
        // own case.
        default:
            return "WorkState_Mission";
    }
}

std::string CharacterWorkReading::UiText(const std::string& key) {
    return LocalizationManager::GetTranslation(LocalizationTable::UI, key);
}

CharacterWorkReading CharacterWorkReading::Of(int charID) {
    SaveDataSystem& save = SaveDataSystem::Instance();
    CharacterWorkReading reading;
    reading.work = save.Get_WorkValueStateData(charID);
    const WorkValueStateData& work = reading.work;
    switch (work.WorkType) {
        case eWorkType::None:
            reading.stateText = UiText("WorkState_None");
            break;
        case eWorkType::AreaExplore:
            // The address of a record that the reading does not own: it must not be used once that
            // record is removed or replaced.
            reading.mission = &save.Get_MissionValueStateData_AreaExplore(work);
            reading.stateText = UiText("WorkState_AreaExplore");
            break;
        case eWorkType::BuildingUpgrade:
            reading.mission = &save.Get_MissionValueStateData_BuildingUpgrade(work);
            reading.stateText = LocalizationManager::GetTranslation(
                LocalizationTable::UI, "WorkState_BuildingUpgrade", {BuildingName(*reading.mission)});
            break;
        case eWorkType::Festival:
            reading.mission = &save.Get_MissionValueStateData_Festival(work);
            reading.stateText = UiText("WorkState_Festival");
            break;
        // Both types share the general mission lookup and differ in text only: StateKey gives
        // "WorkState_HuntArea" for the first and "WorkState_Mission" for the second.
        case eWorkType::HuntArea:
        case eWorkType::MissionPoint:
            reading.mission = &save.Get_MissionValueStateData(work);
            reading.stateText = UiText(StateKey(work.WorkType));
            break;
        default:
            // For an unlisted type neither mission nor text is set here, so callers should check
            // known before showing the reading.
            reading.known = false;
            break;
    }
    return reading;
}

bool CharacterWorkReading::Running() const {
    // The end is exclusive: with EndTime 12:00:00, 11:59:59 is still running and 12:00:00 is not.
    // EndTime has to be in UTC to match the clock, and without a mission the answer is false.
    return mission != nullptr && engine::DateTime::UtcNow() < mission->EndTime;
}
