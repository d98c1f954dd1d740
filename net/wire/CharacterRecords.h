/*
 * Describes characters, their equipment and the work they are sent on as self-describing records.
 * CharacterValueStateData nests CharacterEquValueData in a dictionary, while the equipment and
 * work records stand alone and are used by other records. Names and member pointers in Members()
 * let generic code walk each record, and text, lists and dictionaries can be null even though new
 * records start with empty ones.
 */
#pragma once

#include <tuple>

#include "net/wire/KeysRead.h"
#include "net/wire/WireEnums.h"
#include "net/wire/WireTypes.h"

namespace wire {

// Ties an equipment ID to a map ID and a time. EquID is text, matching EquipageValueStateData::ID.
struct CharacterEquValueData {
    int32_t MapID = 0;
    // Starts as empty text, not null; a record that was read may hold either, so code should treat
    // both cases.
    NullableString EquID = EmptyText();
    UtcTime EquTimeE = EarliestTime::Get();
    // The members the reply carried (all of them for a record made in code).
    KeysRead keysRead;

    static constexpr RecordKind kKind = RecordKind::Class;
    static constexpr auto Members() {
        using R = CharacterEquValueData;
        return std::tuple{Field("MapID", &R::MapID), Field("EquID", &R::EquID),
                          Field("EquTimeE", &R::EquTimeE)};
    }
    friend bool operator==(const CharacterEquValueData&, const CharacterEquValueData&) = default;
};

// State of one character, with ID as the bound member. A new record starts at level 1 with IsHave
// false, so the presence of a record does not mean that the character is owned.
struct CharacterValueStateData {
    int32_t ID = 0;
    bool IsHave = false;
    int32_t Stamina = 0;
    UtcTime RecoverTimeS = EarliestTime::Get();
    UtcTime RecoverTimeE = EarliestTime::Get();
    int32_t Level = 1;
    int32_t Exp = 0;
    // The dictionary itself may be null, and so may a value under an existing key; finding the key
    // is not enough to dereference the entry.
    NullableDictionary<std::optional<CharacterEquValueData>> CharacterEquValueDatas =
        EmptyDictionary<std::optional<CharacterEquValueData>>();
    // This and the next two members have the same names and types as those of
    // CharacterEquValueData, but nothing here keeps them in step with the dictionary.
    int32_t EquMapID = 0;
    UtcTime EquTimeE = EarliestTime::Get();
    NullableString EquID = EmptyText();
    // The members the reply carried (all of them for a record made in code).
    KeysRead keysRead;

    static constexpr RecordKind kKind = RecordKind::BoundToConstructor;
    static constexpr auto Members() {
        using R = CharacterValueStateData;
        return std::tuple{BoundField("ID", &R::ID),
                          Field("IsHave", &R::IsHave),
                          Field("Stamina", &R::Stamina),
                          Field("RecoverTimeS", &R::RecoverTimeS),
                          Field("RecoverTimeE", &R::RecoverTimeE),
                          Field("Level", &R::Level),
                          Field("Exp", &R::Exp),
                          Field("CharacterEquValueDatas", &R::CharacterEquValueDatas),
                          Field("EquMapID", &R::EquMapID),
                          Field("EquTimeE", &R::EquTimeE),
                          Field("EquID", &R::EquID)};
    }
    friend bool operator==(const CharacterValueStateData&, const CharacterValueStateData&) = default;
};

// One piece of equipment: ID is the text that identifies it and the bound member, ItemID a
// separate number.
struct EquipageValueStateData {
    // The Quality_ constants are static and missing from Members(), so they are not part of the
    // record's data.
    static constexpr int32_t Quality_Common = 0;
    static constexpr int32_t Quality_Rare = 1;
    static constexpr int32_t Quality_Epic = 2;
    static constexpr int32_t Quality_Legend = 3;
    static constexpr int32_t Quality_Add = 4;

    NullableString ID = EmptyText();
    int32_t ItemID = 0;
    // A plain number that is not held to the constants above; a new record has 0, which equals
    // Quality_Common.
    int32_t Quality = 0;
    int32_t Level = 0;
    // The members the reply carried (all of them for a record made in code).
    KeysRead keysRead;

    static constexpr RecordKind kKind = RecordKind::BoundToConstructor;
    static constexpr auto Members() {
        using R = EquipageValueStateData;
        return std::tuple{BoundField("ID", &R::ID), Field("ItemID", &R::ItemID),
                          Field("Quality", &R::Quality), Field("Level", &R::Level)};
    }
    friend bool operator==(const EquipageValueStateData&, const EquipageValueStateData&) = default;
};

// Where a character works and on which mission. CharID starts at 0 here but at -1 in
// BuildingValueStateData, so one test for an unset character does not fit both.
struct WorkValueStateData {
    int32_t CharID = 0;
    int32_t SerialWorkType = 0;
    int32_t MapID = 0;
    int32_t PlaceID = 0;
    NullableString MissionID = EmptyText();
    int32_t Mode = 0;
    // This and NowFest start at -1 while the other numbers start at 0.
    int32_t UseItem = -1;
    int32_t NowFest = -1;

    // An unchecked cast of the stored number; SetWorkType does the reverse, so a value set through
    // it reads back the same.
    eWorkType WorkType() const { return static_cast<eWorkType>(SerialWorkType); }
    void SetWorkType(eWorkType value) { SerialWorkType = static_cast<int32_t>(value); }
    // The members the reply carried (all of them for a record made in code).
    KeysRead keysRead;

    static constexpr RecordKind kKind = RecordKind::Class;
    static constexpr auto Members() {
        using R = WorkValueStateData;
        return std::tuple{Field("CharID", &R::CharID),
                          Field("SerialWorkType", &R::SerialWorkType),
                          ViewField<eWorkType>("WorkType", &R::SerialWorkType),
                          Field("MapID", &R::MapID),
                          Field("PlaceID", &R::PlaceID),
                          Field("MissionID", &R::MissionID),
                          Field("Mode", &R::Mode),
                          Field("UseItem", &R::UseItem),
                          Field("NowFest", &R::NowFest)};
    }
    friend bool operator==(const WorkValueStateData&, const WorkValueStateData&) = default;
};

}  // namespace wire
