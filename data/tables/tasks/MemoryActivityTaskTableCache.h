#pragma once

#include <cstdint>
#include <utility>
#include <vector>

#include "data/tables/tasks/IActivityTaskTableCache.h"

// Keeps the copy for this run only; the default until the profile takes over, and a test double.
class MemoryActivityTaskTableCache : public IActivityTaskTableCache {
public:
    std::vector<uint8_t> GetTempActivityTaskTable() const override { return bytes_; }
    void SetTempActivityTaskTable(std::vector<uint8_t> bytes) override { bytes_ = std::move(bytes); }
    void Save() override { ++saveCount_; }

    int SaveCount() const { return saveCount_; }

private:
    std::vector<uint8_t> bytes_;
    int saveCount_ = 0;
};
