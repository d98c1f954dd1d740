#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <tuple>
#include <type_traits>
#include <vector>

#include <nlohmann/json.hpp>

#include "net/wire/ItemValueStateData.h"
#include "net/wire/MemberDescriptor.h"
#include "net/wire/UtcTime.h"
#include "net/wire/WireTypes.h"

// A wire record as a JSON tree, every member by name in declaration order: absent values are null,
// times are their ticks, byte arrays lists of numbers, enumerations their number.
namespace wirejson {

template <class T>
nlohmann::ordered_json ToJson(const T& value);

namespace detail {

template <class T>
struct IsOptional : std::false_type {};
template <class T>
struct IsOptional<std::optional<T>> : std::true_type {};
template <class T>
struct IsVector : std::false_type {};
template <class T>
struct IsVector<std::vector<T>> : std::true_type {};
template <class T>
struct IsDictionary : std::false_type {};
template <class T>
struct IsDictionary<wire::Dictionary<T>> : std::true_type {};

template <class Record, class Value>
void Member(nlohmann::ordered_json& object, const Record& record,
            const wire::MemberField<Record, Value>& field) {
    object[std::string(field.key.Name())] = ToJson(record.*(field.pointer));
}
template <class Record, class Enum>
void Member(nlohmann::ordered_json& object, const Record& record,
            const wire::EnumViewField<Record, Enum>& field) {
    object[std::string(field.key.Name())] = record.*(field.serial);
}
template <class Record>
void Member(nlohmann::ordered_json& object, const Record& record,
            const wire::WrittenOnlyField<Record>& field) {
    object[std::string(field.key.Name())] = field.compute(record);
}

}  // namespace detail

template <class T>
nlohmann::ordered_json ToJson(const T& value) {
    if constexpr (std::is_same_v<T, bool> || std::is_arithmetic_v<T> || std::is_same_v<T, std::string>) {
        return value;
    } else if constexpr (std::is_enum_v<T>) {
        return static_cast<int64_t>(value);
    } else if constexpr (std::is_same_v<T, wire::UtcTime>) {
        return value.Ticks();
    } else if constexpr (std::is_same_v<T, wire::Bytes>) {
        nlohmann::ordered_json list = nlohmann::ordered_json::array();
        for (std::byte b : value)
            list.push_back(static_cast<int>(b));
        return list;
    } else if constexpr (detail::IsOptional<T>::value) {
        return value ? ToJson(*value) : nlohmann::ordered_json(nullptr);
    } else if constexpr (detail::IsVector<T>::value) {
        nlohmann::ordered_json list = nlohmann::ordered_json::array();
        for (const auto& element : value)
            list.push_back(ToJson(element));
        return list;
    } else if constexpr (std::is_same_v<T, wire::ItemValueStateData>) {
        return nlohmann::ordered_json{{"ID", value.ID}, {"Cnt", value.Cnt}};
    } else if constexpr (detail::IsDictionary<T>::value) {
        nlohmann::ordered_json object = nlohmann::ordered_json::object();
        for (const auto& [key, element] : value)
            object[key] = ToJson(element);
        return object;
    } else if constexpr (!requires { T::Members(); }) {
        return nlohmann::ordered_json::object();  // a record with no members (the lookout's state)
    } else {
        nlohmann::ordered_json object = nlohmann::ordered_json::object();
        std::apply([&](const auto&... fields) { (detail::Member(object, value, fields), ...); },
                   T::Members());
        return object;
    }
}

// The record on one line, without indentation.
template <class T>
std::string ToText(const T& value) {
    return ToJson(value).dump(-1, ' ', false, nlohmann::ordered_json::error_handler_t::replace);
}

}  // namespace wirejson
