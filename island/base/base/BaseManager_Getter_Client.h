/*
 * Thin forwarding layer between the base managers and the SaveDataSystem singleton. Each call
 * fetches the instance anew and nothing is cached here, so a getter sees whatever save is current
 * at that moment. The server variant adds whole-save access and island record writes to the
 * inherited calls.
 */
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "core/gameapi/IBaseManager.h"
#include "data/save/SaveDataSystem.h"

// The base family's reads and writes of the live save; stateless.
class BaseManager_Getter_Client : public IBaseManager_Getter {
public:
    engine::Task<void> LoadData(std::string userID) override {
        return SaveDataSystem::Instance().Load(std::move(userID));
    }
    engine::DateTime GetLoginTime() override { return SaveDataSystem::Instance().Get_LoginTime(); }
    std::vector<int> GetMapIDList() override { return SaveDataSystem::Instance().Get_MapIDList(); }
    // Returns a reference, so the caller works on the object the save system hands out, not on a
    // copy of its own.
    PlayerInfoData& GetPlayerInfoData() override { return SaveDataSystem::Instance().Get_PlayerInfoData(); }
    engine::DateTime GetRefreshPointTime() override {
        return SaveDataSystem::Instance().Get_RefreshPointTime();
    }
    // The managers keep a pointer to the concrete getter, which is how they reach these setters
    // when stamping a refresh.
    void SetLoginTime(engine::DateTime time) { SaveDataSystem::Instance().Set_LoginTime(time); }
    void SetRefreshPointTime(engine::DateTime time) { SaveDataSystem::Instance().Set_RefreshPointTime(time); }
    void SetPlayerInfoData(std::shared_ptr<PlayerInfoData> profile) {
        SaveDataSystem::Instance().Set_PlayerInfoData(std::move(profile));
    }
    MapValueStateData& GetMapValueStateData(int mapID) {
        return SaveDataSystem::Instance().Get_MapValueStateData(mapID);
    }
};

// The base family's accessor in server mode: the same live save, and the whole save the fetch replaces.
class BaseManager_Getter_Server : public BaseManager_Getter_Client {
public:
    SaveData& GetSaveData() { return SaveDataSystem::Instance().GetSaveData(); }
    // Takes the save by value and moves it on, so a caller can hand over a large save without a
    // copy.
    void ReplaceSaveData(SaveData save) { SaveDataSystem::Instance().Replace(std::move(save)); }
    void SetMapValueStateData(MapValueStateData record) {
        SaveDataSystem::Instance().Set_MapValueStateData(std::move(record));
    }
};
