#pragma once

#include <memory>
#include <string>

#include "core/gameapi/IBaseManager.h"
#include "engine/tasks/Task.h"
#include "net/services/TavrinGeneralServiceClient.h"

// Server mode's base slot while the island base rules are not built: the whole-save fetch over the
// general service. The refreshes have nothing to apply yet and report success without a call.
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
