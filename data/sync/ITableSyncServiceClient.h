#pragma once

#include <functional>
#include <memory>
#include <string>

#include "data/sync/TableSyncReply.h"
#include "engine/tasks/Task.h"

// The RPC client of the table-sync service (the server-call subsystem provides the transport).
class ITableSyncServiceClient {
public:
    using Factory =
        std::function<std::unique_ptr<ITableSyncServiceClient>(const std::string& serverUrl, int port)>;

    virtual ~ITableSyncServiceClient() = default;
    // The call "ITableSyncServiceApi/SyncActivityTaskTable" with the headers "user-id",
    // "Authorization" ("Bearer " + token) and "request-token". Transport errors end the task with
    // an error whose text never carries the token.
    virtual engine::Task<TableSyncReply> SyncActivityTaskTable(std::string userID, std::string idToken,
                                                               std::string requestToken) = 0;

    // How TableSyncManager_Server makes its client; until the transport registers one, calls fail
    // as a transport error. Null puts that default back.
    static std::unique_ptr<ITableSyncServiceClient> Create(const std::string& serverUrl, int port);
    static void SetFactory(Factory factory);
};
