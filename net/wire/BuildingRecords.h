/*
 * Holds the state of a building as plain records whose defaults form a complete empty state.
 * BuildingValueStateData is the root and nests the others, and the campfire part goes a level
 * deeper into a list of quests. Records with data describe themselves through kKind and Members(),
 * which pairs a name with a member pointer so that generic code can walk them. A new member
 * therefore needs an entry there as well as a declaration. Enum states are stored as int32_t and
 * read through casting accessors.
 */
#pragma once

#include <tuple>

#include "net/wire/CharacterRecords.h"
#include "net/wire/ItemValueStateData.h"
#include "net/wire/KeysRead.h"

namespace wire {

// One product with its time span. Nothing here checks that EndTime follows StartTime; in a new
// record both hold the earliest time.
struct BuildingProductProgress {
    int32_t ProductID = 0;
    // Get() runs for each record made, so a changed UTC offset reaches later records but leaves
    // existing ones as they were.
    UtcTime StartTime = EarliestTime::Get();
    UtcTime EndTime = EarliestTime::Get();
    // The members the reply carried (all of them for a record made in code).
    KeysRead keysRead;

    static constexpr RecordKind kKind = RecordKind::Class;
    static constexpr auto Members() {
        using R = BuildingProductProgress;
        return std::tuple{Field("ProductID", &R::ProductID), Field("StartTime", &R::StartTime),
                          Field("EndTime", &R::EndTime)};
    }
    // The defaulted comparison covers keysRead too, through that type's own operator==.
    friend bool operator==(const BuildingProductProgress&, const BuildingProductProgress&) = default;
};

// Either list may be null as well as empty, and the progress record may be absent, so test each
// before use. A new record has none of these nulls: it starts with empty lists and a default
// progress record.
struct BuildingMakeValueValueStateData {
    int32_t ProductSpace = 3;
    NullableList<int32_t> FinishProductList = EmptyList<int32_t>();
    // The type needs its wire:: prefix because the member has the same name and would otherwise
    // change what that name means inside the struct.
    std::optional<wire::BuildingProductProgress> BuildingProductProgress = wire::BuildingProductProgress{};
    NullableList<int32_t> WaitProductList = EmptyList<int32_t>();
    // The members the reply carried (all of them for a record made in code).
    KeysRead keysRead;

    static constexpr RecordKind kKind = RecordKind::Class;
    static constexpr auto Members() {
        using R = BuildingMakeValueValueStateData;
        return std::tuple{Field("ProductSpace", &R::ProductSpace),
                          Field("FinishProductList", &R::FinishProductList),
                          Field("BuildingProductProgress", &R::BuildingProductProgress),
                          Field("WaitProductList", &R::WaitProductList)};
    }
    friend bool operator==(const BuildingMakeValueValueStateData&,
                           const BuildingMakeValueValueStateData&) = default;
};

// OrderID is the bound member that goes with the BoundToConstructor kind; the refresh time is an
// ordinary field.
struct CampfireQuestData {
    // Starts at -1, so a new record differs from one that carries order 0.
    int32_t OrderID = -1;
    UtcTime RefreshEndTIme = EarliestTime::Get();
    // The members the reply carried (all of them for a record made in code).
    KeysRead keysRead;

    static constexpr RecordKind kKind = RecordKind::BoundToConstructor;
    static constexpr auto Members() {
        using R = CampfireQuestData;
        return std::tuple{BoundField("OrderID", &R::OrderID), Field("RefreshEndTIme", &R::RefreshEndTIme)};
    }
    friend bool operator==(const CampfireQuestData&, const CampfireQuestData&) = default;
};

struct BuildingCampfireValueStateData {
    // Null can occur at two levels: the whole list, or a single entry in it. Check both before
    // reading a quest.
    NullableList<std::optional<CampfireQuestData>> CampfireQuestDatas =
        EmptyList<std::optional<CampfireQuestData>>();
    // The members the reply carried (all of them for a record made in code).
    KeysRead keysRead;

    static constexpr RecordKind kKind = RecordKind::Class;
    static constexpr auto Members() {
        return std::tuple{Field("CampfireQuestDatas", &BuildingCampfireValueStateData::CampfireQuestDatas)};
    }
    friend bool operator==(const BuildingCampfireValueStateData&,
                           const BuildingCampfireValueStateData&) = default;
};

// No members: written as an empty map; any value reads as a new empty record (nil as absent).
struct BuildingLookoutValueStateData {
    // With nothing to compare, any two of these records are equal; only presence or absence in the
    // enclosing optional can differ.
    friend bool operator==(const BuildingLookoutValueStateData&,
                           const BuildingLookoutValueStateData&) = default;
};

// Work-place part of a building: what is made, when, and the reward. It can also carry a piece of
// equipment, which is why the character records are included.
struct BuildingWorkPlaceValueStateDate {
    int32_t ProductID = -1;
    std::optional<ItemValueStateData> Reward = ItemValueStateData{};
    // Holds the number behind CDState(); this integer is the only storage, so the accessors and
    // the raw member cannot disagree.
    int32_t SerialCDState = 1;
    UtcTime MakeStartTime = EarliestTime::Get();
    UtcTime MakeEndTime = EarliestTime::Get();
    // Absent in a new record, unlike Reward, which starts as a default item.
    std::optional<EquipageValueStateData> EquStateData;

    // The cast does not check the range, so code that switches on the result must allow for a
    // number without an enumerator.
    eCDState CDState() const { return static_cast<eCDState>(SerialCDState); }
    void SetCDState(eCDState value) { SerialCDState = static_cast<int32_t>(value); }
    // The members the reply carried (all of them for a record made in code).
    KeysRead keysRead;

    static constexpr RecordKind kKind = RecordKind::Class;
    static constexpr auto Members() {
        using R = BuildingWorkPlaceValueStateDate;
        // SerialCDState and CDState are two names over the same integer: the first exposes the
        // number, the second a view of it as eCDState.
        return std::tuple{
            Field("ProductID", &R::ProductID),         Field("Reward", &R::Reward),
            Field("SerialCDState", &R::SerialCDState), ViewField<eCDState>("CDState", &R::SerialCDState),
            Field("MakeStartTime", &R::MakeStartTime), Field("MakeEndTime", &R::MakeEndTime),
            Field("EquStateData", &R::EquStateData)};
    }
    friend bool operator==(const BuildingWorkPlaceValueStateDate&,
                           const BuildingWorkPlaceValueStateDate&) = default;
};

// Root record of a building. ID is its bound member, matching the kind below, and the rest are
// ordinary fields.
struct BuildingValueStateData {
    int32_t ID = 0;
    int32_t Level = 0;
    // Starts at 1 while SerialSubState starts at 0, so a new record is not all zeros and must not
    // be cleared by zeroing.
    int32_t SerialState = 1;
    int32_t SerialSubState = 0;
    // Both this and UpgradeID start at -1, which keeps a new record apart from one that refers to
    // ID 0.
    int32_t CharID = -1;
    int32_t UpgradeID = -1;
    // All four parts are present in a new record, whatever the building is, so having a value says
    // nothing about the building's kind. Each can still be empty in a record that was read, so
    // test before dereferencing.
    std::optional<BuildingMakeValueValueStateData> BuildingMakeStateData = BuildingMakeValueValueStateData{};
    std::optional<BuildingCampfireValueStateData> BuildingCampfireStateData =
        BuildingCampfireValueStateData{};
    std::optional<BuildingLookoutValueStateData> BuildingLookoutStateData = BuildingLookoutValueStateData{};
    // The name ends in StateDate, unlike its siblings, and Members() uses the same spelling.
    std::optional<BuildingWorkPlaceValueStateDate> BuildingWorkPlaceStateDate =
        BuildingWorkPlaceValueStateDate{};
    UtcTime StartTime = EarliestTime::Get();
    UtcTime EndTime = EarliestTime::Get();
    // Stored on its own: changing StartTime or EndTime does not update it.
    int32_t TotalSec = 0;

    eBuildingState State() const { return static_cast<eBuildingState>(SerialState); }
    // Writes the state only; a sub-state left from before stays until SetSubState is called.
    void SetState(eBuildingState value) { SerialState = static_cast<int32_t>(value); }
    eBuilding_SubState SubState() const { return static_cast<eBuilding_SubState>(SerialSubState); }
    void SetSubState(eBuilding_SubState value) { SerialSubState = static_cast<int32_t>(value); }
    // The members the reply carried (all of them for a record made in code).
    KeysRead keysRead;

    static constexpr RecordKind kKind = RecordKind::BoundToConstructor;
    static constexpr auto Members() {
        using R = BuildingValueStateData;
        // The serial numbers and their enum views are listed side by side, so this tuple has two
        // more entries than the record has data members in it.
        return std::tuple{BoundField("ID", &R::ID),
                          Field("Level", &R::Level),
                          Field("SerialState", &R::SerialState),
                          ViewField<eBuildingState>("State", &R::SerialState),
                          Field("SerialSubState", &R::SerialSubState),
                          ViewField<eBuilding_SubState>("SubState", &R::SerialSubState),
                          Field("CharID", &R::CharID),
                          Field("UpgradeID", &R::UpgradeID),
                          Field("BuildingMakeStateData", &R::BuildingMakeStateData),
                          Field("BuildingCampfireStateData", &R::BuildingCampfireStateData),
                          Field("BuildingLookoutStateData", &R::BuildingLookoutStateData),
                          Field("BuildingWorkPlaceStateDate", &R::BuildingWorkPlaceStateDate),
                          Field("StartTime", &R::StartTime),
                          Field("EndTime", &R::EndTime),
                          Field("TotalSec", &R::TotalSec)};
    }
    friend bool operator==(const BuildingValueStateData&, const BuildingValueStateData&) = default;
};

}  // namespace wire
