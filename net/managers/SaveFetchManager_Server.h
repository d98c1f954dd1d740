#pragma once

#include <memory>
#include <string>

#include "core/gameapi/IBaseManager.h"
#include "engine/tasks/Task.h"
#include "net/services/TavrinGeneralServiceClient.h"

// The whole-save fetch over the general service, the fetch part of the island base's server manager
// (BaseManager_Server), which runs the refreshes; this class's own refresh only reports success.
class SaveFetchManager_Server : public IBaseManager {
public:
    SaveFetchManager_Server(const std::string& serverUrl, int serverPort);
    explicit SaveFetchManager_Server(std::unique_ptr<Service::TavrinGeneralServiceClient> generalClient);

    // With an empty user id the local save is loaded. Otherwise the signed-in user's state is fetched
    // under the call time-out (real time) and, once checked, replaces the live save (the user's local
    // save is loaded first when nothing is live yet, so the device's own parts stay); the re-fetch
    // flag is cleared. A failure (408 on time-out, 0 otherwise) leaves the save as it was.
    engine::Task<ServerAPIResult> FetchAllData(std::string userID, bool showLoading,
                                               bool isRepeatApi) override;
    engine::Task<ServerAPIResult> DailyRefresh(bool isTest, bool isRepeatApi) override;

    std::unique_ptr<Service::TavrinGeneralServiceClient> mGeneralClient;

private:
    engine::Task<ServerAPIResult> Fetch(std::string userID);
};
