/*
 * Defines plain records for building, campfire, purchase and reward-code calls. The record
 * formatter does the encoding: it walks the tuple from Members(), which pairs a wire key with a
 * member pointer, to size, write and read a record, so a member left out of that tuple would not
 * travel. kKind tells the formatter how to treat nil and when to apply enum views. Reading starts
 * from the initializers below, so a key absent from the input leaves the default in place.
 */
#pragma once

#include <tuple>

#include "net/wire/ItemValueStateData.h"
#include "net/wire/WireEnums.h"
#include "net/wire/WireTypes.h"

namespace wire {

// Written as a map of six entries whatever EventName is, so members that an event has no use for
// still travel with their defaults.
struct BuildingMakeEvent {
    eBuildingMakeEventName EventName = eBuildingMakeEventName::MakeProduct;
    int32_t MapID = 0;
    int32_t BuildingID = 0;
    int32_t ProductID = 0;
    UtcTime DoEventTime = EarliestTime::Get();
    // Starts as an empty list, not nil. The elements are optional, so a nil entry decodes as an
    // absent item; a present one travels as the array [ID, Cnt].
    NullableList<std::optional<ItemValueStateData>> FullItems =
        EmptyList<std::optional<ItemValueStateData>>();

    static constexpr RecordKind kKind = RecordKind::Class;
    static constexpr auto Members() {
        using R = BuildingMakeEvent;
        // The order here is the order on the wire, and the reader tries the keys in this order
        // first. Reordering changes the encoded bytes and, for input still in the old order, sends
        // reading to the slower lookup by name.
        return std::tuple{Field("EventName", &R::EventName),     Field("MapID", &R::MapID),
                          Field("BuildingID", &R::BuildingID),   Field("ProductID", &R::ProductID),
                          Field("DoEventTime", &R::DoEventTime), Field("FullItems", &R::FullItems)};
    }
    friend bool operator==(const BuildingMakeEvent&, const BuildingMakeEvent&) = default;
};

struct CampfireEvent {
    eCampfireEventName EventName = eCampfireEventName::ExchangeQuest;
    int32_t MapID = 0;
    int32_t BuildingID = 0;
    int32_t NewOrderID = 0;
    int32_t Index = 0;
    UtcTime DoEventTime = EarliestTime::Get();
    NullableList<std::optional<ItemValueStateData>> FullItems =
        EmptyList<std::optional<ItemValueStateData>>();

    static constexpr RecordKind kKind = RecordKind::Class;
    static constexpr auto Members() {
        using R = CampfireEvent;
        // Index and NewOrderID are written even when they are 0, so the receiver cannot tell an
        // unset value from a real zero.
        return std::tuple{Field("EventName", &R::EventName),   Field("MapID", &R::MapID),
                          Field("BuildingID", &R::BuildingID), Field("NewOrderID", &R::NewOrderID),
                          Field("Index", &R::Index),           Field("DoEventTime", &R::DoEventTime),
                          Field("FullItems", &R::FullItems)};
    }
    friend bool operator==(const CampfireEvent&, const CampfireEvent&) = default;
};

// The argument of every purchase call. Written with four keys; the older two-key form
// (ProductID, MapID) reads as well, leaving the other two at their zero values.
struct IAP_TraData {
    static constexpr int32_t Platform_Editor = 0;
    static constexpr int32_t Platform_Android = 1;
    static constexpr int32_t Platform_IOS = 2;

    // These two texts have no initializer, unlike those of RewardCodeData, which start from
    // EmptyText().
    NullableString ProductID;
    NullableString TransactionID;
    int32_t MapID = 0;
    int32_t Platform = 0;

    // A Value record has no absent form: nil fails the read even where the record is held in a
    // std::optional.
    static constexpr RecordKind kKind = RecordKind::Value;
    static constexpr auto Members() {
        using R = IAP_TraData;
        return std::tuple{Field("ProductID", &R::ProductID), Field("TransactionID", &R::TransactionID),
                          Field("MapID", &R::MapID), Field("Platform", &R::Platform)};
    }
    friend bool operator==(const IAP_TraData&, const IAP_TraData&) = default;
};

struct RewardCode_RewardData {
    int32_t SerialRType = 0;
    int32_t RValue = 0;

    // The integer is the stored form and the enumeration only a view of it, so a number without a
    // named enumerator, such as 3, survives a round trip.
    eRewardCode_Reward_RType RType() const { return static_cast<eRewardCode_Reward_RType>(SerialRType); }
    void SetRType(eRewardCode_Reward_RType value) { SerialRType = static_cast<int32_t>(value); }

    static constexpr RecordKind kKind = RecordKind::Class;
    static constexpr auto Members() {
        using R = RewardCode_RewardData;
        // Three wire entries for two members: SerialRType and RType both carry the same integer.
        // On reading, the later entry wins, so SerialRType 2 followed by RType 4 leaves 4.
        return std::tuple{Field("SerialRType", &R::SerialRType),
                          ViewField<eRewardCode_Reward_RType>("RType", &R::SerialRType),
                          Field("RValue", &R::RValue)};
    }
    friend bool operator==(const RewardCode_RewardData&, const RewardCode_RewardData&) = default;
};

// Two constants of reward codes.
struct RewardCodeData_ComValue {
    static constexpr int32_t Day_Unlimit = -1;
    static UtcTime SDate_AlwaysStart() { return EarliestTime::Get(); }
};

// A record made in code starts with SDate at the earliest time, Day at -1 and MaxCount at 1. The
// same values remain after decoding a map that lacks those keys.
struct RewardCodeData {
    NullableString ID = EmptyText();
    UtcTime SDate = RewardCodeData_ComValue::SDate_AlwaysStart();
    int32_t Day = RewardCodeData_ComValue::Day_Unlimit;
    int32_t MaxCount = 1;
    NullableList<std::optional<RewardCode_RewardData>> Rewards =
        EmptyList<std::optional<RewardCode_RewardData>>();
    NullableString UserID = EmptyText();
    NullableString Remark = EmptyText();
    int32_t NowUseCount = 0;
    NullableList<NullableString> RewardedUserID = EmptyList<NullableString>();

    static constexpr RecordKind kKind = RecordKind::Class;
    static constexpr auto Members() {
        using R = RewardCodeData;
        return std::tuple{Field("ID", &R::ID),
                          Field("SDate", &R::SDate),
                          Field("Day", &R::Day),
                          Field("MaxCount", &R::MaxCount),
                          Field("Rewards", &R::Rewards),
                          Field("UserID", &R::UserID),
                          Field("Remark", &R::Remark),
                          Field("NowUseCount", &R::NowUseCount),
                          Field("RewardedUserID", &R::RewardedUserID)};
    }
    friend bool operator==(const RewardCodeData&, const RewardCodeData&) = default;
};

}  // namespace wire
