/*
 * Defines the saved state of a player as the server sends it: ApiSaveData at the root, with the
 * profile and the dictionaries of characters, work, maps, items and missions below it. The
 * formatter fills these records from their Members() tuples and marks in keysRead which members
 * the input carried. That mark separates a default value from one that was really sent, which the
 * merge needs in order to keep the device's copy of a member left out. Nil lists and entries can
 * be decoded here and are refused later by FindNilMemberForMerge.
 */
#pragma once

#include <tuple>

#include "net/wire/KeysRead.h"
#include "net/wire/MapRecords.h"

namespace wire {

struct ItemInfoStateData {
    int32_t ID = 0;
    int32_t RewardTimes = 0;
    // The members the reply carried (all of them for a record made in code).
    KeysRead keysRead;

    static constexpr RecordKind kKind = RecordKind::Class;
    static constexpr auto Members() {
        using R = ItemInfoStateData;
        // keysRead identifies a member by its position in this tuple, so code that asks about a
        // member must use the same order. The formatter also refuses at compile time a record with
        // more members than KeysRead can hold.
        return std::tuple{Field("ID", &R::ID), Field("RewardTimes", &R::RewardTimes)};
    }
    // The defaulted comparison goes through the members in turn and so takes in keysRead too, not
    // just the values.
    friend bool operator==(const ItemInfoStateData&, const ItemInfoStateData&) = default;
};

struct PlayerMissionProgressData {
    int32_t ConditionID = 0;
    NullableString ConditionSubID = EmptyText();
    int32_t Progress = 0;
    // The members the reply carried (all of them for a record made in code).
    KeysRead keysRead;

    // For this kind the reader clears the members flagged as bound before it reads any entry, so a
    // bound member whose key is missing ends value-initialised instead of keeping its initializer.
    static constexpr RecordKind kKind = RecordKind::BoundToConstructor;
    static constexpr auto Members() {
        using R = PlayerMissionProgressData;
        return std::tuple{BoundField("ConditionID", &R::ConditionID),
                          BoundField("ConditionSubID", &R::ConditionSubID), Field("Progress", &R::Progress)};
    }
    friend bool operator==(const PlayerMissionProgressData&, const PlayerMissionProgressData&) = default;
};

struct PlayerMissionRewardData {
    // The state is kept as a plain integer, with no range test on reading, so code that switches
    // on it can meet values other than these three.
    static constexpr int32_t RewardState_Progress = 0;
    static constexpr int32_t RewardState_Finish = 1;
    static constexpr int32_t RewardState_GetReward = 2;

    NullableString AchievementID = EmptyText();
    int32_t RewardState = 0;
    UtcTime FinishTime = EarliestTime::Get();
    // The members the reply carried (all of them for a record made in code).
    KeysRead keysRead;

    static constexpr RecordKind kKind = RecordKind::BoundToConstructor;
    static constexpr auto Members() {
        using R = PlayerMissionRewardData;
        // A missing FinishTime key leaves the earliest time in the member; keysRead tells that
        // apart from a reply that really sent that time.
        return std::tuple{BoundField("AchievementID", &R::AchievementID),
                          Field("RewardState", &R::RewardState), Field("FinishTime", &R::FinishTime)};
    }
    friend bool operator==(const PlayerMissionRewardData&, const PlayerMissionRewardData&) = default;
};

// The lists and dictionaries start empty, so a record made in code passes for a complete one. A
// reply may still put nil in them, which decodes but is refused before the merge.
struct PlayerInfoData {
    NullableString NickName = EmptyText();
    int32_t PlayerHeadId = 0;
    NullableList<NullableString> PurchasedIDList = EmptyList<NullableString>();
    NullableList<int32_t> PlayerHeadList = EmptyList<int32_t>();
    NullableList<int32_t> SongUnlockList = EmptyList<int32_t>();
    NullableList<int32_t> ChartNUnlockList = EmptyList<int32_t>();
    NullableList<int32_t> ChartHUnlockList = EmptyList<int32_t>();
    NullableList<int32_t> ChartMUnlockList = EmptyList<int32_t>();
    NullableList<int32_t> ChartSPUnlockList = EmptyList<int32_t>();
    NullableList<int32_t> SearchPointUnlockList = EmptyList<int32_t>();
    NullableList<NullableString> DialogueUnlcokList = EmptyList<NullableString>();
    NullableList<NullableString> FinishGameTaskList = EmptyList<NullableString>();
    // Keys are strings on the wire, also where the text holds a number. If a key comes twice, the
    // later value replaces the earlier one in its first place.
    NullableDictionary<int32_t> SearchPointFinishTimes = EmptyDictionary<int32_t>();
    NullableDictionary<std::optional<ItemInfoStateData>> ItemInfoStateDatas =
        EmptyDictionary<std::optional<ItemInfoStateData>>();
    int32_t MainProgress = 0;
    int32_t DailyMusicCoin = 0;
    int32_t DailyMusicCoinLv = 0;
    int32_t Ads_CfSkip = 0;
    int32_t Ads_MPSkip = 0;
    int32_t Ads_DMCReset = 0;
    int32_t M_DMCReset = 0;
    // The members the reply carried (all of them for a record made in code).
    KeysRead keysRead;

    static constexpr RecordKind kKind = RecordKind::Class;
    static constexpr auto Members() {
        using R = PlayerInfoData;
        // The key texts are part of the wire contract, whatever their spelling. An entry whose key
        // matches none of them is skipped without an error, the member keeps its default and
        // keysRead stays unmarked, so a changed key loses data silently.
        return std::tuple{Field("NickName", &R::NickName),
                          Field("PlayerHeadId", &R::PlayerHeadId),
                          Field("PurchasedIDList", &R::PurchasedIDList),
                          Field("PlayerHeadList", &R::PlayerHeadList),
                          Field("SongUnlockList", &R::SongUnlockList),
                          Field("ChartNUnlockList", &R::ChartNUnlockList),
                          Field("ChartHUnlockList", &R::ChartHUnlockList),
                          Field("ChartMUnlockList", &R::ChartMUnlockList),
                          Field("ChartSPUnlockList", &R::ChartSPUnlockList),
                          Field("SearchPointUnlockList", &R::SearchPointUnlockList),
                          Field("DialogueUnlcokList", &R::DialogueUnlcokList),
                          Field("FinishGameTaskList", &R::FinishGameTaskList),
                          Field("SearchPointFinishTimes", &R::SearchPointFinishTimes),
                          Field("ItemInfoStateDatas", &R::ItemInfoStateDatas),
                          Field("MainProgress", &R::MainProgress),
                          Field("DailyMusicCoin", &R::DailyMusicCoin),
                          Field("DailyMusicCoinLv", &R::DailyMusicCoinLv),
                          Field("Ads_CfSkip", &R::Ads_CfSkip),
                          Field("Ads_MPSkip", &R::Ads_MPSkip),
                          Field("Ads_DMCReset", &R::Ads_DMCReset),
                          Field("M_DMCReset", &R::M_DMCReset)};
    }
    friend bool operator==(const PlayerInfoData&, const PlayerInfoData&) = default;
};

struct ApiSaveData {
    // SID and RequestToken have no initializer, while AppVer starts from EmptyText().
    NullableString SID;
    NullableString RequestToken;
    NullableString AppVer = EmptyText();
    // The type is qualified because the member has the same name and hides it inside the struct.
    // The member starts present, so a reply without this key still shows a default profile; only
    // keysRead reveals the gap, and RejectStateForMerge refuses such a state in the whole-state
    // fetch.
    std::optional<wire::PlayerInfoData> PlayerInfoData = wire::PlayerInfoData{};
    UtcTime LoginTime = EarliestTime::Get();
    UtcTime RefreshPointTime = EarliestTime::Get();
    // In this and the following dictionaries both the container and its entries can be nil. The
    // save conversion reads them without a presence test, so a state from a reply has to pass
    // validation first.
    NullableDictionary<std::optional<CharacterValueStateData>> CharacterValueStateDatas =
        EmptyDictionary<std::optional<CharacterValueStateData>>();
    NullableDictionary<std::optional<WorkValueStateData>> WorkValueStateDatas =
        EmptyDictionary<std::optional<WorkValueStateData>>();
    NullableDictionary<std::optional<MapValueStateData>> MapValueStateDatas =
        EmptyDictionary<std::optional<MapValueStateData>>();
    NullableDictionary<std::optional<ItemValueStateData>> ItemValueStateDatas =
        EmptyDictionary<std::optional<ItemValueStateData>>();
    NullableDictionary<std::optional<PlayerMissionProgressData>> PlayerMissionProgressDatas =
        EmptyDictionary<std::optional<PlayerMissionProgressData>>();
    NullableDictionary<std::optional<PlayerMissionRewardData>> PlayerMissionRewardDatas =
        EmptyDictionary<std::optional<PlayerMissionRewardData>>();
    // The members the reply carried (all of them for a record made in code).
    KeysRead keysRead;

    static constexpr RecordKind kKind = RecordKind::Class;
    static constexpr auto Members() {
        using R = ApiSaveData;
        return std::tuple{Field("SID", &R::SID),
                          Field("RequestToken", &R::RequestToken),
                          Field("AppVer", &R::AppVer),
                          Field("PlayerInfoData", &R::PlayerInfoData),
                          Field("LoginTime", &R::LoginTime),
                          Field("RefreshPointTime", &R::RefreshPointTime),
                          Field("CharacterValueStateDatas", &R::CharacterValueStateDatas),
                          Field("WorkValueStateDatas", &R::WorkValueStateDatas),
                          Field("MapValueStateDatas", &R::MapValueStateDatas),
                          Field("ItemValueStateDatas", &R::ItemValueStateDatas),
                          Field("PlayerMissionProgressDatas", &R::PlayerMissionProgressDatas),
                          Field("PlayerMissionRewardDatas", &R::PlayerMissionRewardDatas)};
    }
    friend bool operator==(const ApiSaveData&, const ApiSaveData&) = default;
};

}  // namespace wire
