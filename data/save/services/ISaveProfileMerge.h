#pragma once

#include <memory>
#include <string>

#include "data/save/model/PlayerInfoData.h"

// The merge of the device-local profile into the live save after each load or replacement (the
// device-local profile implements it).
class ISaveProfileMerge {
public:
    virtual ~ISaveProfileMerge() = default;
    virtual void MergeLocalData() = 0;
    // The profile's player record for a fresh save of userID, made because nothing usable was
    // stored, so that the merge keeps it; null when the profile holds none or belongs to another
    // account.
    virtual std::shared_ptr<PlayerInfoData> StoredPlayerInfoData(const std::string& userID) {
        (void)userID;
        return nullptr;
    }
};
