#pragma once

#include <memory>
#include <string>

#include "data/save/model/CharacterValueStateData.h"
#include "data/save/model/ItemValueStateData.h"
#include "data/save/model/MapValueStateData.h"
#include "data/save/model/PlayerInfoData.h"
#include "data/save/model/PlayerMissionProgressData.h"
#include "data/save/model/PlayerMissionRewardData.h"
#include "data/save/model/SaveTime.h"
#include "data/save/model/SharedRecordCodec.h"
#include "data/save/model/WorkValueStateData.h"
#include "engine/text/JsonField.h"
#include "engine/text/OrderedDictionary.h"

// The whole state of one player. A copy is deep: it gets its own profile record. Only
// SaveDataSystem.Set_PlayerInfoData (and the profile merge) make two holders share a profile.
struct SaveData {
    // Application version that last wrote the save.
    std::string AppVer;
    // User id of the account the save belongs to.
    std::string SID;
    // Never null.
    std::shared_ptr<::PlayerInfoData> PlayerInfoData = std::make_shared<::PlayerInfoData>();
    engine::DateTime LoginTime = SaveTime::MinUtc();
    engine::DateTime RefreshPointTime = SaveTime::MinUtc();
    engine::DateTime PauseTime = SaveTime::MinUtc();
    engine::DateTime LeaveTime = SaveTime::MinUtc();
    // Keys: character id.
    engine::OrderedDictionary<int, CharacterValueStateData> CharacterValueStateDatas;
    engine::OrderedDictionary<int, WorkValueStateData> WorkValueStateDatas;
    // Key: map id.
    engine::OrderedDictionary<int, MapValueStateData> MapValueStateDatas;
    // Account-wide items; key: item id.
    engine::OrderedDictionary<int, ItemValueStateData> ItemValueStateDatas;
    // Key: "{0}_{1}" of the condition id and sub-id.
    engine::OrderedDictionary<std::string, PlayerMissionProgressData> PlayerMissionProgressDatas;
    // Key: achievement id.
    engine::OrderedDictionary<std::string, PlayerMissionRewardData> PlayerMissionRewardDatas;

    SaveData() = default;
    SaveData(const SaveData& other);
    SaveData& operator=(const SaveData& other);
    SaveData(SaveData&&) noexcept = default;
    SaveData& operator=(SaveData&&) noexcept = default;

    SaveData Clone() const { return *this; }

    // Equal content, the profile compared by value.
    bool operator==(const SaveData& other) const;

    BRIM_JSON_FIELDS(SaveData, AppVer, SID, PlayerInfoData, LoginTime, RefreshPointTime, PauseTime, LeaveTime,
                     CharacterValueStateDatas, WorkValueStateDatas, MapValueStateDatas, ItemValueStateDatas,
                     PlayerMissionProgressDatas, PlayerMissionRewardDatas)
};
