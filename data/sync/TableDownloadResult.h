#pragma once

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "core/services/ServerAPIResult.h"

// The outcome of one table download: success with the table bytes, or a failure code and message.
struct TableDownloadResult : ServerAPIResult {
    std::vector<uint8_t> ResultData;

    static TableDownloadResult Success(std::vector<uint8_t> bytes) {
        TableDownloadResult result;
        result.IsSuccess = true;
        result.ResultData = std::move(bytes);
        return result;
    }
    static TableDownloadResult Fail(int code, std::string message) {
        TableDownloadResult result;
        result.FailCode = code;
        result.FailMessage = std::move(message);
        return result;
    }
};
