/*
 * Holds the table-sync manager in use; ChooseAPI or Set has to fill the slot before
 * TableSyncManager reads it.
 */
#include "data/sync/TableSyncManagers.h"

#include "core/services/ServiceSlot.h"
#include "data/sync/TableSyncManager_Client.h"
#include "data/sync/TableSyncManager_Server.h"

namespace {

ServiceSlot<ITableSyncManager> slot("TableSyncManagers.TableSyncManager");

}  // namespace

void TableSyncManagers::ChooseAPI(bool useServerAPI, const std::string& serverUrl) {
    // Each server-mode choice makes a new manager whose hourly limit starts over, so its first
    // sync goes ahead even if the previous manager has just run one.
    if (useServerAPI)
        slot.Fill(std::make_shared<TableSyncManager_Server>(serverUrl, TableSyncManager_Server::ServerPort));
    else
        slot.Fill(std::make_shared<TableSyncManager_Client>());
}

ITableSyncManager& TableSyncManagers::TableSyncManager() {
    return *slot.Get();
}

void TableSyncManagers::Set(std::shared_ptr<ITableSyncManager> manager) {
    slot.Fill(std::move(manager));
}
