/*
 * Reaches hunting-area missions in the general mission store by turning the numeric area id into a
 * text key. Reading and setting by area id share that one key builder, so both meet the same
 * record. The overloads taking a work record or a ready text id bypass it and forward as they are.
 */
#pragma once

#include <string>

#include "core/gameapi/IHuntAreaManager.h"
#include "data/save/SaveDataSystem.h"

// The hunting-area family's reads and writes of the live save. Holds no state.
class HuntAreaManager_Getter_Client : public IHuntAreaManager_Getter {
public:
    // The key of a hunting area's record: "Mission_{0}_HuntArea".
    static std::string HuntAreaMissionID(int huntAreaID) {
        // Area 12 gives "Mission_12_HuntArea". Saved records are found by this exact text, so
        // changing its form would leave existing ones unreachable.
        return "Mission_" + std::to_string(huntAreaID) + "_HuntArea";
    }

    MissionValueStateData& GetMissionValueStateData(int mapID, int huntAreaID) override {
        MissionValueStateData& record =
            SaveDataSystem::Instance().Get_MissionValueStateData(mapID, HuntAreaMissionID(huntAreaID));
        // Both fields are written into the live record on each read by area id, whatever it held
        // before, so callers can rely on them. This read therefore changes the save.
        record.HuntID = huntAreaID;
        record.WorkType = eWorkType::HuntArea;
        return record;
    }
    WorkValueStateData& GetWorkValueStateData(int CharID) override {
        return SaveDataSystem::Instance().Get_WorkValueStateData(CharID);
    }
    PlayerInfoData& GetPlayerInfoData() override { return SaveDataSystem::Instance().Get_PlayerInfoData(); }
    MissionValueStateData& GetMissionValueStateData(const WorkValueStateData& work) {
        return SaveDataSystem::Instance().Get_MissionValueStateData(work);
    }
    // Stores the record as given; HuntID and WorkType are filled in by the read by area id, not
    // here.
    void SetMissionValueStateData(int mapID, int huntAreaID, MissionValueStateData record) {
        SaveDataSystem::Instance().Set_MissionValueStateData(mapID, HuntAreaMissionID(huntAreaID),
                                                             std::move(record));
    }
    void SetMissionValueStateData(int mapID, const std::string& id, MissionValueStateData record) {
        SaveDataSystem::Instance().Set_MissionValueStateData(mapID, id, std::move(record));
    }
    void SetWorkValueStateData(int CharID, WorkValueStateData work) {
        SaveDataSystem::Instance().Set_WorkValueStateData(CharID, std::move(work));
    }
    void RemoveWorkValueStateData(int CharID) {
        SaveDataSystem::Instance().Remove_WorkValueStateData(CharID);
    }
    AreaValueStateData& GetAreaValueStateData(int mapID, int areaID) {
        return SaveDataSystem::Instance().Get_AreaValueStateData(mapID, areaID);
    }
};
