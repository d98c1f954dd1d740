/*
 * Checks the limits that JsonText puts on its input: how deeply containers may nest and how many
 * bytes a text may have. The two helpers build texts of an exact depth, which the tests place on
 * either side of MaxDepth or far beyond it. Both Parse and the typed Read are covered, including
 * the error text they give back.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/text/JsonText.h"

namespace engine {
namespace {

// `levels` arrays inside each other, as the value of member "a" of an object.
std::string NestedArrays(size_t levels) {
    // The surrounding object counts as a level, so the depth is levels + 1: NestedArrays(2) is
    // {"a": [[]]}, three deep.
    return "{\"a\": " + std::string(levels, '[') + std::string(levels, ']') + "}";
}

// Unlike NestedArrays, this adds no outer container, so the depth is exactly levels:
// NestedObjects(2) is {"a":{"a":1}}.
std::string NestedObjects(size_t levels) {
    std::string text;
    for (size_t i = 0; i < levels; ++i)
        text += "{\"a\":";
    text += "1";
    text += std::string(levels, '}');
    return text;
}

struct Record {
    int ID = 0;
    std::vector<int> Items;
    BRIM_JSON_FIELDS(Record, ID, Items)
};

TEST(JsonTextBoundsTest, NestingUpToTheLimitParsesAndDeeperIsRefused) {
    struct Case {
        std::string text;
        bool parses;
    };
    const Case cases[] = {
        {NestedArrays(JsonText::MaxDepth - 1), true},  // the object around them is one more level
        {NestedArrays(JsonText::MaxDepth), false},
        {NestedObjects(JsonText::MaxDepth), true},
        {NestedObjects(JsonText::MaxDepth + 1), false},
        {NestedArrays(90'000), false},
        {std::string(90'000, '{'), false},  // unbalanced, and deep long before its end
    };
    // A failure prints only the size, because the longest of these texts runs to about 180,000
    // bytes.
    for (const auto& c : cases) {
        std::string error;
        const auto json = JsonText::Parse(c.text, &error);
        EXPECT_EQ(json.has_value(), c.parses) << c.text.size() << " bytes";
        if (!c.parses)
            EXPECT_FALSE(error.empty());
    }
}

TEST(JsonTextBoundsTest, BracketsInsideStringsDoNotCount) {
    const std::string brackets(5'000, '[');
    // The value of "t" starts with an escaped quote and ends with an escaped backslash right
    // before its closing quote. A scan that took that last quote for an escaped one would run past
    // the string's end and lose track of what is inside it.
    const auto json = JsonText::Parse("{\"s\": \"" + brackets + "\", \"t\": \"\\\"" + brackets + "\\\\\"}");
    ASSERT_TRUE(json.has_value());
    EXPECT_EQ((*json)["s"].get<std::string>(), brackets);
    EXPECT_EQ((*json)["t"].get<std::string>(), "\"" + brackets + "\\");
    // A quote escaped inside a string does not end it: the brackets after it are still text.
    EXPECT_EQ(JsonText::NestingDepth(R"(["\"[[[[", [1]])"), 2u);
}

TEST(JsonTextBoundsTest, ADeepDocumentReadsAsInvalidWithTheRecordAtItsDefaults) {
    for (const std::string& text : {NestedArrays(90'000), NestedObjects(90'000)}) {
        const auto read = JsonText::Read<Record>(text);
        EXPECT_EQ(read.status, JsonReadStatus::Invalid);
        // Looks for a fragment of the message, so the rest of the wording may change without
        // breaking the test.
        EXPECT_NE(read.error.find("nested deeper"), std::string::npos) << read.error;
        EXPECT_EQ(read.value.ID, 0);
    }
    const auto read = JsonText::Read<Record>(R"({"ID": 3, "Items": [1, 2]})");
    ASSERT_TRUE(read.Ok());
    EXPECT_EQ(read.value.Items, (std::vector<int>{1, 2}));
}

TEST(JsonTextBoundsTest, TextLongerThanTheCapIsRefusedUnparsed) {
    // Two brackets and MaxTextBytes - 2 spaces make a text of exactly the cap, which must still
    // parse.
    std::string text = "[" + std::string(JsonText::MaxTextBytes - 2, ' ') + "]";
    EXPECT_TRUE(JsonText::Parse(text).has_value());
    // One more space between the brackets leaves the JSON valid, so length is the only reason left
    // for the refusal that follows.
    text.insert(1, " ");
    std::string error;
    EXPECT_FALSE(JsonText::Parse(text, &error).has_value());
    EXPECT_NE(error.find("longer than"), std::string::npos) << error;
}

}  // namespace
}  // namespace engine
