#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "core/services/ILocalSaveDataSystem.h"
#include "data/save/services/ISaveProfileMerge.h"
#include "data/tables/tasks/IActivityTaskTableCache.h"

// The device-local profile as the start-up, the player save and the activity-task table reach it.
class LocalSaveDataService : public ILocalSaveDataSystem,
                             public ISaveProfileMerge,
                             public IActivityTaskTableCache {
public:
    // Registers one service in the slots of core, of the save and of the activity-task table.
    static void Register();

    void initialization() override;
    std::string AccountID() const override;
    std::string Email() const override;
    engine::Task<std::string> EmailPassword() const override;
    eLoginPlatform LoginPlatform() const override;

    void MergeLocalData() override;
    std::shared_ptr<PlayerInfoData> StoredPlayerInfoData(const std::string& userID) override;

    std::vector<uint8_t> GetTempActivityTaskTable() const override;
    void SetTempActivityTaskTable(std::vector<uint8_t> bytes) override;
    void Save() override;
};
