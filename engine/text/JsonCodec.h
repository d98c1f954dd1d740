#pragma once

#include <cmath>
#include <cstdint>
#include <limits>
#include <map>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <unordered_map>
#include <vector>

#include "engine/base/Color.h"
#include "engine/base/Vector2.h"
#include "engine/base/Vector3.h"
#include "engine/text/Base64.h"
#include "engine/text/DateTime.h"
#include "engine/text/FloatText.h"
#include "engine/text/JsonField.h"
#include "engine/text/JsonReadContext.h"
#include "engine/text/OrderedDictionary.h"

namespace engine {

using OrderedJson = nlohmann::ordered_json;

// How one C++ type is written to and read from JSON. Read leaves `value` as it was (its default)
// when the JSON does not fit, and reports why to the context. Specialise for further types.
template <typename T, typename Enable = void>
struct JsonCodec;

namespace json_detail {

// Appends a member without the duplicate search of operator[]; callers know the name is new.
inline void AppendMember(OrderedJson& object, std::string name, OrderedJson value) {
    object.get_ref<OrderedJson::object_t&>().emplace_back(std::move(name), std::move(value));
}

inline const char* KindName(const OrderedJson& json) {
    return json.type_name();
}

inline void ReportType(JsonReadContext& context, const char* expected, const OrderedJson& json) {
    context.Report(std::string("expected ") + expected + ", found " + KindName(json));
}

inline bool EqualsIgnoringCase(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) {
        return false;
    }
    for (size_t i = 0; i < a.size(); ++i) {
        char x = a[i];
        char y = b[i];
        if (x >= 'A' && x <= 'Z')
            x = static_cast<char>(x - 'A' + 'a');
        if (y >= 'A' && y <= 'Z')
            y = static_cast<char>(y - 'A' + 'a');
        if (x != y) {
            return false;
        }
    }
    return true;
}

inline const OrderedJson* FindMember(const OrderedJson& object, std::string_view name,
                                     const JsonReadOptions& options) {
    for (auto it = object.begin(); it != object.end(); ++it) {
        if (it.key() == name) {
            return &it.value();
        }
    }
    if (options.caseInsensitiveMembers) {
        for (auto it = object.begin(); it != object.end(); ++it) {
            if (EqualsIgnoringCase(it.key(), name)) {
                return &it.value();
            }
        }
    }
    return nullptr;
}

template <typename T>
concept HasWrittenFields = requires {
    T::JsonWrittenFields();
};

// Dictionary keys as member names: text as it is, numbers and enums as decimal text.
template <typename Key>
struct JsonKey;

template <>
struct JsonKey<std::string> {
    static std::string ToText(const std::string& key) { return key; }
    static std::optional<std::string> FromText(const std::string& text) { return text; }
};

template <typename Key>
struct KeyNumber {
    using type = Key;
};

template <typename Key>
requires std::is_enum_v<Key>
struct KeyNumber<Key> {
    using type = std::underlying_type_t<Key>;
};

template <typename Key>
requires(std::is_integral_v<Key> || std::is_enum_v<Key>) struct JsonKey<Key> {
    static std::string ToText(Key key) {
        if constexpr (std::is_enum_v<Key>) {
            return std::to_string(static_cast<std::underlying_type_t<Key>>(key));
        } else {
            return std::to_string(key);
        }
    }
    static std::optional<Key> FromText(const std::string& text) {
        using Number = typename KeyNumber<Key>::type;
        if (text.empty()) {
            return std::nullopt;
        }
        try {
            size_t used = 0;
            const long long value = std::stoll(text, &used);
            if (used != text.size() || value < static_cast<long long>(std::numeric_limits<Number>::min()) ||
                value > static_cast<long long>(std::numeric_limits<Number>::max())) {
                return std::nullopt;
            }
            return static_cast<Key>(static_cast<Number>(value));
        } catch (...) {
            return std::nullopt;
        }
    }
};

template <typename Map>
OrderedJson WriteDictionary(const Map& map) {
    using Key = std::remove_const_t<typename Map::value_type::first_type>;
    using Value = typename Map::value_type::second_type;
    OrderedJson object = OrderedJson::object();
    for (const auto& [key, value] : map) {
        AppendMember(object, JsonKey<Key>::ToText(key), JsonCodec<Value>::Write(value));
    }
    return object;
}

template <typename Map, typename Insert>
void ReadDictionary(const OrderedJson& json, Map& map, JsonReadContext& context, Insert insert) {
    using Key = std::remove_const_t<typename Map::value_type::first_type>;
    using Value = typename Map::value_type::second_type;
    if (json.is_null()) {
        return;
    }
    if (!json.is_object()) {
        ReportType(context, "object", json);
        return;
    }
    Map result;
    for (auto it = json.begin(); it != json.end(); ++it) {
        auto scope = context.Member(it.key());
        const auto key = JsonKey<Key>::FromText(it.key());
        if (!key) {
            context.Report("key is not a valid number");
            continue;
        }
        Value value{};
        JsonCodec<Value>::Read(it.value(), value, context);
        insert(result, *key, std::move(value));
    }
    map = std::move(result);
}

}  // namespace json_detail

template <>
struct JsonCodec<bool> {
    static OrderedJson Write(bool value) { return value; }
    static void Read(const OrderedJson& json, bool& value, JsonReadContext& context) {
        if (json.is_boolean()) {
            value = json.get<bool>();
        } else if (!json.is_null()) {
            json_detail::ReportType(context, "boolean", json);
        }
    }
};

template <typename T>
requires(std::is_integral_v<T> && !std::is_same_v<T, bool>) struct JsonCodec<T> {
    static OrderedJson Write(T value) { return value; }
    static void Read(const OrderedJson& json, T& value, JsonReadContext& context) {
        if (json.is_number_integer()) {
            const bool fits =
                json.is_number_unsigned()
                    ? json.get<uint64_t>() <= static_cast<uint64_t>(std::numeric_limits<T>::max())
                    : InRange(json.get<int64_t>());
            if (fits) {
                value = json.is_number_unsigned() ? static_cast<T>(json.get<uint64_t>())
                                                  : static_cast<T>(json.get<int64_t>());
            } else {
                context.Report("number out of range");
            }
        } else if (json.is_number_float()) {
            const double number = json.get<double>();
            if (std::floor(number) == number &&
                number >= static_cast<double>(std::numeric_limits<T>::min()) &&
                number <= static_cast<double>(std::numeric_limits<T>::max())) {
                value = static_cast<T>(number);
            } else {
                context.Report("expected a whole number");
            }
        } else if (!json.is_null()) {
            json_detail::ReportType(context, "number", json);
        }
    }

private:
    static bool InRange(int64_t number) {
        if constexpr (std::is_signed_v<T>) {
            return number >= static_cast<int64_t>(std::numeric_limits<T>::min()) &&
                   number <= static_cast<int64_t>(std::numeric_limits<T>::max());
        } else {
            return number >= 0 && static_cast<uint64_t>(number) <= std::numeric_limits<T>::max();
        }
    }
};

template <typename T>
requires std::is_floating_point_v<T>
struct JsonCodec<T> {
    static OrderedJson Write(T value) {
        if constexpr (std::is_same_v<T, float>) {
            return FloatText::ToJsonNumber(value);
        } else {
            return static_cast<double>(value);
        }
    }
    static void Read(const OrderedJson& json, T& value, JsonReadContext& context) {
        if (json.is_number()) {
            value = static_cast<T>(json.get<double>());
        } else if (!json.is_null()) {
            json_detail::ReportType(context, "number", json);
        }
    }
};

template <typename T>
requires std::is_enum_v<T>
struct JsonCodec<T> {
    using Number = std::underlying_type_t<T>;
    static OrderedJson Write(T value) { return static_cast<Number>(value); }
    static void Read(const OrderedJson& json, T& value, JsonReadContext& context) {
        Number number = static_cast<Number>(value);
        JsonCodec<Number>::Read(json, number, context);
        value = static_cast<T>(number);
    }
};

template <>
struct JsonCodec<std::string> {
    static OrderedJson Write(const std::string& value) { return value; }
    static void Read(const OrderedJson& json, std::string& value, JsonReadContext& context) {
        if (json.is_string()) {
            value = json.get<std::string>();
        } else if (!json.is_null()) {
            json_detail::ReportType(context, "string", json);
        }
    }
};

template <>
struct JsonCodec<DateTime> {
    static OrderedJson Write(const DateTime& value) { return value.ToIsoString(); }
    static void Read(const OrderedJson& json, DateTime& value, JsonReadContext& context) {
        if (json.is_string()) {
            if (const auto parsed = DateTime::Parse(json.get_ref<const std::string&>())) {
                value = *parsed;
            } else {
                context.Report("not a date-time text");
            }
        } else if (!json.is_null()) {
            json_detail::ReportType(context, "date-time string", json);
        }
    }
};

// Byte arrays are base64 text.
template <>
struct JsonCodec<std::vector<uint8_t>> {
    static OrderedJson Write(const std::vector<uint8_t>& value) { return Base64::Encode(value); }
    static void Read(const OrderedJson& json, std::vector<uint8_t>& value, JsonReadContext& context) {
        if (json.is_string()) {
            if (auto bytes = Base64::Decode(json.get_ref<const std::string&>())) {
                value = std::move(*bytes);
            } else {
                context.Report("not base64 text");
            }
        } else if (!json.is_null()) {
            json_detail::ReportType(context, "base64 string", json);
        }
    }
};

template <typename T>
struct JsonCodec<std::vector<T>> {
    static OrderedJson Write(const std::vector<T>& values) {
        OrderedJson array = OrderedJson::array();
        for (const auto& value : values) {
            array.push_back(JsonCodec<T>::Write(value));
        }
        return array;
    }
    // An element that does not fit stays at its default, so the list keeps its length.
    static void Read(const OrderedJson& json, std::vector<T>& values, JsonReadContext& context) {
        if (json.is_null()) {
            return;
        }
        if (!json.is_array()) {
            json_detail::ReportType(context, "array", json);
            return;
        }
        std::vector<T> result;
        result.reserve(json.size());
        for (size_t i = 0; i < json.size(); ++i) {
            auto scope = context.Element(i);
            T value{};
            JsonCodec<T>::Read(json[i], value, context);
            result.push_back(std::move(value));
        }
        values = std::move(result);
    }
};

// Nothing is null.
template <typename T>
struct JsonCodec<std::optional<T>> {
    static OrderedJson Write(const std::optional<T>& value) {
        return value ? JsonCodec<T>::Write(*value) : OrderedJson(nullptr);
    }
    static void Read(const OrderedJson& json, std::optional<T>& value, JsonReadContext& context) {
        if (json.is_null()) {
            value.reset();
            return;
        }
        T read{};
        JsonCodec<T>::Read(json, read, context);
        value = std::move(read);
    }
};

template <typename Key, typename Value, typename Hash>
struct JsonCodec<OrderedDictionary<Key, Value, Hash>> {
    using Map = OrderedDictionary<Key, Value, Hash>;
    static OrderedJson Write(const Map& map) { return json_detail::WriteDictionary(map); }
    static void Read(const OrderedJson& json, Map& map, JsonReadContext& context) {
        json_detail::ReadDictionary(
            json, map, context, [](Map& m, const Key& key, Value&& value) { m.Set(key, std::move(value)); });
    }
};

template <typename Key, typename Value, typename Compare, typename Allocator>
struct JsonCodec<std::map<Key, Value, Compare, Allocator>> {
    using Map = std::map<Key, Value, Compare, Allocator>;
    static OrderedJson Write(const Map& map) { return json_detail::WriteDictionary(map); }
    static void Read(const OrderedJson& json, Map& map, JsonReadContext& context) {
        json_detail::ReadDictionary(json, map, context, [](Map& m, const Key& key, Value&& value) {
            m.insert_or_assign(key, std::move(value));
        });
    }
};

template <typename Key, typename Value, typename Hash, typename Equal, typename Allocator>
struct JsonCodec<std::unordered_map<Key, Value, Hash, Equal, Allocator>> {
    using Map = std::unordered_map<Key, Value, Hash, Equal, Allocator>;
    static OrderedJson Write(const Map& map) { return json_detail::WriteDictionary(map); }
    static void Read(const OrderedJson& json, Map& map, JsonReadContext& context) {
        json_detail::ReadDictionary(json, map, context, [](Map& m, const Key& key, Value&& value) {
            m.insert_or_assign(key, std::move(value));
        });
    }
};

// Plain records: members in declaration order, then the written-only ones. Reading matches
// members by name, ignores unknown ones and leaves missing ones at their defaults.
template <JsonRecord T>
struct JsonCodec<T> {
    static OrderedJson Write(const T& record) {
        OrderedJson object = OrderedJson::object();
        std::apply([&](const auto&... field) { (WriteField(object, record, field), ...); },
                   JsonRecordTraits<T>::Fields());
        if constexpr (json_detail::HasWrittenFields<T>) {
            std::apply(
                [&](const auto&... field) {
                    (json_detail::AppendMember(object, field.name, Written(record, field)), ...);
                },
                T::JsonWrittenFields());
        }
        return object;
    }

    static void Read(const OrderedJson& json, T& record, JsonReadContext& context) {
        if (json.is_null()) {
            return;
        }
        if (!json.is_object()) {
            json_detail::ReportType(context, "object", json);
            return;
        }
        std::apply([&](const auto&... field) { (ReadField(json, record, field, context), ...); },
                   JsonRecordTraits<T>::Fields());
    }

private:
    template <typename Member>
    static void WriteField(OrderedJson& object, const T& record, const JsonField<T, Member>& field) {
        json_detail::AppendMember(object, field.name, JsonCodec<Member>::Write(record.*(field.member)));
    }

    template <typename Getter>
    static OrderedJson Written(const T& record, const JsonWrittenField<T, Getter>& field) {
        using Result = std::decay_t<decltype(field.getter(record))>;
        return JsonCodec<Result>::Write(field.getter(record));
    }

    template <typename Member>
    static void ReadField(const OrderedJson& object, T& record, const JsonField<T, Member>& field,
                          JsonReadContext& context) {
        const OrderedJson* member = json_detail::FindMember(object, field.name, context.Options());
        if (member == nullptr) {
            return;
        }
        auto scope = context.Member(field.name);
        JsonCodec<Member>::Read(*member, record.*(field.member), context);
    }
};

template <>
struct JsonRecordTraits<Vector2> {
    static auto Fields() {
        return std::make_tuple(MakeJsonField("x", &Vector2::x), MakeJsonField("y", &Vector2::y));
    }
};

template <>
struct JsonRecordTraits<Vector3> {
    static auto Fields() {
        return std::make_tuple(MakeJsonField("x", &Vector3::x), MakeJsonField("y", &Vector3::y),
                               MakeJsonField("z", &Vector3::z));
    }
};

template <>
struct JsonRecordTraits<Color> {
    static auto Fields() {
        return std::make_tuple(MakeJsonField("r", &Color::r), MakeJsonField("g", &Color::g),
                               MakeJsonField("b", &Color::b), MakeJsonField("a", &Color::a));
    }
};

}  // namespace engine
