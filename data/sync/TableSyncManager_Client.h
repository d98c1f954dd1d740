#pragma once

#include "core/gameapi/ITableSyncManager.h"

// Local mode: reloads the activity-task table from the cached copy or the built-in rows; no network.
class TableSyncManager_Client : public ITableSyncManager {
public:
    TableSyncManager_Client() = default;
    void SyncActivityTaskTable() override;
};
