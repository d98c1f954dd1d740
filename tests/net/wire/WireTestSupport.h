#pragma once

#include <cstddef>
#include <stdexcept>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "net/wire/EnvelopeRecords.h"
#include "net/wire/WireCodec.h"

namespace wire::test {

// Bytes from a compact text: hexadecimal pairs, 'text' in single quotes for a fixstr holding it, and
// "text" in double quotes for the bare bytes of the text.
// Example: Wire("82 'ID' 03 'Level' 02").
Bytes Wire(std::string_view text);
std::string HexOf(std::span<const std::byte> bytes);

// The earliest time on a device at UTC, as the 96-bit timestamp.
inline constexpr std::string_view kEarliestAtUtc = "c7 0c ff 00 00 00 00 ff ff ff f1 88 6e 09 00";

UtcTime Time(int year, int month, int day, int hour = 0, int minute = 0, int second = 0);

// Fills every stored member of a value with values that differ from the defaults, from a running seed;
// lists and dictionaries get two elements. Views and computed members follow from the stored ones.
template <class T>
void Fill(T& value, int& seed);

namespace detail {

inline void FillScalar(int32_t& value, int& seed) {
    // Mixes every integer form: small, one, two and four bytes, negative.
    static constexpr int32_t kSamples[] = {7, -3, 200, -100, 40000, -40000, 5'000'000, -5'000'000};
    value = kSamples[seed % 8] + seed;
    ++seed;
}
inline void FillScalar(bool& value, int& seed) {
    value = true;
    ++seed;
}
inline void FillScalar(float& value, int& seed) {
    value = 0.25f * static_cast<float>(seed++) - 3.5f;
}
inline void FillScalar(std::string& value, int& seed) {
    value = "text-" + std::to_string(seed++);
}
inline void FillScalar(Bytes& value, int& seed) {
    value.assign(static_cast<size_t>(3 + seed % 300), static_cast<std::byte>(seed));
    ++seed;
}
inline void FillScalar(UtcTime& value, int& seed) {
    // 32-bit, 64-bit and 96-bit timestamp forms in turn.
    static constexpr int64_t kSeconds[] = {1'700'000'000, 1'700'000'123, 20'000'000'000, -5'000'000};
    const int form = seed % 4;
    value = *UtcTime::FromUnix(kSeconds[form] + seed, form == 0 ? 0u : 100u * static_cast<uint32_t>(seed));
    ++seed;
}

template <class T>
void FillAny(T& value, int& seed) {
    if constexpr (std::is_enum_v<T>) {
        value = static_cast<T>(seed++ % 9);
    } else if constexpr (requires { FillScalar(value, seed); }) {
        FillScalar(value, seed);
    } else {
        Fill(value, seed);
    }
}

template <class Record, class Value>
void FillMember(Record& record, const MemberField<Record, Value>& field, int& seed) {
    FillAny(record.*field.pointer, seed);
}
template <class Record, class Other>
void FillMember(Record&, const Other&, int&) {}

}  // namespace detail

template <class T>
void Fill(T& value, int& seed) {
    if constexpr (requires { T::Members(); }) {
        std::apply([&](const auto&... field) { (detail::FillMember(value, field, seed), ...); },
                   T::Members());
    } else if constexpr (std::is_same_v<T, ItemValueStateData>) {
        detail::FillScalar(value.ID, seed);
        detail::FillScalar(value.Cnt, seed);
    } else if constexpr (std::is_same_v<T, BuildingLookoutValueStateData>) {
    } else if constexpr (requires {
                             value.has_value();
                             value.emplace();
                         }) {
        value.emplace();
        detail::FillAny(*value, seed);
    } else if constexpr (requires { value.emplace_back(); }) {
        value.clear();
        for (int i = 0; i < 2; ++i) {
            detail::FillAny(value.emplace_back(), seed);
        }
    } else if constexpr (requires { value.Keys(); }) {
        value.Clear();
        for (int i = 0; i < 2; ++i) {
            detail::FillAny(value[std::to_string(seed * 10 + i)], seed);
        }
    } else {
        detail::FillAny(value, seed);
    }
}

// The entry under key; throws when the dictionary is nil or lacks the key.
template <class T>
T& EntryOf(NullableDictionary<T>& dictionary, const std::string& key) {
    T* entry = dictionary ? dictionary->Find(key) : nullptr;
    if (entry == nullptr)
        throw std::out_of_range("no entry " + key);
    return *entry;
}
template <class T>
const T& EntryOf(const NullableDictionary<T>& dictionary, const std::string& key) {
    const T* entry = dictionary ? dictionary->Find(key) : nullptr;
    if (entry == nullptr)
        throw std::out_of_range("no entry " + key);
    return *entry;
}

template <class T>
T Filled(int seed = 1) {
    T value{};
    Fill(value, seed);
    return value;
}

}  // namespace wire::test
