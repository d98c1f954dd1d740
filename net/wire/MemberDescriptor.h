#pragma once

#include <array>
#include <bit>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <span>
#include <string_view>
#include <tuple>

namespace wire {

// How a record is built when it is read (see WireFormatter.h).
enum class RecordKind {
    Class,               // made empty first; each value is stored the moment its key is read
    BoundToConstructor,  // bound members start at 0 or absent; views are applied after all entries
    Value,               // never nil on the wire; starts all zero
};

inline constexpr size_t kMaximumKeyLength = 31;

// A member name with its MessagePack form (a fixstr) prepared once.
class Key {
public:
    static constexpr size_t kMaximumLength = kMaximumKeyLength;

    consteval Key(const char* name) {  // NOLINT: built from literals in the member lists
        size_t length = 0;
        while (name[length] != '\0') {
            ++length;
        }
        if (length > kMaximumLength) {
            throw "member name too long for a fixstr";
        }
        encoded_[0] = static_cast<std::byte>(0xa0 | length);
        for (size_t i = 0; i < length; ++i) {
            encoded_[i + 1] = static_cast<std::byte>(name[i]);
            name_[i] = name[i];
        }
        length_ = length;
    }

    constexpr std::string_view Name() const { return {name_.data(), length_}; }
    constexpr std::span<const std::byte> Encoded() const { return {encoded_.data(), length_ + 1}; }
    // The encoded form at the start of a block of MessagePackWriter::kPreparedBlock bytes.
    const std::byte* EncodedBlock() const { return encoded_.data(); }
    // Byte for byte and case-sensitive: the length decides first, then eight bytes at a time as one
    // 64-bit number, then the last few.
    bool Matches(std::string_view key) const {
        if (key.size() != length_) {
            return false;
        }
        size_t i = 0;
        for (; i + 8 <= length_; i += 8) {
            uint64_t input = 0;
            uint64_t name = 0;
            std::memcpy(&input, key.data() + i, 8);
            std::memcpy(&name, name_.data() + i, 8);
            if (input != name) {
                return false;
            }
        }
        for (; i < length_; ++i) {
            if (key[i] != name_[i]) {
                return false;
            }
        }
        return true;
    }

private:
    std::array<std::byte, kMaximumLength + 1> encoded_{};
    std::array<char, kMaximumLength> name_{};
    size_t length_ = 0;
};

// A member with storage of its own.
template <class Record, class Value>
struct MemberField {
    Key key;
    Value Record::*pointer;
    bool boundToConstructor;
};

// An enumeration view of an integer member "Serial<Name>": written as the same number under its own
// key, and read back into the integer member.
template <class Record, class Enum>
struct EnumViewField {
    Key key;
    int32_t Record::*serial;
};

// A computed member: written from the other members, its value skipped when read.
template <class Record>
struct WrittenOnlyField {
    Key key;
    bool (*compute)(const Record&);
};

template <class Record, class Value>
constexpr MemberField<Record, Value> Field(Key key, Value Record::*pointer) {
    return {key, pointer, false};
}

template <class Record, class Value>
constexpr MemberField<Record, Value> BoundField(Key key, Value Record::*pointer) {
    return {key, pointer, true};
}

template <class Enum, class Record>
constexpr EnumViewField<Record, Enum> ViewField(Key key, int32_t Record::*serial) {
    return {key, serial};
}

template <class Record>
constexpr WrittenOnlyField<Record> ComputedField(Key key, bool (*compute)(const Record&)) {
    return {key, compute};
}

}  // namespace wire
