#pragma once

#include <cstdint>
#include <string>
#include <vector>

// The table-sync service's reply to a download, as the wire layer decodes it.
struct TableSyncReply {
    bool IsSuccess = false;
    int FailCode = 0;
    std::string FailMessage;
    // The activity-task table as gzip-compressed UTF-8 JSON.
    std::vector<uint8_t> ResultData;
};
