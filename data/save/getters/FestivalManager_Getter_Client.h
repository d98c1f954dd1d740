/*
 * Joins two sources: the live save, which holds the state of buildings, festivals, missions and
 * work, and the map layout, which says what type a building is. Most methods forward to
 * SaveDataSystem unchanged; the meeting place lookup is the one that combines both. Building and
 * festival records are reached by map id, work records by character id.
 */
#pragma once

#include <string>

#include "core/gameapi/IFestivalManager.h"
#include "data/map/MapDataSystem.h"
#include "data/save/SaveDataSystem.h"

// The festival family's reads and writes of the live save. Holds no state.
class FestivalManager_Getter_Client : public IFestivalManager_Getter {
public:
    BuildingValueStateData& GetBuildingValueStateData(int mapID, int buildingID) override {
        return SaveDataSystem::Instance().Get_BuildingValueStateData(mapID, buildingID);
    }
    FestivalValueStateData& GetFestivalValueStateData(int mapID) override {
        return SaveDataSystem::Instance().Get_FestivalValueStateData(mapID);
    }
    void SetBuildingValueStateData(int mapID, BuildingValueStateData record) {
        SaveDataSystem::Instance().Set_BuildingValueStateData(mapID, std::move(record));
    }
    void SetFestivalValueStateData(int mapID, FestivalValueStateData record) {
        SaveDataSystem::Instance().Set_FestivalValueStateData(mapID, std::move(record));
    }
    // The island's first building (in the save's order) that its layout names a meeting place; null
    // when it has none.
    BuildingValueStateData* GetMeetingPlaceBuildingValueStateData(int mapID) {
        // The saved building record carries no type, so the layout has to be fetched first;
        // without one no building can be recognised and the answer is null.
        const MapData* layout = MapDataSystem::Instance().GetMapData(mapID);
        if (layout == nullptr)
            return nullptr;
        // The list holds pointers to records, so the result leads to the building itself and not
        // to a list entry. With saved buildings 4, 7, 9 and a layout marking 7 and 9 as meeting
        // places, the loop returns 7.
        for (BuildingValueStateData* building :
             SaveDataSystem::Instance().Get_ListBuildingValueStateData(mapID)) {
            // The saved ID is the key into the layout; a building the layout doesn't list is
            // skipped.
            const BuildingSetting* setting = layout->BuildingSettings.Find(building->ID);
            if (setting != nullptr && setting->BuildingType == BuildingSetting::Type_MeetingPlace)
                return building;
        }
        return nullptr;
    }
    WorkValueStateData& GetWorkValueStateData(int CharID) {
        return SaveDataSystem::Instance().Get_WorkValueStateData(CharID);
    }
    void SetWorkValueStateData(int CharID, WorkValueStateData work) {
        SaveDataSystem::Instance().Set_WorkValueStateData(CharID, std::move(work));
    }
    void RemoveWorkValueStateData(int CharID) {
        SaveDataSystem::Instance().Remove_WorkValueStateData(CharID);
    }
    // The festival mission "Mission_{PlaceID}_Festival" of the work's island (created when missing).
    MissionValueStateData& GetMissionValueStateData(const WorkValueStateData& work) {
        return SaveDataSystem::Instance().Get_MissionValueStateData_Festival(work);
    }
    // Takes the mission's text id directly, whereas the read above derives the mission from a work
    // record.
    void SetMissionValueStateData(int mapID, const std::string& id, MissionValueStateData record) {
        SaveDataSystem::Instance().Set_MissionValueStateData(mapID, id, std::move(record));
    }
    void RemoveMissionValueStateData(int mapID, const std::string& id) {
        SaveDataSystem::Instance().Remove_MissionValueStateData(mapID, id);
    }
};
