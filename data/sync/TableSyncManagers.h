#pragma once

#include <memory>
#include <string>

#include "core/gameapi/ITableSyncManager.h"

// The table-sync slot of the game-API set until the API chooser owns it: chosen once at start-up
// by the build settings' server switch, then handed over by the game-API choice.
class TableSyncManagers {
public:
    // Server mode makes TableSyncManager_Server for the address and port 443, local mode
    // TableSyncManager_Client.
    static void ChooseAPI(bool useServerAPI, const std::string& serverUrl);
    static ITableSyncManager& TableSyncManager();
    static void Set(std::shared_ptr<ITableSyncManager> manager);
};
