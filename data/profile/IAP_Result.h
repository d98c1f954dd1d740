#pragma once

#include <string>

#include "engine/text/JsonField.h"

// The outcome of one payment; the shop keeps unconfirmed ones in the device-local profile.
struct IAP_Result {
    std::string ProductID;
    std::string TransactionID;
    bool IsSuccess = false;
    int FailCode = 0;
    int MapID = 0;

    bool operator==(const IAP_Result&) const = default;

    BRIM_JSON_FIELDS(IAP_Result, ProductID, TransactionID, IsSuccess, FailCode, MapID)
};
