/*
 * Forwards the application flow's questions and writes to the live save, the local profile, the
 * network state and the table sync. It keeps no state of its own; the time and name writers also
 * save before they return.
 */
#include "data/profile/FlowProfileService.h"

#include <utility>

#include "data/profile/LocalSaveDataSystem.h"
#include "data/profile/services/ProfileServices.h"
#include "data/save/SaveDataSystem.h"
#include "data/sync/TableSyncManagers.h"

engine::DateTime FlowProfileService::PauseTime() const {
    return SaveDataSystem::Instance().Get_PauseTime();
}

// A pause counts as a possible leave, so both times get the same value; SaveLeave moves the leave
// time alone and keeps the last pause.
void FlowProfileService::SavePause(engine::DateTime at) {
    SaveDataSystem& save = SaveDataSystem::Instance();
    save.Set_PauseTime(at);
    save.Set_LeaveTime(at);
    save.Save();
}

void FlowProfileService::SaveLeave(engine::DateTime at) {
    SaveDataSystem& save = SaveDataSystem::Instance();
    save.Set_LeaveTime(at);
    save.Save();
}

std::string FlowProfileService::NickName() const {
    return LocalSaveDataSystem::NickName();
}

void FlowProfileService::SaveNickName(const std::string& name) {
    LocalSaveDataSystem::SetNickName(name);
    // Written at once: the profile setters keep the change in memory only.
    LocalSaveDataSystem::Save();
}

bool FlowProfileService::IsReachable() const {
    return ProfileServices::Network().IsReachable();
}

// Needs a logged-in save besides the network, unlike IsReachable.
bool FlowProfileService::CanUpload() const {
    return ProfileServices::Network().IsReachable() && SaveDataSystem::IsLogged();
}

engine::Task<bool> FlowProfileService::MainProgressNextLobby(std::function<void(bool)> callback) {
    return LocalSaveDataSystem::MainProgressNextLobby(std::move(callback));
}

void FlowProfileService::SyncActivityTaskTable() {
    TableSyncManagers::TableSyncManager().SyncActivityTaskTable();
}
