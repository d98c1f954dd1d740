#pragma once

#include <memory>
#include <string>

#include "core/gameapi/ITableSyncManager.h"
#include "data/sync/ITableSyncServiceClient.h"
#include "data/sync/TableDownloadResult.h"
#include "engine/base/Lifetime.h"
#include "engine/tasks/Task.h"
#include "engine/text/DateTime.h"

// Server mode: downloads the activity-task table at most once an hour (the limit lives in memory,
// so every run downloads at its first lobby entry) and hands a good copy to the table.
class TableSyncManager_Server : public ITableSyncManager {
public:
    static constexpr int TimeoutCode = 408;
    static constexpr const char* TimeoutMessage = "Server Timeout";
    static constexpr int ServerPort = 443;

    TableSyncManager_Server(const std::string& serverUrl, int serverPort);
    explicit TableSyncManager_Server(std::unique_ptr<ITableSyncServiceClient> serviceClient);

    void SyncActivityTaskTable() override;

    std::unique_ptr<ITableSyncServiceClient> mServiceClient;
    engine::DateTime DateTimeNextSyncActivityTaskTable =
        engine::DateTime::MinValue().WithKind(engine::DateTimeKind::Utc);
    int NextSyncActivityTaskTableHour = 1;

private:
    engine::Task<void> Sync();
    engine::Task<TableDownloadResult> Download(std::string userID, std::string idToken);

    engine::Lifetime lifetime_;
};
