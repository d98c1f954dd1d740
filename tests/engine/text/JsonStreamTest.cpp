/*
 * Checks the streaming JSON reader and writer by sending the same data through the tree-based path
 * and demanding the same outcome. Stream replays a tree as writer calls, and the resulting bytes
 * are compared with those of JsonText::Dump. Tree goes the other way and builds a tree from reader
 * calls, so that ReadWhole can be compared with OrderedJson::parse. The record tests repeat both
 * comparisons one level up, with Shelf and its nested Stack as the sample types. Where two paths
 * are compared, the tree path supplies the expected result, so a new case needs only its input.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "engine/text/JsonReader.h"
#include "engine/text/JsonText.h"
#include "engine/text/JsonWriter.h"

namespace engine {
namespace {

// Writes a tree through the streaming writer, value by value.
void Stream(JsonWriter& writer, const OrderedJson& json) {
    switch (json.type()) {
        case OrderedJson::value_t::object:
            writer.BeginObject();
            for (auto it = json.begin(); it != json.end(); ++it) {
                // The name has to go out before its value: the recursive call below writes only
                // the value and knows nothing of the member it belongs to.
                writer.Key(it.key());
                Stream(writer, it.value());
            }
            writer.EndObject();
            return;
        case OrderedJson::value_t::array:
            writer.BeginArray();
            for (const auto& element : json)
                Stream(writer, element);
            writer.EndArray();
            return;
        case OrderedJson::value_t::string:
            writer.String(json.get_ref<const std::string&>());
            return;
        case OrderedJson::value_t::boolean:
            writer.Bool(json.get<bool>());
            return;
        case OrderedJson::value_t::number_integer:
            writer.Integer(json.get<int64_t>());
            return;
        case OrderedJson::value_t::number_unsigned:
            writer.Unsigned(json.get<uint64_t>());
            return;
        case OrderedJson::value_t::number_float:
            writer.Double(json.get<double>());
            return;
        // Takes null itself and also the kinds that have no case above, such as the library's
        // binary values.
        default:
            writer.Null();
            return;
    }
}

std::string Streamed(const OrderedJson& json, JsonStyle style) {
    JsonWriter writer(style);
    Stream(writer, json);
    return writer.Take();
}

// Reads a whole value through the streaming reader into a tree; nothing when the reader stops.
std::optional<OrderedJson> Tree(JsonReader& reader) {
    // Peek only selects the branch; the matching Read or Begin call then consumes the value.
    // Containers recurse, so a fault at any depth comes back as an empty optional through each
    // enclosing level.
    switch (reader.Peek()) {
        case JsonReader::Kind::Null:
            reader.ReadNull();
            return OrderedJson(nullptr);
        case JsonReader::Kind::Boolean:
            return OrderedJson(reader.ReadBool());
        case JsonReader::Kind::String:
            return OrderedJson(std::string(reader.ReadString()));
        case JsonReader::Kind::Number: {
            // The three forms keep the number's type: an Integer becomes a signed tree value, an
            // Unsigned an unsigned one and a Float a double. Identical later compares these types,
            // so folding them into one would make matching numbers differ.
            const JsonReader::Number number = reader.ReadNumber();
            switch (number.form) {
                case JsonReader::Number::Form::Integer:
                    return OrderedJson(number.integer);
                case JsonReader::Number::Form::Unsigned:
                    return OrderedJson(number.whole);
                case JsonReader::Number::Form::Float:
                    return OrderedJson(number.real);
            }
            return std::nullopt;
        }
        case JsonReader::Kind::Array: {
            OrderedJson array = OrderedJson::array();
            reader.BeginArray();
            while (reader.NextElement()) {
                auto element = Tree(reader);
                if (!element)
                    return std::nullopt;
                array.push_back(std::move(*element));
            }
            // NextElement returns false at the closing bracket and also when the reader has
            // faulted. Only Good() tells the two apart; without it, "[1,]" could pass as the array
            // [1].
            return reader.Good() ? std::optional<OrderedJson>(std::move(array)) : std::nullopt;
        }
        case JsonReader::Kind::Object: {
            OrderedJson object = OrderedJson::object();
            reader.BeginObject();
            std::string_view name;
            while (reader.NextMember(name)) {
                // The name is a view handed out by the reader, so it is copied before the
                // recursive call moves the reader on through the member's value.
                const std::string key(name);
                auto value = Tree(reader);
                if (!value)
                    return std::nullopt;
                // Assigning through the key lets a repeated member replace the earlier value
                // instead of adding a second entry, so {"a":1,"a":2} yields one member holding 2.
                object[key] = std::move(*value);
            }
            return reader.Good() ? std::optional<OrderedJson>(std::move(object)) : std::nullopt;
        }
        case JsonReader::Kind::Fault:
            break;
    }
    return std::nullopt;
}

std::optional<OrderedJson> ReadWhole(std::string_view text) {
    JsonReader reader(text, JsonText::MaxDepth);
    auto json = Tree(reader);
    // Finish has to run before Good() is asked, because a complete value may still be followed by
    // more text: in "{} {}" Tree succeeds on the first object and only the end check can refuse
    // the rest.
    reader.Finish();
    return reader.Good() ? json : std::nullopt;
}

// Same type of every value, same numbers to the bit, same keys in the same order.
bool Identical(const OrderedJson& a, const OrderedJson& b) {
    // The library's own == treats the integer 1 and the double 1.0 as equal, so the types are
    // compared first. The equal sizes also let the object loop below advance y without checking it
    // against b.end().
    if (a.type() != b.type() || a.size() != b.size())
        return false;
    if (a.is_object()) {
        for (auto x = a.begin(), y = b.begin(); x != a.end(); ++x, ++y) {
            if (x.key() != y.key() || !Identical(x.value(), y.value()))
                return false;
        }
        return true;
    }
    if (a.is_array()) {
        for (size_t i = 0; i < a.size(); ++i) {
            if (!Identical(a[i], b[i]))
                return false;
        }
        return true;
    }
    // Comparing bit patterns separates 0.0 from -0.0, which == would call equal, and finds a NaN
    // equal to another NaN with the same bits, which == never would.
    if (a.is_number_float())
        return std::bit_cast<uint64_t>(a.get<double>()) == std::bit_cast<uint64_t>(b.get<double>());
    return a == b;
}

TEST(JsonStreamTest, TheWriterGivesTheBytesOfTheTreesDump) {
    // Covers escapes, control characters, valid sequences of two, three and four bytes, and
    // several kinds of malformed UTF-8. The string with a NUL inside passes its length of 12,
    // since construction from a plain literal would stop after "nul ".
    const std::string strings[] = {
        "",
        "plain text",
        "quote \" backslash \\ slash / controls \b\f\n\r\t \x01\x1f\x7f",
        std::string("nul \0 inside", 12),
        "\xc3\xa9 \xe4\xb8\xad \xf0\x9f\x98\x80 \xef\xbf\xbd",
        "lone \x80 continuation",
        "overlong \xc0\xaf and surrogate \xed\xa0\x80 and beyond \xf4\x90\x80\x80",
        "cut at the end \xe4\xb8",
        "cut before ascii \xe4\xb8x and \xf0\x9f\x98",
        "\xff\xfe",
    };
    // Includes both zeros, the smallest subnormal, the largest finite value, and infinity and NaN,
    // which JSON has no number syntax for. The writer has to agree with Dump on those two as well.
    const double doubles[] = {0.0,
                              -0.0,
                              1.0,
                              0.1,
                              0.4000000059604645,
                              1e-7,
                              123456789012345680000.0,
                              1e21,
                              -2.5e-300,
                              5e-324,
                              std::numeric_limits<double>::max(),
                              std::numeric_limits<double>::infinity(),
                              std::numeric_limits<double>::quiet_NaN()};
    OrderedJson document = OrderedJson::object();
    OrderedJson texts = OrderedJson::array();
    for (const std::string& text : strings) {
        texts.push_back(text);
        // Each string also serves as a member name, so names go through the same escaping and
        // malformed-byte cases as values.
        document[text] = text;
    }
    document["texts"] = texts;
    OrderedJson numbers = OrderedJson::array();
    for (const double number : doubles)
        numbers.push_back(number);
    // The two extremes reach different writer calls: the signed minimum goes through Integer and
    // the unsigned maximum, which does not fit int64_t, through Unsigned.
    numbers.push_back(std::numeric_limits<int64_t>::min());
    numbers.push_back(std::numeric_limits<uint64_t>::max());
    numbers.push_back(-1);
    document["numbers"] = numbers;
    document["empty"] = {{"object", OrderedJson::object()}, {"array", OrderedJson::array()}};
    // The braces build {"a":{"b":[1,[2,[]],{"c":null}]},"d":true}: a list of pairs that each start
    // with a string becomes an object, and any other list an array.
    document["nested"] = {{"a", {{"b", {1, {2, OrderedJson::array()}, {{"c", nullptr}}}}}}, {"d", true}};

    for (const JsonStyle style : {JsonStyle::Indented, JsonStyle::Compact}) {
        EXPECT_EQ(Streamed(document, style), JsonText::Dump(document, style));
        // Written again on their own, because a string at the top level has no surrounding
        // container to supply indentation or separators.
        for (const auto& element : document["texts"])
            EXPECT_EQ(Streamed(element, style), JsonText::Dump(element, style));
        EXPECT_EQ(Streamed(OrderedJson::object(), style), "{}");
        EXPECT_EQ(Streamed(OrderedJson(7), style), "7");
    }
}

TEST(JsonStreamTest, TheReaderTakesWhatTheTreeParserTakesWithTheSameValues) {
    // The Accepted and Refused labels only guide the reader of the list; the parser decides below.
    // Boundary pairs matter here: 18446744073709551615 still fits uint64_t while
    // 18446744073709551616 does not, 1e-400 underflows while 1e400 overflows, and a byte order
    // mark counts only as the very first bytes, not after a space.
    const std::string texts[] = {
        // Accepted.
        R"({"a": 1, "b": [true, false, null], "c": {"d": "e"}})",
        "\xef\xbb\xbf{\"bom\": 1}",
        " \t\r\n[ 1 , 2 ] \n",
        R"(["\u00e9\ud83d\ude00", "\"\\\/\b\f\n\r\t", "\u0000"])",
        "[0, -0, 1, -1, 9223372036854775807, -9223372036854775808, 18446744073709551615]",
        "[18446744073709551616, -9223372036854775809, 1.0, 1e2, 1E+2, -1.5e-3, 0.1, 1e-400]",
        "[123456789012345678901234567890, 2.2250738585072011e-308, 4.9e-324]",
        "\"\xc3\xa9\xe4\xb8\xad\xf0\x9f\x98\x80\x7f\"",
        R"({"same": 1, "other": {"same": 2}})",
        "42",
        "\"top\"",
        "null",
        // Refused.
        "",
        "   ",
        "{",
        "[1,]",
        R"({"a": 1,})",
        R"({"a" 1})",
        R"({a: 1})",
        "[01]",
        "[1.]",
        "[.5]",
        "[1e]",
        "[+1]",
        "[-]",
        "[1e400]",
        "[-1e400]",
        "[nul]",
        "[True]",
        "\"\\x\"",
        "\"\\u12\"",
        "\"\\ud800\"",
        "\"\\udc00\"",
        "\"\\ud800\\u0041\"",
        "\"tab\tinside\"",
        "\"\x80\"",
        "\"\xc0\xaf\"",
        "\"\xed\xa0\x80\"",
        "\"\xf4\x90\x80\x80\"",
        "\"\xe4\xb8\"",
        "\"unterminated",
        "\xef\xbb{}",
        " \xef\xbb\xbf{}",
        "{} {}",
        "[1] x",
        "// comment\n1",
    };
    for (const std::string& text : texts) {
        SCOPED_TRACE(text);
        std::optional<OrderedJson> expected;
        // The parser throws on malformed text. The empty handler leaves expected without a value,
        // which is how a refusal is represented for the comparison.
        try {
            expected = OrderedJson::parse(text.begin(), text.end());
        } catch (const std::exception&) {
        }
        const std::optional<OrderedJson> read = ReadWhole(text);
        // Has to be an ASSERT: it leaves the test on a mismatch, so that expected is known to hold
        // a value when it is dereferenced below.
        ASSERT_EQ(read.has_value(), expected.has_value());
        if (read)
            EXPECT_TRUE(Identical(*read, *expected)) << read->dump() << " against " << expected->dump();
    }
}

TEST(JsonStreamTest, TheReaderStopsPastItsDepth) {
    const size_t depth = 4;
    EXPECT_TRUE(ReadWhole("[[[[]]]]").has_value());
    // Five arrays against a limit of 4, so the innermost bracket is one too many. The reader is
    // built here instead of through ReadWhole, so that the test can choose the limit and ask for
    // Faulted() afterwards.
    JsonReader reader("[[[[[]]]]]", depth);
    EXPECT_FALSE(Tree(reader).has_value());
    EXPECT_TRUE(reader.Faulted());
}

// The defaulted comparison covers each member, which lets whole read results be compared with a
// single EXPECT_EQ. A member added here must also be named in BRIM_JSON_FIELDS to take part in
// reading and writing.
struct Stack {
    int ID = 0;
    int Cnt = 0;
    std::string Name;
    bool operator==(const Stack&) const = default;
    BRIM_JSON_FIELDS(Stack, ID, Cnt, Name)
};

// Has one member of each shape the record code must handle: a list, a dictionary with integer keys
// in insertion order, a map sorted by string keys, an optional record and a plain number. Level
// starts at 1, so an untouched Level can be told from one that was read as 0.
struct Shelf {
    std::vector<Stack> Stacks;
    OrderedDictionary<int, Stack> ById;
    std::map<std::string, int> Counts;
    std::optional<Stack> Top;
    int Level = 1;
    bool operator==(const Shelf&) const = default;
    BRIM_JSON_FIELDS(Shelf, Stacks, ById, Counts, Top, Level)
};

// Reads the text both ways; the results must be the same in every part.
void ExpectSameReads(const std::string& text, JsonReadOptions options = {}) {
    SCOPED_TRACE(text);
    // Both calls get the same text and options. Status, value, problems and error are then checked
    // separately with EXPECT, so one failing run shows each part that differs.
    const auto tree = JsonText::ReadThroughTree<Shelf>(text, options);
    const auto read = JsonText::Read<Shelf>(text, options);
    EXPECT_EQ(read.status, tree.status);
    EXPECT_EQ(read.value, tree.value);
    EXPECT_EQ(read.problems, tree.problems);
    EXPECT_EQ(read.error, tree.error);
}

TEST(JsonStreamTest, RecordsReadAsThroughTheTreeWithTheSameReports) {
    // Level is given 1e10 and 4294967296, neither of which fits a 32-bit int. The dictionary keys
    // "1" and "01" are different JSON names for the same integer. The strings with a NUL pass
    // explicit lengths, 22 and 13, because a plain literal would be cut before the NUL and the
    // text after it would never reach the reader.
    const std::string texts[] = {
        R"({"Stacks": [{"ID": 1, "Cnt": 2, "Name": "a"}], "ById": {"5": {"ID": 5}}, "Level": 3})",
        // Members in another order, with reports in several of them: reported in declaration order.
        R"({"Level": "x", "Top": {"Cnt": [], "ID": "y"}, "Stacks": [{"Name": 1}, 7], "ById": {"z": {}}})",
        R"({"Counts": {"b": 1.5, "a": 2.0}, "Stacks": {"not": "a list"}, "Level": 1e10})",
        R"({"ById": {"1": {"ID": true}, "-2": null, "3": []}, "Level": 4294967296, "Unknown": [[{}]]})",
        R"({"Top": null, "Stacks": null, "ById": null, "Level": null})",
        // A member or a key twice: the later value, reports of the later one only.
        R"({"Level": 2, "Level": "x"})",
        R"({"Top": {"ID": "x"}, "Top": {"Cnt": 4}})",
        R"({"ById": {"1": {"ID": "x"}, "01": {"Cnt": 2}}})",
        R"({"ById": {"1": {"ID": "x"}, "1": {"Cnt": 2}}})",
        // The wrong shape at the top, no JSON at all.
        "[1, 2]",
        "\"text\"",
        "null",
        "",
        R"({"Level": 1)",
        R"({"Level": 01})",
        // nlohmann-json ends the text at a NUL byte.
        std::string("{\"Level\": 2}\0 anything", 22),
        std::string("{\"Level\": 2}\0", 13) + std::string(300, '['),
    };
    for (const std::string& text : texts)
        ExpectSameReads(text);
    // With case ignored, all three names match Level, so both paths must also agree on which of
    // the competing values is kept.
    ExpectSameReads(R"({"level": 5, "LEVEL": 6, "Level": 7})", {.caseInsensitiveMembers = true});
}

TEST(JsonStreamTest, RecordsWriteAsThroughTheTree) {
    Shelf shelf;
    // The second name is one valid three-byte character followed by a stray continuation byte, so
    // the record writer meets malformed UTF-8 too.
    shelf.Stacks = {{1, 2, "one \"quoted\""}, {3, 4, "\xe4\xb8\xad\x80"}};
    shelf.ById.Set(-5, {5, 6, ""});
    shelf.ById.Set(12, {});
    // std::map sorts its keys, so "a" is written before "b" whatever the order here, while ById
    // keeps -5 before 12 because they were set in that order.
    shelf.Counts = {{"b", 2}, {"a", 1}};
    shelf.Top = Stack{9, 9, "top"};
    // The default Shelf adds the empty cases: no stacks, empty dictionaries and an optional
    // without a value.
    for (const Shelf& value : {shelf, Shelf{}}) {
        for (const JsonStyle style : {JsonStyle::Indented, JsonStyle::Compact})
            EXPECT_EQ(JsonText::Write(value, style), JsonText::Dump(JsonText::ToJson(value), style));
    }
}

}  // namespace
}  // namespace engine
