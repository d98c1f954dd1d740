/*
 * Runs the activity task table download for the table sync and turns the wire reply into the plain
 * TableSyncReply. The service call is wrapped in the time-out, and its outcome is copied field by
 * field. Nothing is caught here, so an exception from the call reaches whoever awaits the task.
 */
#include "net/managers/TableSyncServiceChannel.h"

#include <optional>
#include <utility>

#include "net/api/APIManager.h"

TableSyncServiceChannel::TableSyncServiceChannel(const std::string& serverUrl, int port)
    : client_(std::make_unique<Service::TableSyncServiceClient>(serverUrl, port)) {}

TableSyncServiceChannel::TableSyncServiceChannel(std::unique_ptr<Service::TableSyncServiceClient> client)
    : client_(std::move(client)) {}

engine::Task<TableSyncReply> TableSyncServiceChannel::SyncActivityTaskTable(std::string userID,
                                                                            std::string idToken,
                                                                            std::string requestToken) {
    engine::Task<wire::ResponseResult_TableData> call =
        client_->SyncActivityTaskTable(std::move(userID), std::move(idToken), std::move(requestToken));
    engine::Task<std::optional<wire::ResponseResult_TableData>> bounded =
        APIManager::WithinTimeOut(std::move(call));
    std::optional<wire::ResponseResult_TableData> reply = co_await std::move(bounded);
    TableSyncReply result;
    // Only the code and the message are set on a time-out; the other fields keep their defaults.
    if (!reply) {
        result.FailCode = APIManager::TimeoutCode;
        result.FailMessage = APIManager::TimeoutMessage;
        co_return result;
    }
    result.IsSuccess = reply->IsSuccess;
    result.FailCode = reply->FailCode;
    result.FailMessage = reply->FailMessage.value_or(std::string());
    // A reply without data leaves ResultData as it was made, so the caller cannot tell missing
    // data from data of zero length.
    if (reply->ResultData) {
        result.ResultData.resize(reply->ResultData->size());
        for (size_t i = 0; i < reply->ResultData->size(); ++i)
            result.ResultData[i] = static_cast<uint8_t>((*reply->ResultData)[i]);
    }
    co_return result;
}
