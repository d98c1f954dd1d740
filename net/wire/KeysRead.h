#pragma once

#include <concepts>
#include <cstddef>
#include <cstdint>
#include <tuple>
#include <type_traits>
#include <utility>

namespace wire {

// Which members of a record came off the wire, by their place in the record's member list. A record
// made in code holds every member; the reader starts from none and marks each member whose key it
// reads, so a merge can tell a member that was left out from one sent with its default value. Not part
// of the record's value: records compare equal whatever keys they were read from.
class KeysRead {
public:
    static constexpr size_t kMaximumMembers = 64;

    bool Holds(size_t member) const { return member < kMaximumMembers && ((bits_ >> member) & 1U) != 0; }
    void Clear() { bits_ = 0; }
    void Mark(size_t member) { bits_ |= uint64_t{1} << member; }

    friend bool operator==(const KeysRead&, const KeysRead&) { return true; }

private:
    uint64_t bits_ = ~uint64_t{0};
};

template <class Record>
concept RecordWithKeysRead = requires(Record& record) {
    { record.keysRead } -> std::same_as<KeysRead&>;
};

namespace detail {

template <class Field, class Pointer>
constexpr bool IsFieldOf(const Field& field, Pointer pointer) {
    if constexpr (requires { field.pointer; }) {
        if constexpr (std::is_same_v<std::remove_cvref_t<decltype(field.pointer)>, Pointer>) {
            return field.pointer == pointer;
        }
    }
    return false;
}

template <auto Member, class Record, size_t... Index>
constexpr size_t PlaceOfMember(std::index_sequence<Index...>) {
    constexpr auto members = Record::Members();
    size_t place = sizeof...(Index);
    static_cast<void>(((IsFieldOf(std::get<Index>(members), Member) ? (place = Index, true) : false) || ...));
    return place;
}

}  // namespace detail

// The place of Member (a pointer to a member of Record) in Record's member list.
template <class Record, auto Member>
constexpr size_t PlaceOf() {
    constexpr size_t count = std::tuple_size_v<decltype(Record::Members())>;
    constexpr size_t place = detail::PlaceOfMember<Member, Record>(std::make_index_sequence<count>{});
    static_assert(place < count, "the member is not in the record's member list");
    return place;
}

// Whether the member came with the record (always for a record made in code).
template <auto Member, RecordWithKeysRead Record>
bool Sent(const Record& record) {
    return record.keysRead.Holds(PlaceOf<Record, Member>());
}

}  // namespace wire
