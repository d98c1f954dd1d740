#pragma once

// The read-only data tables.
// Implemented by data/ (TableManager), registered in CoreServices at start-up.
class ITableManager {
public:
    virtual ~ITableManager() = default;
    // Loads every data table once; false when a table asset is missing or broken.
    virtual bool Init() = 0;
};
