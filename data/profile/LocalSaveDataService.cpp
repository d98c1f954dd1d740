/*
 * Adapts the static LocalSaveDataSystem to the three interfaces through which core, the player
 * save and the activity-task table reach the profile. Each call goes straight through, so the
 * objects hold no state and the profile's own load and save rules apply.
 */
#include "data/profile/LocalSaveDataService.h"

#include <memory>

#include "core/services/CoreServices.h"
#include "data/profile/LocalSaveDataSystem.h"
#include "data/save/services/SaveDataServices.h"
#include "data/tables/manager/TableManager.h"

// One shared object fills all three slots, and the slots share its ownership. Until this has run,
// those users do not reach the profile through this service.
void LocalSaveDataService::Register() {
    auto service = std::make_shared<LocalSaveDataService>();
    CoreServices::SetLocalSaveDataSystem(service);
    SaveDataServices::SetProfileMerge(service);
    TableManager::ActivityTaskTable.SetCache(service);
}

void LocalSaveDataService::initialization() {
    LocalSaveDataSystem::initialization();
}
std::string LocalSaveDataService::AccountID() const {
    return LocalSaveDataSystem::AccountID();
}
std::string LocalSaveDataService::Email() const {
    return LocalSaveDataSystem::Email();
}
engine::Task<std::string> LocalSaveDataService::EmailPassword() const {
    return LocalSaveDataSystem::ReadEmailPassword();
}
eLoginPlatform LocalSaveDataService::LoginPlatform() const {
    return LocalSaveDataSystem::LoginPlatform();
}

void LocalSaveDataService::MergeLocalData() {
    LocalSaveDataSystem::MergeLocalData();
}

std::shared_ptr<PlayerInfoData> LocalSaveDataService::StoredPlayerInfoData(const std::string& userID) {
    return LocalSaveDataSystem::StoredPlayerInfoData(userID);
}

// Reads the profile's copy in memory; the setter below changes only that copy, so Save has to
// follow for the bytes to be stored.
std::vector<uint8_t> LocalSaveDataService::GetTempActivityTaskTable() const {
    return LocalSaveDataSystem::GetTempActivityTaskTable();
}
void LocalSaveDataService::SetTempActivityTaskTable(std::vector<uint8_t> bytes) {
    LocalSaveDataSystem::SetTempActivityTaskTable(std::move(bytes));
}
void LocalSaveDataService::Save() {
    LocalSaveDataSystem::Save();
}
