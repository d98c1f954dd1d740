#pragma once

#include "core/services/ITableManager.h"

// The start-up's way into TableManager::Init.
class TableManagerService : public ITableManager {
public:
    bool Init() override;

    // Puts this service into CoreServices' table slot.
    static void Register();
};
