/*
 * Serves a sync request by running the activity-task table's Init on every call.
 */
#include "data/sync/TableSyncManager_Client.h"

#include "data/tables/manager/TableManager.h"

void TableSyncManager_Client::SyncActivityTaskTable() {
    TableManager::ActivityTaskTable.Init();
}
