/*
 * Holds the state of one map as plain records: a top-level record owns dictionaries of smaller
 * ones, plus a single optional festival. Each record pairs its fields with a member list of keys
 * and member pointers. A member's place in that list is also its bit in keysRead, so list order
 * and marks belong together. After a read, Sent tells a merge whether a value came from the wire
 * or is only the default.
 */
#pragma once

#include <tuple>

#include "net/wire/BuildingRecords.h"
#include "net/wire/CharacterRecords.h"
#include "net/wire/KeysRead.h"
#include "net/wire/MissionRecords.h"

namespace wire {

struct AreaValueStateData {
    int32_t ID = 0;
    int32_t SerialState = 1;
    // A record made in code starts at -1, not 0, so compare with -1 to find an unset value.
    int32_t CharID = -1;
    UtcTime StartTime = EarliestTime::Get();
    UtcTime EndTime = EarliestTime::Get();
    int32_t TotalSec = 0;

    // The cast is unchecked: a number that eAreaState doesn't name comes through as it is, so a
    // switch over the result needs a default branch.
    eAreaState State() const { return static_cast<eAreaState>(SerialState); }
    void SetState(eAreaState value) { SerialState = static_cast<int32_t>(value); }
    bool IsUnlock() const { return SerialState == static_cast<int32_t>(eAreaState::Unlock); }
    // The members the reply carried (all of them for a record made in code).
    KeysRead keysRead;

    // Views of this kind are applied after all entries, so when both keys are sent, the number
    // under State is the one left in SerialState, whatever their order.
    static constexpr RecordKind kKind = RecordKind::BoundToConstructor;
    static constexpr auto Members() {
        using R = AreaValueStateData;
        // SerialState has place 1 and its view State has place 2. PlaceOf passes over views
        // because they have no `pointer` member, so Sent for SerialState tests place 1 only.
        return std::tuple{BoundField("ID", &R::ID),
                          Field("SerialState", &R::SerialState),
                          ViewField<eAreaState>("State", &R::SerialState),
                          Field("CharID", &R::CharID),
                          Field("StartTime", &R::StartTime),
                          Field("EndTime", &R::EndTime),
                          Field("TotalSec", &R::TotalSec),
                          ComputedField<R>("IsUnlock", [](const R& r) { return r.IsUnlock(); })};
    }
    friend bool operator==(const AreaValueStateData&, const AreaValueStateData&) = default;
};

struct ResearchValueStateData {
    int32_t ID = 0;
    int32_t Level = 0;
    // The members the reply carried (all of them for a record made in code).
    KeysRead keysRead;

    static constexpr RecordKind kKind = RecordKind::BoundToConstructor;
    static constexpr auto Members() {
        using R = ResearchValueStateData;
        return std::tuple{BoundField("ID", &R::ID), Field("Level", &R::Level)};
    }
    friend bool operator==(const ResearchValueStateData&, const ResearchValueStateData&) = default;
};

struct DramaRandomValueStateData {
    // Text, unlike the integer IDs of the other records here. A bound member starts absent during
    // a read, so a reply without this key leaves no text, while a record made in code starts with
    // EmptyText().
    NullableString ID = EmptyText();
    int32_t AreaPointID = -1;
    // The members the reply carried (all of them for a record made in code).
    KeysRead keysRead;

    static constexpr RecordKind kKind = RecordKind::BoundToConstructor;
    static constexpr auto Members() {
        using R = DramaRandomValueStateData;
        return std::tuple{BoundField("ID", &R::ID), Field("AreaPointID", &R::AreaPointID)};
    }
    friend bool operator==(const DramaRandomValueStateData&, const DramaRandomValueStateData&) = default;
};

struct FestivalValueStateData {
    int32_t ID = 0;
    int32_t MapID = 0;
    UtcTime StartTime = EarliestTime::Get();
    UtcTime EndTime = EarliestTime::Get();
    int32_t TotalSec = 0;
    // The members the reply carried (all of them for a record made in code).
    KeysRead keysRead;

    // No member is bound here, so each value is stored as soon as its key is read, and a key that
    // is left out keeps the initializer above.
    static constexpr RecordKind kKind = RecordKind::Class;
    static constexpr auto Members() {
        using R = FestivalValueStateData;
        return std::tuple{Field("ID", &R::ID), Field("MapID", &R::MapID), Field("StartTime", &R::StartTime),
                          Field("EndTime", &R::EndTime), Field("TotalSec", &R::TotalSec)};
    }
    friend bool operator==(const FestivalValueStateData&, const FestivalValueStateData&) = default;
};

struct MapValueStateData {
    int32_t ID = 0;
    int32_t Level = 1;
    int32_t Exp = 0;
    UtcTime EnterMapTime = EarliestTime::Get();
    // The dictionaries start empty rather than null, but both the dictionary and each entry in it
    // can be absent, so check both before use.
    NullableDictionary<std::optional<AreaValueStateData>> AreaStateDatas =
        EmptyDictionary<std::optional<AreaValueStateData>>();
    NullableDictionary<std::optional<BuildingValueStateData>> BuildingStateDatas =
        EmptyDictionary<std::optional<BuildingValueStateData>>();
    NullableDictionary<std::optional<MissionValueStateData>> MissionStateDatas =
        EmptyDictionary<std::optional<MissionValueStateData>>();
    // The key has no final "s", unlike its neighbours. Keys are matched byte for byte, so the
    // spelling must stay.
    NullableDictionary<std::optional<ResearchValueStateData>> ResearchStateData =
        EmptyDictionary<std::optional<ResearchValueStateData>>();
    NullableDictionary<std::optional<DramaRandomValueStateData>> DramaRandomStateDatas =
        EmptyDictionary<std::optional<DramaRandomValueStateData>>();
    // Starts as a default record, so has_value() is true on a map made in code even when no
    // festival was set.
    std::optional<FestivalValueStateData> FestivalStateData = FestivalValueStateData{};
    // Item stacks carry no keysRead, so Sent can't be asked about their members.
    NullableDictionary<std::optional<ItemValueStateData>> ItemStateDatas =
        EmptyDictionary<std::optional<ItemValueStateData>>();
    NullableDictionary<std::optional<EquipageValueStateData>> EquipageStateDatas =
        EmptyDictionary<std::optional<EquipageValueStateData>>();
    int32_t MainStoryProgress = 0;
    // The members the reply carried (all of them for a record made in code).
    KeysRead keysRead;

    static constexpr RecordKind kKind = RecordKind::BoundToConstructor;
    static constexpr auto Members() {
        using R = MapValueStateData;
        // Places run from 0 for ID to 12 for MainStoryProgress. A new field needs an entry here,
        // or PlaceOf for it won't compile.
        return std::tuple{BoundField("ID", &R::ID),
                          Field("Level", &R::Level),
                          Field("Exp", &R::Exp),
                          Field("EnterMapTime", &R::EnterMapTime),
                          Field("AreaStateDatas", &R::AreaStateDatas),
                          Field("BuildingStateDatas", &R::BuildingStateDatas),
                          Field("MissionStateDatas", &R::MissionStateDatas),
                          Field("ResearchStateData", &R::ResearchStateData),
                          Field("DramaRandomStateDatas", &R::DramaRandomStateDatas),
                          Field("FestivalStateData", &R::FestivalStateData),
                          Field("ItemStateDatas", &R::ItemStateDatas),
                          Field("EquipageStateDatas", &R::EquipageStateDatas),
                          Field("MainStoryProgress", &R::MainStoryProgress)};
    }
    friend bool operator==(const MapValueStateData&, const MapValueStateData&) = default;
};

}  // namespace wire
