#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "engine/text/OrderedDictionary.h"
#include "net/wire/EarliestTime.h"
#include "net/wire/MemberDescriptor.h"
#include "net/wire/UtcTime.h"

namespace wire {

// The shapes that members of the server records take. An empty optional is "absent" (nil on the wire).
using Bytes = std::vector<std::byte>;
using NullableString = std::optional<std::string>;
using NullableBytes = std::optional<Bytes>;
// Keyed by the element's id as text; entries keep the order in which they were read or added, and are
// written in that order.
template <class T>
using Dictionary = engine::OrderedDictionary<std::string, T>;
template <class T>
using NullableList = std::optional<std::vector<T>>;
template <class T>
using NullableDictionary = std::optional<Dictionary<T>>;

inline NullableString EmptyText() {
    return std::string{};
}
template <class T>
NullableList<T> EmptyList() {
    return std::vector<T>{};
}
template <class T>
NullableDictionary<T> EmptyDictionary() {
    return Dictionary<T>{};
}

}  // namespace wire
