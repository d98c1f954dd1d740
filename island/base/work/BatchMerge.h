#pragma once

#include <utility>
#include <vector>

#include "net/wire/EnvelopeRecords.h"

// The merge of a flushed batch: the profile, every building the batch names (that the reply holds),
// the items of every island it names, and the player missions.
class BatchMerge {
public:
    BatchMerge() = delete;

    // (island, building) of each event, buying events (building 0) included for their island.
    static bool Merge(const wire::ResponseResult& reply, const std::vector<std::pair<int, int>>& places);
};
