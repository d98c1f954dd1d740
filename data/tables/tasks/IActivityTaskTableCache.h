#pragma once

#include <cstdint>
#include <vector>

// Where the last good server copy of the activity-task table is kept between runs (the device-local
// profile registers itself here at start-up).
class IActivityTaskTableCache {
public:
    virtual ~IActivityTaskTableCache() = default;

    // The cached copy; empty when none was ever cached.
    virtual std::vector<uint8_t> GetTempActivityTaskTable() const = 0;
    virtual void SetTempActivityTaskTable(std::vector<uint8_t> bytes) = 0;
    // Writes the cached copy through to storage.
    virtual void Save() = 0;
};
