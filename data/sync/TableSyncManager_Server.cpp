/*
 * Refreshes the activity-task table from the server in a background task. SyncActivityTaskTable
 * checks the time limit, runs the table's Init and starts the task; Sync fetches the user's token,
 * Download makes the call, and Sync hands the bytes to the table. A failed download is only
 * logged, and SyncTable is then not called.
 */
#include "data/sync/TableSyncManager_Server.h"

#include <exception>
#include <optional>
#include <stdexcept>

#include "core/services/CoreServices.h"
#include "core/settings/BaseSetting.h"
#include "data/tables/manager/TableManager.h"
#include "engine/base/Log.h"
#include "engine/tasks/RunOwned.h"
#include "engine/tasks/TaskCancelled.h"
#include "engine/tasks/TaskCombinators.h"

TableSyncManager_Server::TableSyncManager_Server(const std::string& serverUrl, int serverPort)
    : mServiceClient(ITableSyncServiceClient::Create(serverUrl, serverPort)) {}

TableSyncManager_Server::TableSyncManager_Server(std::unique_ptr<ITableSyncServiceClient> serviceClient)
    : mServiceClient(std::move(serviceClient)) {}

void TableSyncManager_Server::SyncActivityTaskTable() {
    const engine::DateTime now = engine::DateTime::UtcNow();
    // The limit starts at MinValue, so the first call passes. After a sync at 10:00 with the
    // default of one hour, a call at 10:59 returns without even running Init, and one at 11:00
    // goes on.
    if (now < DateTimeNextSyncActivityTaskTable)
        return;
    // Moved before the download: a failed or timed-out one is not retried within the hour.
    DateTimeNextSyncActivityTaskTable = now.AddHours(NextSyncActivityTaskTableHour);
    TableManager::ActivityTaskTable.Init();
    // The coroutine uses this after it suspends, so it runs under the manager's own lifetime_.
    engine::RunOwned(lifetime_.Ref(), [this]() -> engine::Task<void> {
        try {
            co_await Sync();
        } catch (const engine::TaskCancelled&) {
            // Handled before the general case, so a cancelled task is passed on as cancelled and
            // not logged as a failed sync.
            throw;
        } catch (const std::exception& error) {
            engine::Log::Warning(std::string("TableSyncManager_Server: the activity-task sync failed: ") +
                                 error.what());
        }
    }).Forget();
}

engine::Task<void> TableSyncManager_Server::Sync() {
    // The local shared pointers keep the chooser and the user alive across the awaits below.
    std::shared_ptr<IGameApiChooser> api = CoreServices::GameApiChooser();
    std::shared_ptr<IAuthUser> user = api->AccountManager().AuthUser();
    if (!user)
        throw std::runtime_error("no signed-in user");
    const std::string userID = user->UserId();
    std::string idToken = co_await user->GetIdToken(false);
    TableDownloadResult result = co_await Download(userID, std::move(idToken));
    if (!result.IsSuccess) {
        // A timeout or a refusal by the server arrives here as a result with a code; thrown errors
        // reach the warning in SyncActivityTaskTable.
        engine::Log::Message("TableSyncManager_Server: download failed " + std::to_string(result.FailCode) +
                             " " + result.FailMessage);
        co_return;
    }
    TableManager::ActivityTaskTable.SyncTable(result.ResultData);
}

engine::Task<TableDownloadResult> TableSyncManager_Server::Download(std::string userID, std::string idToken) {
    const double timeout = BaseSetting::Instance().ServerTimeOutSec();
    std::optional<TableSyncReply> reply = co_await engine::WithTimeout(
        mServiceClient->SyncActivityTaskTable(std::move(userID), std::move(idToken), std::string()), timeout);
    // No reply means that the time ran out, reported as 408; a reply that arrived but says failure
    // keeps its own code and message.
    if (!reply)
        co_return TableDownloadResult::Fail(TimeoutCode, TimeoutMessage);
    if (!reply->IsSuccess)
        co_return TableDownloadResult::Fail(reply->FailCode, reply->FailMessage);
    co_return TableDownloadResult::Success(std::move(reply->ResultData));
}
