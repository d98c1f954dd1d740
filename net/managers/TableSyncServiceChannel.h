#pragma once

#include <memory>
#include <string>

#include "data/sync/ITableSyncServiceClient.h"
#include "net/services/TableSyncServiceClient.h"

// The table sync's client on the table-sync service: the download under the call time-out in real
// time (a time-out answers 408 "Server Timeout"); transport errors fail the task.
class TableSyncServiceChannel final : public ITableSyncServiceClient {
public:
    TableSyncServiceChannel(const std::string& serverUrl, int port);
    explicit TableSyncServiceChannel(std::unique_ptr<Service::TableSyncServiceClient> client);

    engine::Task<TableSyncReply> SyncActivityTaskTable(std::string userID, std::string idToken,
                                                       std::string requestToken) override;

private:
    std::unique_ptr<Service::TableSyncServiceClient> client_;
};
