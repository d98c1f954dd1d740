/*
 * Converts C++ values to and from JSON by choosing a JsonCodec specialisation for each type at
 * compile time; containers and records call the codecs of their elements, so nested types need no
 * extra code. Each codec has a tree route (Write, Read) and a text route (Stream, Parse), which
 * are meant to agree. On a repeated key the text route gives up through JsonReader::Abandon and
 * leaves the document to the tree route. Problems go to a JsonReadContext, whose scopes are held
 * while a member or element is read, and reading carries on after a value that does not fit.
 */
#pragma once

#include <array>
#include <bitset>
#include <charconv>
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
#include "engine/text/JsonReader.h"
#include "engine/text/JsonWriter.h"
#include "engine/text/OrderedDictionary.h"

namespace engine {

using OrderedJson = nlohmann::ordered_json;

// How one C++ type is written to and read from JSON, in two equal forms: through a tree (Write gives
// an OrderedJson, Read takes one) and straight to and from text (Stream to a JsonWriter, Parse from a
// JsonReader). Read and Parse leave `value` as it was (its default) when the JSON does not fit, and
// report why to the context. Specialise for further types, with all four.
template <typename T, typename Enable = void>
struct JsonCodec;

namespace json_detail {

// Appends a member without the duplicate search of operator[]; callers know the name is new.
inline void AppendMember(OrderedJson& object, std::string name, OrderedJson value) {
    // get_ref reaches the underlying sequence of pairs, so appending a name that is already there
    // would make a second member and not replace the first.
    object.get_ref<OrderedJson::object_t&>().emplace_back(std::move(name), std::move(value));
}

// The word comes from nlohmann, which says "number" for whole and fractional values alike.
inline const char* KindName(const OrderedJson& json) {
    return json.type_name();
}

// Builds texts such as "expected array, found string". It never sees the target value, so a caller
// that only reports leaves that value unchanged.
inline void ReportType(JsonReadContext& context, const char* expected, const OrderedJson& json) {
    context.Report(std::string("expected ") + expected + ", found " + KindName(json));
}

// The streaming form: reports a value of another kind and skips it.
inline void ReportType(JsonReadContext& context, const char* expected, JsonReader& reader,
                       JsonReader::Kind kind) {
    context.Report(std::string("expected ") + expected + ", found " + JsonReader::KindName(kind));
    // The value has only been peeked at, so without this skip the next read would start at the
    // refused value.
    reader.Skip();
}

// Reads the next value with `fill` when it is of the wanted kind; null leaves the value as it is, and
// another kind is reported and skipped (as the tree readers do).
template <typename Fill>
void ParseKind(JsonReader& reader, JsonReadContext& context, JsonReader::Kind wanted, const char* expected,
               Fill fill) {
    // Peek only looks, so each branch below has to consume the value itself, through fill,
    // ReadNull or Skip.
    const JsonReader::Kind kind = reader.Peek();
    if (kind == wanted) {
        fill();
    } else if (kind == JsonReader::Kind::Null) {
        reader.ReadNull();
    } else if (kind != JsonReader::Kind::Fault) {
        // Reached only for a real value of another kind. A Fault matches no branch: nothing is
        // reported or read, and the target keeps its value.
        ReportType(context, expected, reader, kind);
    }
}

// Folds only the letters A to Z, by hand, so the result does not depend on the locale: "PosX"
// equals "posx". Other bytes, those of non-ASCII UTF-8 text included, have to be identical.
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

// Returns a pointer into `object`, valid while the tree stays unchanged, or nullptr when no member
// matches. Among several matches in one pass, the first in document order wins.
inline const OrderedJson* FindMember(const OrderedJson& object, std::string_view name,
                                     const JsonReadOptions& options) {
    for (auto it = object.begin(); it != object.end(); ++it) {
        if (it.key() == name) {
            return &it.value();
        }
    }
    // A second pass, made only after the exact one has failed. Looking for "Name" in an object
    // with "name" and then "Name" therefore finds the exact one, although the other comes first.
    if (options.caseInsensitiveMembers) {
        for (auto it = object.begin(); it != object.end(); ++it) {
            if (EqualsIgnoringCase(it.key(), name)) {
                return &it.value();
            }
        }
    }
    return nullptr;
}

// True when T has a static JsonWrittenFields(), the list of computed values that are written after
// the fields and never read back.
template <typename T>
concept HasWrittenFields = requires {
    T::JsonWrittenFields();
};

// Dictionary keys as member names: text as it is, numbers and enums as decimal text.
template <typename Key>
struct JsonKey;

// Text keys always convert. FromText and FromView return an optional all the same, so the
// dictionary functions can treat every key type alike.
template <>
struct JsonKey<std::string> {
    static std::string ToText(const std::string& key) { return key; }
    static std::optional<std::string> FromText(const std::string& text) { return text; }
    static std::optional<std::string> FromView(std::string_view text) { return std::string(text); }
    static void Stream(JsonWriter& writer, const std::string& key) { writer.Key(key); }
};

// The integer type behind a key: the key type itself, or the underlying type of an enum. This
// takes a specialisation because std::underlying_type_t cannot be named for a type that is no
// enum.
template <typename Key>
struct KeyNumber {
    using type = Key;
};

template <typename Key>
requires std::is_enum_v<Key>
struct KeyNumber<Key> {
    using type = std::underlying_type_t<Key>;
};

// Integer and enum keys. ToText and Stream write the same decimal digits, one for the tree and one
// for the writer. Reading gives nothing for a text that is no number or does not fit Number: "300"
// is no key for an 8-bit type, and "12x" is no key for any.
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
        // std::stoll throws when it finds no digits or when the number overflows; the catch turns
        // both into an empty result, so a bad key becomes a report and does not end the read.
        try {
            size_t used = 0;
            const long long value = std::stoll(text, &used);
            // `used` counts the characters std::stoll took. For "12x" it is 2 of 3, so the text is
            // refused and not read as 12.
            if (used != text.size() || value < static_cast<long long>(std::numeric_limits<Number>::min()) ||
                value > static_cast<long long>(std::numeric_limits<Number>::max())) {
                return std::nullopt;
            }
            return static_cast<Key>(static_cast<Number>(value));
        } catch (...) {
            return std::nullopt;
        }
    }
    // As FromText; plain decimal digits are read without a copy.
    static std::optional<Key> FromView(std::string_view text) {
        using Number = typename KeyNumber<Key>::type;
        const bool negative = !text.empty() && text.front() == '-';
        const std::string_view digits = negative ? text.substr(1) : text;
        // Up to 18 digits stay below 10^18, so the loop below cannot overflow a long long.
        // Everything else, such as "+5", a longer number or an empty text, is left to FromText,
        // which keeps both routes to the same answer.
        if (digits.empty() || digits.size() > 18 ||
            digits.find_first_not_of("0123456789") != std::string_view::npos) {
            return FromText(std::string(text));
        }
        long long value = 0;
        for (const char c : digits) {
            value = value * 10 + (c - '0');
        }
        // "-42" has been built as 42 and is negated here, before the range check, so an unsigned
        // Number refuses it.
        if (negative) {
            value = -value;
        }
        if (value < static_cast<long long>(std::numeric_limits<Number>::min()) ||
            value > static_cast<long long>(std::numeric_limits<Number>::max())) {
            return std::nullopt;
        }
        return static_cast<Key>(static_cast<Number>(value));
    }
    static void Stream(JsonWriter& writer, Key key) {
        // Room for any 64-bit number: the longest, such as -9223372036854775808, has 20
        // characters.
        char buffer[24];
        const auto end =
            std::to_chars(buffer, buffer + sizeof buffer, static_cast<typename KeyNumber<Key>::type>(key))
                .ptr;
        writer.Key(std::string_view(buffer, static_cast<size_t>(end - buffer)));
    }
};

// Members follow the iteration order of the map, and its distinct keys are what AppendMember
// relies on. The standard maps hold their keys as const, hence the remove_const before a JsonKey
// is chosen. JsonCodec<Value> is looked up only when the template is used, so values may be of
// types specialised further down.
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

// Gives the same members in the same order as WriteDictionary, without building a tree. The value
// has to follow its key directly, since that is what pairs the two in the output.
template <typename Map>
void StreamDictionary(JsonWriter& writer, const Map& map) {
    using Key = std::remove_const_t<typename Map::value_type::first_type>;
    using Value = typename Map::value_type::second_type;
    writer.BeginObject();
    for (const auto& [key, value] : map) {
        JsonKey<Key>::Stream(writer, key);
        JsonCodec<Value>::Stream(writer, value);
    }
    writer.EndObject();
}

// A key that comes twice gives the document to the tree reader, whose reports are the reference.
template <typename Map, typename TryInsert>
void ParseDictionary(JsonReader& reader, Map& map, JsonReadContext& context, TryInsert tryInsert) {
    using Key = std::remove_const_t<typename Map::value_type::first_type>;
    using Value = typename Map::value_type::second_type;
    ParseKind(reader, context, JsonReader::Kind::Object, "object", [&] {
        // Entries are collected in a fresh map, so the caller's map is replaced only after the
        // loop, and a repeated key leaves it as it was.
        Map result;
        reader.BeginObject();
        std::string_view name;
        std::string ownName;
        while (reader.NextMember(name)) {
            // A name for which InText is false is copied, so that it stays readable while the
            // value is parsed. The copy lives outside the loop so that its storage can be used
            // again for the next name.
            if (!reader.InText(name)) {
                ownName.assign(name);
                name = ownName;
            }
            // Opened before the key is converted, so that a bad key is reported under its own name
            // too.
            auto scope = context.Member(name);
            auto key = JsonKey<Key>::FromView(name);
            if (!key) {
                context.Report("key is not a valid number");
                // The value of a bad key is still unread and has to be passed over before
                // NextMember can look for a name. The entry is left out, and the others are still
                // read.
                reader.Skip();
                continue;
            }
            Value value{};
            JsonCodec<Value>::Parse(reader, value, context);
            // tryInsert returns false when the key is already present. Names may differ and still
            // clash: with integer keys, "1" and "01" both give 1 and count as a repeat.
            if (!tryInsert(result, std::move(*key), std::move(value))) {
                reader.Abandon();
                return;
            }
        }
        map = std::move(result);
    });
}

// The tree counterpart of ParseDictionary. Null leaves the map alone, while an empty object
// empties it. An entry with a bad key is reported and left out; an entry whose value does not fit
// keeps its key, with whatever the value's codec left in a default Value.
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
    // Replaces the whole map and merges nothing: entries it held before are gone unless the JSON
    // names them too.
    map = std::move(result);
}

}  // namespace json_detail

using JsonKind = JsonReader::Kind;

// Only true and false fit. The number 1 or the text "true" is reported, and the value stays as it
// was.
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
    static void Stream(JsonWriter& writer, bool value) { writer.Bool(value); }
    static void Parse(JsonReader& reader, bool& value, JsonReadContext& context) {
        json_detail::ParseKind(reader, context, JsonKind::Boolean, "boolean",
                               [&] { value = reader.ReadBool(); });
    }
};

// Covers the integer types except bool, which has its own codec. A number held as floating point
// is accepted when it is whole, so 3.0 is stored as 3, while 3.5 is reported and the old value
// stays.
template <typename T>
requires(std::is_integral_v<T> && !std::is_same_v<T, bool>) struct JsonCodec<T> {
    static OrderedJson Write(T value) { return value; }
    static void Read(const OrderedJson& json, T& value, JsonReadContext& context) {
        if (json.is_number_integer()) {
            // Each number is compared in the 64-bit type it is held in, so that nothing wraps
            // before the check. For an 8-bit unsigned T, 300 fails against 255 and -1 fails in
            // InRange.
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
            FromDouble(json.get<double>(), value, context);
        } else if (!json.is_null()) {
            json_detail::ReportType(context, "number", json);
        }
    }
    static void Stream(JsonWriter& writer, T value) {
        // The signedness of T picks the call, so an unsigned value above the largest int64_t is
        // never passed through a signed type.
        if constexpr (std::is_signed_v<T>) {
            writer.Integer(value);
        } else {
            writer.Unsigned(value);
        }
    }
    static void Parse(JsonReader& reader, T& value, JsonReadContext& context) {
        json_detail::ParseKind(reader, context, JsonKind::Number, "number", [&] {
            const JsonReader::Number number = reader.ReadNumber();
            // The form tells which part of `number` holds the value: whole, integer or real. Each
            // case applies the same check and the same report as its counterpart in Read.
            switch (number.form) {
                case JsonReader::Number::Form::Unsigned:
                    if (number.whole <= static_cast<uint64_t>(std::numeric_limits<T>::max())) {
                        value = static_cast<T>(number.whole);
                    } else {
                        context.Report("number out of range");
                    }
                    return;
                case JsonReader::Number::Form::Integer:
                    if (InRange(number.integer)) {
                        value = static_cast<T>(number.integer);
                    } else {
                        context.Report("number out of range");
                    }
                    return;
                case JsonReader::Number::Form::Float:
                    FromDouble(number.real, value, context);
                    return;
            }
        });
    }

private:
    // For a signed T both limits are widened to int64_t. For an unsigned T the test for negative
    // numbers has to come first, because the cast to uint64_t would turn -1 into the largest
    // number there is.
    static bool InRange(int64_t number) {
        if constexpr (std::is_signed_v<T>) {
            return number >= static_cast<int64_t>(std::numeric_limits<T>::min()) &&
                   number <= static_cast<int64_t>(std::numeric_limits<T>::max());
        } else {
            return number >= 0 && static_cast<uint64_t>(number) <= std::numeric_limits<T>::max();
        }
    }
    static void FromDouble(double number, T& value, JsonReadContext& context) {
        // A number is whole when floor leaves it unchanged. NaN is unequal even to itself, so it
        // fails this test and is reported.
        if (std::floor(number) == number && number >= static_cast<double>(std::numeric_limits<T>::min()) &&
            number <= static_cast<double>(std::numeric_limits<T>::max())) {
            value = static_cast<T>(number);
        } else {
            context.Report("expected a whole number");
        }
    }
};

// Whole numbers fit as well, so 2 is read as 2.0. Both reading routes take the number as a double
// and narrow it to T, and both writing routes pass through JsonNumber.
template <typename T>
requires std::is_floating_point_v<T>
struct JsonCodec<T> {
    static OrderedJson Write(T value) { return JsonNumber(value); }
    static void Read(const OrderedJson& json, T& value, JsonReadContext& context) {
        if (json.is_number()) {
            value = static_cast<T>(json.get<double>());
        } else if (!json.is_null()) {
            json_detail::ReportType(context, "number", json);
        }
    }
    static void Stream(JsonWriter& writer, T value) { writer.Double(JsonNumber(value)); }
    static void Parse(JsonReader& reader, T& value, JsonReadContext& context) {
        json_detail::ParseKind(reader, context, JsonKind::Number, "number",
                               [&] { value = static_cast<T>(reader.ReadNumber().AsDouble()); });
    }

private:
    // A float takes the detour through FloatText because plain widening would bring its rounding
    // error out as extra digits. A double already has the precision of the result and goes as it
    // is.
    static double JsonNumber(T value) {
        if constexpr (std::is_same_v<T, float>) {
            return FloatText::ToJsonNumber(value);
        } else {
            return static_cast<double>(value);
        }
    }
};

// Enums are written as numbers of their underlying type, so renaming an enumerator does not affect
// existing documents, but renumbering one changes what they mean. A number that fits the type is
// stored even when no enumerator has it.
template <typename T>
requires std::is_enum_v<T>
struct JsonCodec<T> {
    using Number = std::underlying_type_t<T>;
    static OrderedJson Write(T value) { return static_cast<Number>(value); }
    static void Read(const OrderedJson& json, T& value, JsonReadContext& context) {
        // Starts from the current value, so that null or a refused number makes the assignment
        // below put the same value back.
        Number number = static_cast<Number>(value);
        JsonCodec<Number>::Read(json, number, context);
        value = static_cast<T>(number);
    }
    static void Stream(JsonWriter& writer, T value) {
        JsonCodec<Number>::Stream(writer, static_cast<Number>(value));
    }
    static void Parse(JsonReader& reader, T& value, JsonReadContext& context) {
        Number number = static_cast<Number>(value);
        JsonCodec<Number>::Parse(reader, number, context);
        value = static_cast<T>(number);
    }
};

namespace json_detail {

// Texts read by a function of the text: null leaves the value, other kinds are reported.
template <typename Fill>
void ParseText(JsonReader& reader, JsonReadContext& context, const char* expected, Fill fill) {
    // `fill` gets the result of ReadString directly and has to copy what it wants to keep. It is
    // not called for null or for another kind.
    ParseKind(reader, context, JsonKind::String, expected, [&] { fill(reader.ReadString()); });
}

}  // namespace json_detail

// An empty text is a value and replaces the old one, while null leaves it. Numbers are not turned
// into text: 5 is reported as the wrong kind.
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
    static void Stream(JsonWriter& writer, const std::string& value) { writer.String(value); }
    static void Parse(JsonReader& reader, std::string& value, JsonReadContext& context) {
        json_detail::ParseText(reader, context, "string", [&](std::string_view text) { value.assign(text); });
    }
};

// Date-times are ISO text, and its ending carries the kind: "Z" is read as Utc, an offset as Local
// and no ending as Unspecified.
template <>
struct JsonCodec<DateTime> {
    static OrderedJson Write(const DateTime& value) { return value.ToIsoString(); }
    static void Read(const OrderedJson& json, DateTime& value, JsonReadContext& context) {
        if (json.is_string()) {
            Fill(json.get_ref<const std::string&>(), value, context);
        } else if (!json.is_null()) {
            json_detail::ReportType(context, "date-time string", json);
        }
    }
    static void Stream(JsonWriter& writer, const DateTime& value) { writer.String(value.ToIsoString()); }
    static void Parse(JsonReader& reader, DateTime& value, JsonReadContext& context) {
        json_detail::ParseText(reader, context, "date-time string",
                               [&](std::string_view text) { Fill(text, value, context); });
    }

private:
    // Both reading routes end here, so they accept the same texts and make the same report. The
    // value is assigned only after the whole text has been understood.
    static void Fill(std::string_view text, DateTime& value, JsonReadContext& context) {
        if (const auto parsed = DateTime::Parse(text)) {
            value = *parsed;
        } else {
            context.Report("not a date-time text");
        }
    }
};

// Byte arrays are base64 text.
template <>
struct JsonCodec<std::vector<uint8_t>> {
    static OrderedJson Write(const std::vector<uint8_t>& value) { return Base64::Encode(value); }
    static void Read(const OrderedJson& json, std::vector<uint8_t>& value, JsonReadContext& context) {
        // This full specialisation is preferred to the one for std::vector<T>, so bytes have to
        // come as text: an array such as [1, 2, 3] is reported and not read as three bytes.
        if (json.is_string()) {
            Fill(json.get_ref<const std::string&>(), value, context);
        } else if (!json.is_null()) {
            json_detail::ReportType(context, "base64 string", json);
        }
    }
    static void Stream(JsonWriter& writer, const std::vector<uint8_t>& value) {
        writer.String(Base64::Encode(value));
    }
    static void Parse(JsonReader& reader, std::vector<uint8_t>& value, JsonReadContext& context) {
        json_detail::ParseText(reader, context, "base64 string",
                               [&](std::string_view text) { Fill(text, value, context); });
    }

private:
    // Shared by Read and Parse. The text is decoded into a new vector first, so bad base64 leaves
    // the old bytes in place.
    static void Fill(std::string_view text, std::vector<uint8_t>& value, JsonReadContext& context) {
        if (auto bytes = Base64::Decode(text)) {
            value = std::move(*bytes);
        } else {
            context.Report("not base64 text");
        }
    }
};

// Lists of other element types are arrays in list order, with each element handled by its own
// codec. Null leaves the old list, while an empty array empties it.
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
            // A new default for each element, so nothing carries over from the one before. Read as
            // a list of int, [1, "x", 3] gives 1, 0, 3 and one report.
            T value{};
            JsonCodec<T>::Read(json[i], value, context);
            result.push_back(std::move(value));
        }
        values = std::move(result);
    }
    static void Stream(JsonWriter& writer, const std::vector<T>& values) {
        writer.BeginArray();
        for (const auto& value : values) {
            JsonCodec<T>::Stream(writer, value);
        }
        writer.EndArray();
    }
    static void Parse(JsonReader& reader, std::vector<T>& values, JsonReadContext& context) {
        json_detail::ParseKind(reader, context, JsonKind::Array, "array", [&] {
            // A document that stops half-way is read again by the tree reader, so the list is filled in
            // place.
            values.clear();
            reader.BeginArray();
            for (size_t i = 0; reader.NextElement(); ++i) {
                auto scope = context.Element(i);
                // The default element is added first and then filled through the reference, so a
                // refused element keeps its place just as in Read.
                JsonCodec<T>::Parse(reader, values.emplace_back(), context);
            }
        });
    }
};

// Nothing is null.
template <typename T>
struct JsonCodec<std::optional<T>> {
    // An empty optional becomes an explicit null, so a record still has the member and a list
    // still has the element.
    static OrderedJson Write(const std::optional<T>& value) {
        return value ? JsonCodec<T>::Write(*value) : OrderedJson(nullptr);
    }
    static void Read(const OrderedJson& json, std::optional<T>& value, JsonReadContext& context) {
        if (json.is_null()) {
            // Null is a value here, unlike in the other codecs: it clears what the optional held.
            value.reset();
            return;
        }
        // The inner codec starts from T{} and not from the old content. A refused value therefore
        // leaves the optional filled with a default: "x" read for an optional int gives 0 and a
        // report.
        T read{};
        JsonCodec<T>::Read(json, read, context);
        value = std::move(read);
    }
    static void Stream(JsonWriter& writer, const std::optional<T>& value) {
        if (value) {
            JsonCodec<T>::Stream(writer, *value);
        } else {
            writer.Null();
        }
    }
    static void Parse(JsonReader& reader, std::optional<T>& value, JsonReadContext& context) {
        // Looks at the kind itself, because ParseKind would leave the old value in place on null,
        // where an optional has to be emptied.
        switch (reader.Peek()) {
            case JsonKind::Null:
                reader.ReadNull();
                value.reset();
                return;
            case JsonKind::Fault:
                // Leaves the optional as it was. The default case would replace its content by
                // emplace before finding out that there is nothing to read.
                return;
            default:
                JsonCodec<T>::Parse(reader, value.emplace(), context);
                return;
        }
    }
};

// The tree route stores entries with Set and the text route with TryAdd, whose result tells
// ParseDictionary that a key has come twice.
template <typename Key, typename Value, typename Hash>
struct JsonCodec<OrderedDictionary<Key, Value, Hash>> {
    using Map = OrderedDictionary<Key, Value, Hash>;
    static OrderedJson Write(const Map& map) { return json_detail::WriteDictionary(map); }
    static void Read(const OrderedJson& json, Map& map, JsonReadContext& context) {
        json_detail::ReadDictionary(
            json, map, context, [](Map& m, const Key& key, Value&& value) { m.Set(key, std::move(value)); });
    }
    static void Stream(JsonWriter& writer, const Map& map) { json_detail::StreamDictionary(writer, map); }
    static void Parse(JsonReader& reader, Map& map, JsonReadContext& context) {
        json_detail::ParseDictionary(reader, map, context, [](Map& m, Key&& key, Value&& value) {
            return m.TryAdd(std::move(key), std::move(value));
        });
    }
};

// Members are written in the order of Compare and not in that of the document they came from. With
// std::less, the integer keys 10 and 2 come out as 2, 10, but the text keys "10" and "2" stay in
// that order.
template <typename Key, typename Value, typename Compare, typename Allocator>
struct JsonCodec<std::map<Key, Value, Compare, Allocator>> {
    using Map = std::map<Key, Value, Compare, Allocator>;
    static OrderedJson Write(const Map& map) { return json_detail::WriteDictionary(map); }
    static void Read(const OrderedJson& json, Map& map, JsonReadContext& context) {
        json_detail::ReadDictionary(json, map, context, [](Map& m, const Key& key, Value&& value) {
            // Of two names that give the same key, such as "1" and "01" for integers, the later
            // one replaces the value of the earlier.
            m.insert_or_assign(key, std::move(value));
        });
    }
    static void Stream(JsonWriter& writer, const Map& map) { json_detail::StreamDictionary(writer, map); }
    static void Parse(JsonReader& reader, Map& map, JsonReadContext& context) {
        json_detail::ParseDictionary(reader, map, context, [](Map& m, Key&& key, Value&& value) {
            // `second` is false when the key was already there; that is the signal on which
            // ParseDictionary abandons the text route.
            return m.try_emplace(std::move(key), std::move(value)).second;
        });
    }
};

// Members come out in the iteration order of the hash table, which the standard leaves
// unspecified, so two equal maps may be written as different texts. Code that compares or hashes
// the output needs an ordered map.
template <typename Key, typename Value, typename Hash, typename Equal, typename Allocator>
struct JsonCodec<std::unordered_map<Key, Value, Hash, Equal, Allocator>> {
    using Map = std::unordered_map<Key, Value, Hash, Equal, Allocator>;
    static OrderedJson Write(const Map& map) { return json_detail::WriteDictionary(map); }
    static void Read(const OrderedJson& json, Map& map, JsonReadContext& context) {
        json_detail::ReadDictionary(json, map, context, [](Map& m, const Key& key, Value&& value) {
            m.insert_or_assign(key, std::move(value));
        });
    }
    static void Stream(JsonWriter& writer, const Map& map) { json_detail::StreamDictionary(writer, map); }
    static void Parse(JsonReader& reader, Map& map, JsonReadContext& context) {
        json_detail::ParseDictionary(reader, map, context, [](Map& m, Key&& key, Value&& value) {
            return m.try_emplace(std::move(key), std::move(value)).second;
        });
    }
};

namespace json_detail {

// Taken from the return type alone, without running Fields(). It sizes the name array, the set of
// fields already met and the index sequences, which therefore always agree.
template <typename T>
inline constexpr size_t FieldCount = std::tuple_size_v<decltype(JsonRecordTraits<T>::Fields())>;

// The record's fields and their names, made once.
template <typename T>
const auto& FieldsOf() {
    // A function-local static is initialised once, at first use, even when several threads get
    // here together.
    static const auto fields = JsonRecordTraits<T>::Fields();
    return fields;
}

template <typename T>
const std::array<std::string_view, FieldCount<T>>& FieldNamesOf() {
    // The names are taken from the static tuple of FieldsOf and not from a temporary, so the views
    // have something lasting to refer to. Place i holds the name of tuple element i; ParseMembers
    // and ParseField rely on that match.
    static const auto names = std::apply(
        [](const auto&... field) { return std::array<std::string_view, FieldCount<T>>{field.name...}; },
        FieldsOf<T>());
    return names;
}

}  // namespace json_detail

// Plain records: members in declaration order, then the written-only ones. Reading matches
// members by name, ignores unknown ones and leaves missing ones at their defaults.
template <JsonRecord T>
struct JsonCodec<T> {
    static OrderedJson Write(const T& record) {
        OrderedJson object = OrderedJson::object();
        // A fold over the comma operator runs from left to right, and this is what keeps the
        // members in declaration order. AppendMember does not look for duplicates, so the names of
        // all fields, written-only ones included, have to differ.
        std::apply([&](const auto&... field) { (WriteField(object, record, field), ...); },
                   JsonRecordTraits<T>::Fields());
        // Drops the block for records without JsonWrittenFields, for which the call inside would
        // not compile.
        if constexpr (json_detail::HasWrittenFields<T>) {
            std::apply(
                [&](const auto&... field) {
                    (json_detail::AppendMember(object, field.name, Written(record, field)), ...);
                },
                T::JsonWrittenFields());
        }
        return object;
    }

    // Walks through the declared fields and looks each one up, not the other way round. Reports
    // therefore come in declaration order, and unknown members are passed over without one. Null
    // leaves the record untouched.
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

    static void Stream(JsonWriter& writer, const T& record) {
        writer.BeginObject();
        // The index sequence lets the fields and names made once be used for every record, where
        // Write calls Fields() anew each time.
        StreamFields(writer, record, std::make_index_sequence<Count>{});
        if constexpr (json_detail::HasWrittenFields<T>) {
            std::apply(
                [&](const auto&... field) {
                    ((writer.Key(field.name), StreamWritten(writer, record, field)), ...);
                },
                T::JsonWrittenFields());
        }
        writer.EndObject();
    }

    // Members are matched in document order, each looked for first where the last one left off.
    // Reports come out in declaration order, as the tree reader makes them; a member that comes
    // twice gives the document to the tree reader.
    static void Parse(JsonReader& reader, T& record, JsonReadContext& context) {
        json_detail::ParseKind(reader, context, JsonKind::Object, "object",
                               [&] { ParseMembers(reader, record, context); });
    }

private:
    static constexpr size_t Count = json_detail::FieldCount<T>;

    static void ParseMembers(JsonReader& reader, T& record, JsonReadContext& context) {
        const auto& names = json_detail::FieldNamesOf<T>();
        // Marks the fields already met. Unknown names are not tracked, so one that comes twice is
        // just skipped twice.
        std::bitset<Count> seen;
        // One entry for each field that caused reports: its index and the number of problems there
        // were before it. The second number marks where its reports begin.
        std::vector<std::pair<size_t, size_t>> runs;
        bool inOrder = true;
        size_t expected = 0;
        reader.BeginObject();
        std::string_view name;
        while (reader.NextMember(name)) {
            // Count stands for "not found". With the fields x, y, z and the members x, z: after x,
            // expected is 1; z is not names[1], so the loop searches and finds 2. Then expected
            // becomes 3, which is Count, and the first test keeps names[3] from being read.
            size_t index = expected < Count && names[expected] == name ? expected : Count;
            for (size_t i = 0; index == Count && i < Count; ++i) {
                if (names[i] == name) {
                    index = i;
                }
            }
            if (index == Count) {
                // The value of an unknown member still has to be consumed, or NextMember would not
                // stand at a name.
                reader.Skip();
                continue;
            }
            if (seen[index]) {
                // Stops in the middle of the object, with the fields read so far already stored in
                // the record.
                reader.Abandon();
                return;
            }
            seen[index] = true;
            expected = index + 1;
            // Comparing the count before and after the field shows whether it reported anything,
            // values nested inside it included.
            const size_t problems = context.ProblemCount();
            ParseField(reader, record, context, index, std::make_index_sequence<Count>{});
            if (context.ProblemCount() != problems) {
                // Stays true while the fields with problems come in rising order. If z and then x
                // are both bad, the runs are (2, 0) and (0, 1); 2 < 0 is false, so the reports
                // have to be put in order below.
                inOrder = inOrder && (runs.empty() || runs.back().first < index);
                runs.emplace_back(index, problems);
            }
        }
        // Only fields that made reports count here, so members in another order cost nothing more
        // as long as they all fit.
        if (!inOrder) {
            context.OrderProblems(runs);
        }
    }

    // Member is deduced from the field's member pointer and picks the codec, so the list of fields
    // names no types.
    template <typename Member>
    static void WriteField(OrderedJson& object, const T& record, const JsonField<T, Member>& field) {
        json_detail::AppendMember(object, field.name, JsonCodec<Member>::Write(record.*(field.member)));
    }

    template <typename Getter>
    static OrderedJson Written(const T& record, const JsonWrittenField<T, Getter>& field) {
        using Result = std::decay_t<decltype(field.getter(record))>;
        // The getter runs once, here; the decltype above only asks for its type. std::decay_t
        // strips const and reference, so a getter that returns const std::string& uses the codec
        // of std::string.
        return JsonCodec<Result>::Write(field.getter(record));
    }

    template <typename Member>
    static void ReadField(const OrderedJson& object, T& record, const JsonField<T, Member>& field,
                          JsonReadContext& context) {
        const OrderedJson* member = json_detail::FindMember(object, field.name, context.Options());
        // A missing member is no problem and is not reported: the field keeps the value it had
        // before the read.
        if (member == nullptr) {
            return;
        }
        auto scope = context.Member(field.name);
        JsonCodec<Member>::Read(*member, record.*(field.member), context);
    }

    // Index counts the fields at compile time, so names[Index] and std::get<Index> refer to the
    // same field in each step of the fold.
    template <size_t... Index>
    static void StreamFields(JsonWriter& writer, const T& record, std::index_sequence<Index...>) {
        const auto& fields = json_detail::FieldsOf<T>();
        const auto& names = json_detail::FieldNamesOf<T>();
        ((writer.Key(names[Index]), StreamMember(writer, record.*(std::get<Index>(fields).member))), ...);
    }

    // Lets the plain member type be deduced. Inside the fold, decltype of the field access would
    // be a reference type, which has no codec.
    template <typename Member>
    static void StreamMember(JsonWriter& writer, const Member& member) {
        JsonCodec<Member>::Stream(writer, member);
    }

    // The text counterpart of Written: the same type is chosen for the getter's result, and the
    // getter runs once.
    template <typename Getter>
    static void StreamWritten(JsonWriter& writer, const T& record, const JsonWrittenField<T, Getter>& field) {
        using Result = std::decay_t<decltype(field.getter(record))>;
        JsonCodec<Result>::Stream(writer, field.getter(record));
    }

    // Turns the run-time index into a compile-time one, which std::get needs because each field
    // may have a different type. The fold tries 0, 1, 2 and so on; the step that matches parses
    // its field and yields true, at which || stops, so no second field is touched.
    template <size_t... Index>
    static void ParseField(JsonReader& reader, T& record, JsonReadContext& context, size_t index,
                           std::index_sequence<Index...>) {
        const auto& fields = json_detail::FieldsOf<T>();
        const auto& names = json_detail::FieldNamesOf<T>();
        static_cast<void>(((index == Index ? (ParseMember(reader, record.*(std::get<Index>(fields).member),
                                                          names[Index], context),
                                              true)
                                           : false) ||
                           ...));
    }

    // The name passed in comes from the static name array and not from the reader, so the scope
    // does not depend on a view that the next read may change.
    template <typename Member>
    static void ParseMember(JsonReader& reader, Member& member, std::string_view name,
                            JsonReadContext& context) {
        auto scope = context.Member(name);
        JsonCodec<Member>::Parse(reader, member, context);
    }
};

// The names given here are the member names in documents, and their order is the order of output,
// as in {"x": 1, "y": 2}. Changing a name makes older documents lose that member on reading, since
// it then counts as unknown.
template <>
struct JsonRecordTraits<Vector2> {
    static auto Fields() {
        return std::make_tuple(MakeJsonField("x", &Vector2::x), MakeJsonField("y", &Vector2::y));
    }
};

// Each coordinate is read on its own, so {"y": 5} changes y and leaves x and z as they were.
template <>
struct JsonRecordTraits<Vector3> {
    static auto Fields() {
        return std::make_tuple(MakeJsonField("x", &Vector3::x), MakeJsonField("y", &Vector3::y),
                               MakeJsonField("z", &Vector3::z));
    }
};

// Colours handled by this codec are objects with four members, not hex text. Alpha is an ordinary
// field: without "a", the colour keeps the alpha it had before the read.
template <>
struct JsonRecordTraits<Color> {
    static auto Fields() {
        return std::make_tuple(MakeJsonField("r", &Color::r), MakeJsonField("g", &Color::g),
                               MakeJsonField("b", &Color::b), MakeJsonField("a", &Color::a));
    }
};

}  // namespace engine
