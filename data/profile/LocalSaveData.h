#pragma once

#include <memory>
#include <vector>

#include "data/profile/IAP_Result.h"
#include "data/profile/LocalAccountData.h"
#include "data/profile/TempTable.h"
#include "data/save/model/PlayerInfoData.h"
#include "data/save/model/SharedRecordCodec.h"
#include "engine/text/JsonField.h"

// The device-local profile document, stored as indented JSON under the preference "LocalSaveFile".
struct LocalSaveData {
    LocalAccountData accountData;
    // The profile's mirror of the player record; shared with the live save after the first merge.
    std::shared_ptr<::PlayerInfoData> PlayerInfoData = std::make_shared<::PlayerInfoData>();
    ::TempTable TempTable;
    // Payments the server has not confirmed yet, oldest first.
    std::vector<IAP_Result> LocalIAPDatas;

    BRIM_JSON_FIELDS(LocalSaveData, accountData, PlayerInfoData, TempTable, LocalIAPDatas)
};
