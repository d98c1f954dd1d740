#pragma once

#include <string>
#include <utility>

#include "core/gameapi/IDialogueManager.h"
#include "data/save/SaveDataSystem.h"

// The story family's reads and setters over the live save. Holds no state.
class DialogueManager_Getter_Client : public IDialogueManager_Getter {
public:
    PlayerInfoData& GetPlayerInfoData() override { return SaveDataSystem::Instance().Get_PlayerInfoData(); }
    MapValueStateData& GetMapValueStateData(int mapID) override {
        return SaveDataSystem::Instance().Get_MapValueStateData(mapID);
    }
    DramaRandomValueStateData& GetDramaRandomValueStateData(int mapID, const std::string& id) override {
        return SaveDataSystem::Instance().Get_DramaRandomValueStateData(mapID, id);
    }
    WorkValueStateData& GetWorkValueStateData(int CharID) override {
        return SaveDataSystem::Instance().Get_WorkValueStateData(CharID);
    }
    MissionValueStateData& GetMissionValueStateData(int mapID, const std::string& id) override {
        return SaveDataSystem::Instance().Get_MissionValueStateData(mapID, id);
    }

    // Raises the main progress when ToProgress is higher and writes the save document.
    engine::Task<void> SetMainProgress(int ToProgress) {
        engine::Task<void> stored = SaveDataSystem::Instance().SetMainProgress(ToProgress);
        co_await std::move(stored);
    }
    // Removes the island's random drama record when there is one.
    void RemoveDramaRandomValueStateData(int mapID, const std::string& id) {
        SaveDataSystem::Instance().Remove_DramaRandomValueStateData(mapID, id);
    }
    // The character's work record, or null; creates nothing.
    const WorkValueStateData* FindWork(int CharID) {
        return SaveDataSystem::Instance().SaveData.WorkValueStateDatas.Find(CharID);
    }
    // The island's mission record, or null; creates nothing.
    const MissionValueStateData* FindMission(int mapID, const std::string& id) {
        const MapValueStateData* map = SaveDataSystem::Instance().SaveData.MapValueStateDatas.Find(mapID);
        return map != nullptr ? map->MissionStateDatas.Find(id) : nullptr;
    }
    void SetMissionValueStateData(int mapID, const std::string& id, MissionValueStateData record) {
        SaveDataSystem::Instance().Set_MissionValueStateData(mapID, id, std::move(record));
    }
};
