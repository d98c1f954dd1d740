#pragma once

#include <functional>
#include <string>

#include "ui/services/IFlowProfile.h"

// The application flow's view of the player: the live save (SaveDataSystem), the device-local profile
// (LocalSaveDataSystem) and the network reachability (ProfileServices).
class FlowProfileService final : public IFlowProfile {
public:
    engine::DateTime PauseTime() const override;
    void SavePause(engine::DateTime at) override;
    void SaveLeave(engine::DateTime at) override;
    std::string NickName() const override;
    void SaveNickName(const std::string& name) override;
    bool IsReachable() const override;
    bool CanUpload() const override;
    engine::Task<bool> MainProgressNextLobby(std::function<void(bool)> callback) override;
    void SyncActivityTaskTable() override;
};
