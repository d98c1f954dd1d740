#pragma once

#include <memory>
#include <string>

#include "core/gameapi/IWorkManager.h"
#include "data/save/getters/WorkManager_Getter_Client.h"
#include "net/services/WorkServiceClient.h"

// The special-point results in server mode: the server records them; the work's mission record of
// the reply is merged.
class WorkManager_Server : public IWorkManager {
public:
    WorkManager_Server(std::shared_ptr<::WorkManager_Getter_Client> getter, const std::string& serverUrl,
                       int port);
    WorkManager_Server(std::shared_ptr<::WorkManager_Getter_Client> getter,
                       std::unique_ptr<Service::WorkServiceClient> client);

    IWorkManager_Getter& WorkManager_Getter() override { return *getter_; }
    ::WorkManager_Getter_Client& WorkManager_Getter_Client() { return *getter_; }

    engine::Task<ServerAPIResult> DoSPChallengeResult(int CharID, bool isClear, bool isRepeatApi) override;
    engine::Task<ServerAPIResult> DoSPEventResult(int CharID, int isResult, bool isRepeatApi) override;

    std::unique_ptr<Service::WorkServiceClient> mServiceClient;

private:
    // The mission record of the character's work, as the reply holds it.
    bool MergeMission(const wire::ResponseResult& reply, int CharID);

    std::shared_ptr<::WorkManager_Getter_Client> getter_;
};
