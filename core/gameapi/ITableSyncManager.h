#pragma once

// The table-sync slot of the game-API set (slot 21); implemented by data/sync/.
class ITableSyncManager {
public:
    virtual ~ITableSyncManager() = default;
    // Fire and forget: returns at once; errors go to the log only.
    virtual void SyncActivityTaskTable() = 0;
};
