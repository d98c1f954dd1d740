#pragma once

#include <memory>

#include "data/save/getters/WorkManager_Getter_Client.h"

// The special-point results on the device; a character without a work or a mission without the point
// changes nothing. Never fails.
class WorkManager_Client : public IWorkManager {
public:
    explicit WorkManager_Client(std::shared_ptr<::WorkManager_Getter_Client> getter);

    IWorkManager_Getter& WorkManager_Getter() override { return *getter_; }
    ::WorkManager_Getter_Client& WorkManager_Getter_Client() { return *getter_; }

    engine::Task<ServerAPIResult> DoSPChallengeResult(int CharID, bool isClear, bool isRepeatApi) override;
    engine::Task<ServerAPIResult> DoSPEventResult(int CharID, int isResult, bool isRepeatApi) override;

private:
    std::shared_ptr<::WorkManager_Getter_Client> getter_;
};
