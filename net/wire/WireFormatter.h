/*
 * Turns the C++ shapes of the server contract into MessagePack and back, choosing a WireFormatter
 * specialisation by type at compile time. Containers, optionals and records call the formatter of
 * what they hold, so one call at the root covers a whole tree. Size must agree byte for byte with
 * Write, because Encode reserves its buffer from it. Reading reports failure by returning false up
 * the chain, and a value that failed may be partly filled, so callers must drop it as Decode does.
 * Records are driven by their member tuples: entries in declaration order take a fast path, the
 * others are looked up by key.
 */
#pragma once

#include <algorithm>
#include <array>
#include <cstddef>
#include <optional>
#include <string>
#include <tuple>
#include <type_traits>
#include <utility>
#include <vector>

#include "net/wire/BuildingRecords.h"
#include "net/wire/ItemValueStateData.h"
#include "net/wire/KeysRead.h"
#include "net/wire/MemberDescriptor.h"
#include "net/wire/MessagePackReader.h"
#include "net/wire/MessagePackWriter.h"
#include "net/wire/WireTypes.h"

namespace wire {

// The one formatter of the server contract. Each C++ shape has a WireFormatter<T> with
//   static void Write(MessagePackWriter&, const T&);
//   static size_t Size(const T&);                // the bytes Write writes
//   static bool Read(MessagePackReader&, T&);   // overwrites the whole value; false on failure
// Records are formatted from their member lists (T::Members(), in declaration order).
template <class T>
struct WireFormatter;

// Selects the record formatter for types with a member list and a kind. ItemValueStateData and
// BuildingLookoutValueStateData have full specialisations, which take precedence over it.
template <class T>
concept WireRecord = requires {
    T::Members();
    T::kKind;
};

// Value records are never absent: nil in their place fails the read.
template <class T>
consteval bool IsValueRecord() {
    // The test for kKind lets integers, texts and containers be asked too; they answer false
    // instead of failing to compile.
    if constexpr (requires { T::kKind; }) {
        return T::kKind == RecordKind::Value;
    } else {
        return false;
    }
}

namespace detail {

// How many elements to make room for from a header's count: the count was checked against the bytes
// that remain (each element takes one at least), but room is made only for what those bytes can fill
// without a hostile header making the reader allocate far more than the message's size.
inline size_t ReservedCount(uint32_t count, size_t elementSize, size_t remaining) {
    // With 100 bytes left and elements of 64 bytes this gives (400 + 4096) / 64 = 70, so a header
    // announcing 90 elements reserves 70. The container still grows past that if the elements
    // really arrive.
    const size_t affordable = (4 * remaining + 4096) / elementSize;
    return std::min<size_t>({count, affordable, size_t{1} << 16});
}

}  // namespace detail

// Reads into a value that was just default-constructed; records then skip clearing themselves.
template <class T>
bool ReadFresh(MessagePackReader& reader, T& fresh) {
    // Only record formatters offer ReadFresh; other types fall back to Read. A value that was
    // already used must go through WireFormatter<T>::Read, since old members would otherwise
    // survive where the input has no key for them.
    if constexpr (requires { WireFormatter<T>::ReadFresh(reader, fresh); }) {
        return WireFormatter<T>::ReadFresh(reader, fresh);
    } else {
        return WireFormatter<T>::Read(reader, fresh);
    }
}

template <>
struct WireFormatter<int32_t> {
    static void Write(MessagePackWriter& writer, int32_t value) { writer.WriteInt32(value); }
    // The size depends on the value, so it has to be asked for each integer and cannot be a
    // constant.
    static size_t Size(int32_t value) { return MessagePackWriter::IntegerSize(value); }
    static bool Read(MessagePackReader& reader, int32_t& value) { return reader.ReadInt32(value); }
};

template <>
struct WireFormatter<int64_t> {
    static void Write(MessagePackWriter& writer, int64_t value) { writer.WriteInt64(value); }
    static size_t Size(int64_t value) { return MessagePackWriter::IntegerSize(value); }
    static bool Read(MessagePackReader& reader, int64_t& value) { return reader.ReadInt64(value); }
};

template <>
struct WireFormatter<bool> {
    static void Write(MessagePackWriter& writer, bool value) { writer.WriteBool(value); }
    static size_t Size(bool) { return 1; }
    static bool Read(MessagePackReader& reader, bool& value) { return reader.ReadBool(value); }
};

template <>
struct WireFormatter<float> {
    static void Write(MessagePackWriter& writer, float value) { writer.WriteFloat32(value); }
    // One type byte and four bytes of data; a double below takes eight, hence 9.
    static size_t Size(float) { return 5; }
    static bool Read(MessagePackReader& reader, float& value) { return reader.ReadFloat32(value); }
};

template <>
struct WireFormatter<double> {
    static void Write(MessagePackWriter& writer, double value) { writer.WriteFloat64(value); }
    static size_t Size(double) { return 9; }
    static bool Read(MessagePackReader& reader, double& value) { return reader.ReadFloat64(value); }
};

template <>
struct WireFormatter<std::string> {
    static void Write(MessagePackWriter& writer, const std::string& value) { writer.WriteString(value); }
    static size_t Size(const std::string& value) { return MessagePackWriter::StringSize(value.size()); }
    static bool Read(MessagePackReader& reader, std::string& value) { return reader.ReadString(value); }
};

template <>
struct WireFormatter<Bytes> {
    static void Write(MessagePackWriter& writer, const Bytes& value) { writer.WriteBytes(value); }
    static size_t Size(const Bytes& value) { return MessagePackWriter::BytesSize(value.size()); }
    static bool Read(MessagePackReader& reader, Bytes& value) { return reader.ReadBytes(value); }
};

template <>
struct WireFormatter<UtcTime> {
    static void Write(MessagePackWriter& writer, UtcTime value) { writer.WriteTimestamp(value); }
    // Depends on the value as well, since MessagePack has timestamp forms of different lengths.
    static size_t Size(UtcTime value) { return MessagePackWriter::TimestampSize(value); }
    static bool Read(MessagePackReader& reader, UtcTime& value) { return reader.ReadTimestamp(value); }
};

// Enumerations travel as their integer, with no range test either way.
template <class Enum>
requires std::is_enum_v<Enum>
struct WireFormatter<Enum> {
    static void Write(MessagePackWriter& writer, Enum value) {
        writer.WriteInt32(static_cast<int32_t>(value));
    }
    static size_t Size(Enum value) { return MessagePackWriter::IntegerSize(static_cast<int32_t>(value)); }
    static bool Read(MessagePackReader& reader, Enum& value) {
        int32_t number = 0;
        if (!reader.ReadInt32(number)) {
            return false;
        }
        // Assigned only after the integer was read, so a failure leaves the old value. The cast
        // keeps numbers that have no enumerator: these enumerations have int32_t as their fixed
        // underlying type.
        value = static_cast<Enum>(number);
        return true;
    }
};

// Absent values are nil.
template <class T>
struct WireFormatter<std::optional<T>> {
    static void Write(MessagePackWriter& writer, const std::optional<T>& value) {
        if (value) {
            WireFormatter<T>::Write(writer, *value);
        } else {
            writer.WriteNil();
        }
    }
    // Nil takes a single byte.
    static size_t Size(const std::optional<T>& value) { return value ? WireFormatter<T>::Size(*value) : 1; }
    static bool Read(MessagePackReader& reader, std::optional<T>& value) {
        // For a value record nil is not consumed here; it falls through to the record's own read,
        // which fails with the message for value records.
        if (!IsValueRecord<T>() && reader.TryReadNil()) {
            value.reset();
            return true;
        }
        // emplace() replaces any earlier value with a new default one, which is what ReadFresh
        // requires. If the read then fails, the optional still holds a partly filled value.
        return ReadFresh(reader, value.emplace());
    }
};

template <class T>
struct WireFormatter<std::vector<T>> {
    static void Write(MessagePackWriter& writer, const std::vector<T>& list) {
        writer.WriteArrayHeader(static_cast<uint32_t>(list.size()));
        for (const T& element : list) {
            WireFormatter<T>::Write(writer, element);
        }
    }
    static size_t Size(const std::vector<T>& list) {
        size_t size = MessagePackWriter::ContainerHeaderSize(static_cast<uint32_t>(list.size()));
        for (const T& element : list) {
            size += WireFormatter<T>::Size(element);
        }
        return size;
    }
    static bool Read(MessagePackReader& reader, std::vector<T>& list) {
        uint32_t count = 0;
        // The nesting level is entered once per container and left only on success. It bounds how
        // deep input can drive this recursion.
        if (!reader.ReadArrayHeader(count) || !reader.EnterNesting()) {
            return false;
        }
        // The old contents go only after the header was accepted, so input of the wrong type
        // leaves the list as it was.
        list.clear();
        list.reserve(detail::ReservedCount(count, sizeof(T), reader.Remaining()));
        for (uint32_t i = 0; i < count; ++i) {
            // Each element is constructed in place just before it is read, so records need not
            // clear themselves. On failure the list keeps the elements read so far.
            if (!ReadFresh(reader, list.emplace_back())) {
                return false;
            }
        }
        reader.LeaveNesting();
        return true;
    }
};

template <class T>
struct WireFormatter<Dictionary<T>> {
    static void Write(MessagePackWriter& writer, const Dictionary<T>& dictionary) {
        writer.WriteMapHeader(static_cast<uint32_t>(dictionary.size()));
        for (const auto& [key, value] : dictionary) {
            writer.WriteString(key);
            WireFormatter<T>::Write(writer, value);
        }
    }
    static size_t Size(const Dictionary<T>& dictionary) {
        // The header counts entries, not keys and values separately; both parts of an entry are
        // added below.
        size_t size = MessagePackWriter::ContainerHeaderSize(static_cast<uint32_t>(dictionary.size()));
        for (const auto& [key, value] : dictionary) {
            size += MessagePackWriter::StringSize(key.size()) + WireFormatter<T>::Size(value);
        }
        return size;
    }
    // Entries keep the order of the map. A key that comes twice keeps its first place and the later value.
    static bool Read(MessagePackReader& reader, Dictionary<T>& dictionary) {
        uint32_t count = 0;
        if (!reader.ReadMapHeader(count) || !reader.EnterNesting()) {
            return false;
        }
        dictionary.Clear();
        // sizeof(T) leaves out the key, so the reservation is an estimate and not a bound on the
        // memory used.
        dictionary.Reserve(detail::ReservedCount(count, sizeof(T), reader.Remaining()));
        for (uint32_t i = 0; i < count; ++i) {
            std::string_view key;
            if (!reader.ReadStringView(key)) {
                return false;
            }
            // The key is copied out of the view, as the dictionary keeps its own text.
            auto [value, added] = dictionary.FindOrAdd(std::string{key});
            // A key seen before yields a filled value, which must be overwritten as a whole by
            // Read; only a newly added one may take the shorter path. With {"1": a, "1": b} the
            // second pass goes through Read and b replaces a, without mixing in members of a that
            // b lacks.
            if (!(added ? ReadFresh(reader, value) : WireFormatter<T>::Read(reader, value))) {
                return false;
            }
        }
        reader.LeaveNesting();
        return true;
    }
};

// The item stack: the array [ID, Cnt]; missing elements give 0, extra elements are skipped.
template <>
struct WireFormatter<ItemValueStateData> {
    // Written by position without keys, so the order ID, Cnt is the contract. This is the one
    // record here that travels as an array.
    static void Write(MessagePackWriter& writer, const ItemValueStateData& item) {
        writer.WriteArrayHeader(2);
        writer.WriteInt32(item.ID);
        writer.WriteInt32(item.Cnt);
    }
    static size_t Size(const ItemValueStateData& item) {
        // The leading 1 is the header of a two-element array.
        return 1 + MessagePackWriter::IntegerSize(item.ID) + MessagePackWriter::IntegerSize(item.Cnt);
    }
    static bool Read(MessagePackReader& reader, ItemValueStateData& item) {
        uint32_t count = 0;
        if (!reader.EnterNesting() || !reader.ReadArrayHeader(count)) {
            return false;
        }
        // Resetting first gives the zeros for elements that are missing: [5] reads as ID 5 and Cnt
        // 0.
        item = ItemValueStateData{};
        if (count > 0 && !reader.ReadInt32(item.ID)) {
            return false;
        }
        if (count > 1 && !reader.ReadInt32(item.Cnt)) {
            return false;
        }
        // Further elements must be consumed, or the next read would start in the middle of this
        // array. [5, 2, 9] gives ID 5, Cnt 2 and drops the 9.
        for (uint32_t i = 2; i < count; ++i) {
            if (!reader.Skip()) {
                return false;
            }
        }
        reader.LeaveNesting();
        return true;
    }
};

// The lookout record has no members: an empty map out, any single value in.
template <>
struct WireFormatter<BuildingLookoutValueStateData> {
    static void Write(MessagePackWriter& writer, const BuildingLookoutValueStateData&) {
        writer.WriteMapHeader(0);
    }
    static size_t Size(const BuildingLookoutValueStateData&) { return 1; }
    static bool Read(MessagePackReader& reader, BuildingLookoutValueStateData& record) {
        record = BuildingLookoutValueStateData{};
        // Skip takes nil as well as a map, since the content does not matter. An optional around
        // the record tests for nil first, so there nil still means absent.
        return reader.Skip();
    }
};

namespace detail {

static_assert(Key::kMaximumLength + 1 == MessagePackWriter::kPreparedBlock,
              "a prepared key is written as one block of its encoded form");

// The tuple is built once at compile time, and its fields can then serve as constant expressions,
// as the enum view read needs for its template argument.
template <class Record>
inline constexpr auto kMembersOf = Record::Members();

// Counts wire entries, including enum views and fields that are only written, so it can exceed the
// number of data members.
template <class Record>
inline constexpr size_t kMemberCount = std::tuple_size_v<std::remove_const_t<decltype(kMembersOf<Record>)>>;

// Views of a record bound to a constructor are applied after every other member.
template <class Record>
using PendingViews = std::array<std::optional<int32_t>, kMemberCount<Record>>;

template <class Record, class Value>
void WriteMember(MessagePackWriter& writer, const Record& record, const MemberField<Record, Value>& field) {
    // The key was encoded in advance: the call passes its fixed-size block and the length that is
    // in use, so no text is encoded per record.
    writer.WritePrepared(field.key.EncodedBlock(), field.key.Encoded().size());
    WireFormatter<Value>::Write(writer, record.*field.pointer);
}

template <class Record, class Enum>
void WriteMember(MessagePackWriter& writer, const Record& record, const EnumViewField<Record, Enum>& field) {
    writer.WritePrepared(field.key.EncodedBlock(), field.key.Encoded().size());
    // The view has no storage of its own; it writes the serial integer a second time under its own
    // key.
    WireFormatter<Enum>::Write(writer, static_cast<Enum>(record.*field.serial));
}

template <class Record>
void WriteMember(MessagePackWriter& writer, const Record& record, const WrittenOnlyField<Record>& field) {
    writer.WritePrepared(field.key.EncodedBlock(), field.key.Encoded().size());
    // The value is computed from the record at the time of writing, so it cannot disagree with the
    // members it is derived from.
    writer.WriteBool(field.compute(record));
}

template <size_t Index, class Record, class Value>
bool ReadMember(MessagePackReader& reader, Record& record, const MemberField<Record, Value>& field,
                PendingViews<Record>&) {
    // Read and not ReadFresh: the member may hold its initializer or the value of an earlier entry
    // with the same key, and must be overwritten whole.
    if (!WireFormatter<Value>::Read(reader, record.*field.pointer)) {
        return false;
    }
    if constexpr (RecordWithKeysRead<Record>) {
        // Marked only after a successful read, and by position in the tuple.
        record.keysRead.Mark(Index);
    }
    return true;
}

template <size_t Index, class Record, class Enum>
bool ReadMember(MessagePackReader& reader, Record& record, const EnumViewField<Record, Enum>& field,
                PendingViews<Record>& pending) {
    Enum value{};
    if (!WireFormatter<Enum>::Read(reader, value)) {
        return false;
    }
    // For a constructor-bound record the view waits until the other entries are in, so it wins
    // whatever the order of the keys. In other records it is stored at once, and whichever of view
    // and integer comes later wins.
    if constexpr (Record::kKind == RecordKind::BoundToConstructor) {
        pending[Index] = static_cast<int32_t>(value);
    } else {
        record.*field.serial = static_cast<int32_t>(value);
    }
    // A view read counts as its integer member read.
    if constexpr (RecordWithKeysRead<Record>) {
        // PlaceOf finds the tuple position of the integer member behind the view, so asking
        // keysRead about that member works even if only the view was sent.
        record.keysRead.Mark(PlaceOf<Record, std::get<Index>(kMembersOf<Record>).serial>());
    }
    return true;
}

template <size_t Index, class Record>
bool ReadMember(MessagePackReader& reader, Record&, const WrittenOnlyField<Record>&, PendingViews<Record>&) {
    // The value is consumed but not stored, and keysRead is not marked: it is derived data that
    // the record computes for itself.
    return reader.Skip();
}

template <class Record, size_t... Index>
constexpr std::array<Key, kMemberCount<Record>> KeysOf(std::index_sequence<Index...>) {
    // Gathers the keys of differently typed fields into one array, which allows a lookup with an
    // index known only at run time.
    return {std::get<Index>(kMembersOf<Record>).key...};
}

template <class Record>
inline constexpr auto kKeysOf = KeysOf<Record>(std::make_index_sequence<kMemberCount<Record>>{});

// The member of the key, looked for first where the previous key left off (writers keep the order
// of the members), or kMemberCount when the record has none of that name.
template <class Record>
size_t MemberIndex(std::string_view key, size_t expected) {
    constexpr size_t count = kMemberCount<Record>;
    // The hint saves the scan when the input only left out or added single members. An index at or
    // past the end is allowed and just skips this test.
    if (expected < count && kKeysOf<Record>[expected].Matches(key)) {
        return expected;
    }
    for (size_t i = 0; i < count; ++i) {
        if (kKeysOf<Record>[i].Matches(key)) {
            return i;
        }
    }
    return count;
}

template <class Record, size_t... Index>
bool ReadEntry(MessagePackReader& reader, Record& record, size_t member, PendingViews<Record>& pending,
               std::index_sequence<Index...>) {
    bool ok = true;
    // The fold links the member number known at run time to the tuple index needed at compile
    // time. The comma makes a matching branch true even when its read failed, so the fold stops
    // there, and ok carries the outcome separately.
    const bool known =
        ((member == Index
              ? (ok = ReadMember<Index>(reader, record, std::get<Index>(kMembersOf<Record>), pending), true)
              : false) ||
         ...);
    // An unknown key is no error: its value is skipped so that the next key can be read, which
    // lets a reply carry members this record does not have.
    return known ? ok : reader.Skip();
}

// Reads the next entry when its key is that of member Index (false, with the input left alone,
// otherwise); `ok` turns false when the value does not read.
template <size_t Index, class Record>
bool ReadIfNext(MessagePackReader& reader, Record& record, PendingViews<Record>& pending, bool& ok) {
    std::string_view key;
    // Peeking leaves the reader in front of the key. A key that does not match, or that
    // PeekShortString does not accept, is thus still there for the general loop.
    if (!reader.PeekShortString(key) || !kKeysOf<Record>[Index].Matches(key)) {
        return false;
    }
    reader.SkipShortString(key);
    // A failed value still returns true, because the entry was taken; the caller has to look at ok
    // before going on.
    ok = ReadMember<Index>(reader, record, std::get<Index>(kMembersOf<Record>), pending);
    return true;
}

template <class Record, class Value>
size_t MemberSize(const Record& record, const MemberField<Record, Value>& field) {
    // Must mirror WriteMember for the same kind of field: the encoded key followed by the value.
    return field.key.Encoded().size() + WireFormatter<Value>::Size(record.*field.pointer);
}

template <class Record, class Enum>
size_t MemberSize(const Record& record, const EnumViewField<Record, Enum>& field) {
    return field.key.Encoded().size() + MessagePackWriter::IntegerSize(record.*field.serial);
}

template <class Record>
size_t MemberSize(const Record&, const WrittenOnlyField<Record>& field) {
    return field.key.Encoded().size() + 1;
}

template <class Record, class Field>
void ClearBoundMember(Record& record, const Field& field) {
    // Fields without the flag, such as enum views, compile to nothing here.
    if constexpr (requires { field.boundToConstructor; }) {
        if (field.boundToConstructor) {
            record.*field.pointer = {};
        }
    }
}

template <class Record, class Field>
void ApplyPendingView(Record& record, const Field& field, const std::optional<int32_t>& pending) {
    // Only enum views have a serial pointer. Pending is empty when the input had no such key, and
    // the integer read under its own key then stands.
    if constexpr (requires { field.serial; }) {
        if (pending) {
            record.*field.serial = *pending;
        }
    }
}

}  // namespace detail

template <WireRecord Record>
struct WireFormatter<Record> {
    static constexpr const char* kNilValueRecordMessage = "typecode is null, struct not supported";

    static void Write(MessagePackWriter& writer, const Record& record) {
        // Entries are written even when they hold defaults, so the count is a constant and
        // keysRead has no influence on the output.
        writer.WriteMapHeader(static_cast<uint32_t>(detail::kMemberCount<Record>));
        std::apply([&](const auto&... field) { (detail::WriteMember(writer, record, field), ...); },
                   detail::kMembersOf<Record>);
    }

    static size_t Size(const Record& record) {
        // The final 0 lets the fold work for a record without fields, which is then just the
        // header of an empty map.
        return std::apply(
            [&](const auto&... field) {
                return MessagePackWriter::ContainerHeaderSize(
                           static_cast<uint32_t>(detail::kMemberCount<Record>)) +
                       (detail::MemberSize(record, field) + ... + 0);
            },
            detail::kMembersOf<Record>);
    }

    static bool Read(MessagePackReader& reader, Record& record) {
        // Nil is going to fail in ReadFresh, so the old contents are not thrown away for it.
        // Otherwise the record is reset, so that members missing from the input get their
        // initializers and not values from earlier use.
        if (!reader.NextIsNil()) {
            record = Record{};
        }
        return ReadFresh(reader, record);
    }

    static bool ReadFresh(MessagePackReader& reader, Record& record) {
        // Tested before the map header so that the message names the real cause. Nil for an
        // optional record never gets here, because the optional's formatter takes it first, except
        // for value records.
        if (reader.NextIsNil()) {
            return reader.Fail(Record::kKind == RecordKind::Value ? kNilValueRecordMessage
                                                                  : "nil where a record is required");
        }
        uint32_t count = 0;
        if (!reader.EnterNesting() || !reader.ReadMapHeader(count)) {
            return false;
        }
        constexpr auto kIndices = std::make_index_sequence<detail::kMemberCount<Record>>{};
        if constexpr (RecordWithKeysRead<Record>) {
            static_assert(detail::kMemberCount<Record> <= KeysRead::kMaximumMembers);
            // A record made in code counts as having all its members, so the marks are dropped
            // first and then set one by one as entries are read.
            record.keysRead.Clear();
        }
        if constexpr (Record::kKind == RecordKind::BoundToConstructor) {
            // Runs before any entry, or it would wipe values already read.
            std::apply([&](const auto&... field) { (detail::ClearBoundMember(record, field), ...); },
                       detail::kMembersOf<Record>);
        }
        detail::PendingViews<Record> pending{};
        uint32_t remaining = count;
        // Place in the tuple where the next key is expected, handed on from the fast path to the
        // loop below.
        size_t expected = 0;
        bool ok = true;
        // Writers keep the declaration order: while the keys follow it, each is checked against the
        // next member only and its value read straight into that member.
        [&]<size_t... Index>(std::index_sequence<Index...>) {
            // The && fold stops at the first member whose key is not next, at the end of the
            // entries, or at a failed value. For members A, B, C and input A, C it reads A, stops
            // at B with expected 1 and one entry remaining, and leaves C to the loop.
            static_cast<void>(((remaining > 0 && detail::ReadIfNext<Index>(reader, record, pending, ok) &&
                                (--remaining, ++expected, ok)) &&
                               ...));
        }
        (kIndices);
        // Needed because the fold stops in the same way for a failed value as for an unexpected
        // key; going on would read from a broken position.
        if (!ok) {
            return false;
        }
        // Takes the rest in any order, including unknown and repeated keys. It does nothing when
        // the input followed the declaration order throughout.
        for (; remaining > 0; --remaining) {
            std::string_view key;
            if (!reader.ReadStringView(key)) {
                return false;
            }
            const size_t member = detail::MemberIndex<Record>(key, expected);
            if (!detail::ReadEntry(reader, record, member, pending, kIndices)) {
                return false;
            }
            // After a match this points at the following member. After an unknown key it lies past
            // the end, so the next lookup scans from the start and the hint recovers with the next
            // match.
            expected = member + 1;
        }
        // Comes after the loop so that a view overrides its integer even when the integer was the
        // later entry: view 4 followed by integer 2 leaves 4.
        if constexpr (Record::kKind == RecordKind::BoundToConstructor) {
            [&]<size_t... Index>(std::index_sequence<Index...>) {
                (detail::ApplyPendingView(record, std::get<Index>(detail::kMembersOf<Record>),
                                          pending[Index]),
                 ...);
            }
            (kIndices);
        }
        reader.LeaveNesting();
        return true;
    }
};

}  // namespace wire
