/*
 * Binds the table-sync contract to the shared client base, which supplies the channel and the stub
 * that the one call goes through.
 */
#pragma once

#include <memory>
#include <optional>
#include <string>

#include "engine/tasks/Task.h"
#include "net/services/ServiceClientBase.h"
#include "net/wire/EnvelopeRecords.h"

namespace Service {

// The client of the table-sync service: the current activity-task table ("ITableSyncServiceApi").
// Made by TableSyncManager_Server.
class TableSyncServiceClient : public net::ServiceClientBase {
public:
    // Both constructors pass this to the base; being static, it is ready before any part of the
    // object is built.
    static constexpr const char* Contract = "ITableSyncServiceApi";

    TableSyncServiceClient(const std::string& serverUrl, int port)
        : ServiceClientBase(Contract, serverUrl, port) {}
    explicit TableSyncServiceClient(std::shared_ptr<net::IRpcChannel> channel)
        : ServiceClientBase(Contract, std::move(channel)) {}

    // The table arrives as packed bytes that may be null, so the caller checks the envelope and
    // then unpacks ResultData itself.
    engine::Task<wire::ResponseResult_TableData> SyncActivityTaskTable(std::string userId,
                                                                       std::string idToken,
                                                                       std::string requestToken);
};

}  // namespace Service
