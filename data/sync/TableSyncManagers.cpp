#include "data/sync/TableSyncManagers.h"

#include "core/base/SingletonReset.h"
#include "data/sync/TableSyncManager_Client.h"
#include "data/sync/TableSyncManager_Server.h"

namespace {

std::shared_ptr<ITableSyncManager>& Slot() {
    static std::shared_ptr<ITableSyncManager> slot;
    static const bool registered = [] {
        SingletonReset::Register([] { Slot().reset(); });
        return true;
    }();
    (void)registered;
    return slot;
}

}  // namespace

void TableSyncManagers::ChooseAPI(bool useServerAPI, const std::string& serverUrl) {
    if (useServerAPI)
        Slot() = std::make_shared<TableSyncManager_Server>(serverUrl, TableSyncManager_Server::ServerPort);
    else
        Slot() = std::make_shared<TableSyncManager_Client>();
}

ITableSyncManager& TableSyncManagers::TableSyncManager() {
    auto& slot = Slot();
    if (!slot)
        slot = std::make_shared<TableSyncManager_Client>();
    return *slot;
}

void TableSyncManagers::Set(std::shared_ptr<ITableSyncManager> manager) {
    Slot() = std::move(manager);
}
