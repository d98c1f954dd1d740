/*
 * Checks how records are written to JSON and read back through their declared field lists. Small
 * record types nest inside one another so that a single sample document covers numbers, enums,
 * dates, dictionaries, lists, optionals and bytes. Reading has two levels of failure: a member
 * that does not fit keeps its default and adds an entry to the problems, while text that is not a
 * usable document sets the status instead. The remaining tests pin member order, case matching and
 * the handling of invalid UTF-8.
 */
#include <gtest/gtest.h>

#include <map>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/text/JsonText.h"

namespace engine {
namespace {

enum class eStage { None = 0, Idle = 1, Working = 2 };

struct ItemStack {
    int ID = 0;
    int Cnt = 0;
    bool operator==(const ItemStack&) const = default;
    BRIM_JSON_FIELDS(ItemStack, ID, Cnt)
};

struct Mission {
    std::string ID;
    int CostSta = 10;
    int State = 1;
    std::vector<ItemStack> Reward;
    std::optional<ItemStack> Bonus;
    bool operator==(const Mission&) const = default;

    BRIM_JSON_FIELDS(Mission, ID, CostSta, State, Reward, Bonus)
    static auto JsonWrittenFields() {
        return std::make_tuple(
            MakeJsonWrittenField<Mission>("IsWorking", [](const Mission& m) { return m.State == 2; }));
    }
};

struct Island {
    int ID = 0;
    float Volume = 0.4f;
    eStage Stage = eStage::Idle;
    // Starts as UTC while EndTime has no kind, so the sample shows both spellings, with and
    // without the trailing Z.
    DateTime StartTime = DateTime::MinValue().WithKind(DateTimeKind::Utc);
    DateTime EndTime;
    OrderedDictionary<int, ItemStack> Items;
    OrderedDictionary<std::string, Mission> Missions;
    std::vector<uint8_t> Payload;
    // Compares member by member, but DateTime equality ignores the kind, so tests that need the
    // kind check it separately.
    bool operator==(const Island&) const = default;
    BRIM_JSON_FIELDS(Island, ID, Volume, Stage, StartTime, EndTime, Items, Missions, Payload)
};

Island SampleIsland() {
    Island island;
    island.ID = 7;
    island.Volume = 1.0f;
    island.Stage = eStage::Working;
    // Key 10 goes in before key 3, so output sorted by key would differ from the expected text.
    island.Items[10] = {10, 5};
    island.Items[3] = {3, 1};
    Mission mission;
    mission.ID = "Mission_0_1_AreaExplore";
    mission.State = 2;
    mission.Reward = {{100000, 50}};
    island.Missions[mission.ID] = mission;
    island.Payload = {1, 2, 3};
    return island;
}

// The expected text also fixes several conversions: the enum is written as its number, integer
// keys become strings, an empty optional becomes null, and the bytes 1, 2, 3 become the Base64
// text AQID.
TEST(JsonRecordTest, WritesMembersInDeclarationOrderIndentedByTwoSpaces) {
    const std::string expected = R"({
  "ID": 7,
  "Volume": 1.0,
  "Stage": 2,
  "StartTime": "0001-01-01T00:00:00Z",
  "EndTime": "0001-01-01T00:00:00",
  "Items": {
    "10": {
      "ID": 10,
      "Cnt": 5
    },
    "3": {
      "ID": 3,
      "Cnt": 1
    }
  },
  "Missions": {
    "Mission_0_1_AreaExplore": {
      "ID": "Mission_0_1_AreaExplore",
      "CostSta": 10,
      "State": 2,
      "Reward": [
        {
          "ID": 100000,
          "Cnt": 50
        }
      ],
      "Bonus": null,
      "IsWorking": true
    }
  },
  "Payload": "AQID"
})";
    EXPECT_EQ(JsonText::Write(SampleIsland()), expected);
}

TEST(JsonRecordTest, WrittenDocumentReadsBackEqualWithKinds) {
    const Island island = SampleIsland();
    const auto read = JsonText::Read<Island>(JsonText::Write(island));
    ASSERT_TRUE(read.Ok()) << read.error;
    EXPECT_TRUE(read.problems.empty());
    EXPECT_EQ(read.value, island);
    // The equality above would pass with the wrong kinds, so they are checked on their own.
    EXPECT_EQ(read.value.StartTime.Kind(), DateTimeKind::Utc);
    EXPECT_EQ(read.value.EndTime.Kind(), DateTimeKind::Unspecified);
    EXPECT_EQ(read.value.Items.Keys(), (std::vector<int>{10, 3}));
}

TEST(JsonRecordTest, MissingMembersKeepDefaultsAndUnknownOnesAreIgnored) {
    const auto read = JsonText::Read<Mission>(R"({"Extra": [1, 2], "ID": "m", "Later": {"x": 1}})");
    ASSERT_TRUE(read.Ok());
    EXPECT_TRUE(read.problems.empty());
    EXPECT_EQ(read.value.ID, "m");
    EXPECT_EQ(read.value.CostSta, 10);
    EXPECT_EQ(read.value.State, 1);
    EXPECT_FALSE(read.value.Bonus.has_value());
}

TEST(JsonRecordTest, WrittenOnlyMembersAreNotReadBack) {
    const auto read = JsonText::Read<Mission>(R"({"State": 1, "IsWorking": true})");
    ASSERT_TRUE(read.Ok());
    // The document claimed true, but the value is computed again from State, which is 1, and so
    // comes out false.
    EXPECT_EQ(JsonText::ToJson(read.value)["IsWorking"], false);
}

// Each document holds a good ID of 5 and one member that does not fit. The path names that member
// and ends in a colon, after which the message follows.
struct WrongTypeCase {
    const char* document;
    const char* problemPath;
};

class JsonWrongTypeTest : public ::testing::TestWithParam<WrongTypeCase> {};

TEST_P(JsonWrongTypeTest, MismatchKeepsTheDefaultAndIsReported) {
    const auto read = JsonText::Read<Island>(GetParam().document);
    ASSERT_TRUE(read.Ok()) << read.error;
    ASSERT_EQ(read.problems.size(), 1u);
    EXPECT_TRUE(read.problems[0].starts_with(GetParam().problemPath)) << read.problems[0];
    const Island defaults;
    EXPECT_EQ(read.value.ID, 5);  // the member that fits is still read
    EXPECT_EQ(read.value.Volume, defaults.Volume);
    EXPECT_EQ(read.value.Stage, defaults.Stage);
    // IsIdentical also compares the kind, which plain equality would let through.
    EXPECT_TRUE(read.value.StartTime.IsIdentical(defaults.StartTime));
}

// In the paths, dictionary keys follow a point and list positions stand in brackets. The cases
// include a key that is not an integer (x) and a fractional number for an integer member (2.5).
INSTANTIATE_TEST_SUITE_P(
    Documents, JsonWrongTypeTest,
    ::testing::Values(WrongTypeCase{R"({"ID": 5, "Volume": "loud"})", "Volume:"},
                      WrongTypeCase{R"({"ID": 5, "Stage": "Idle"})", "Stage:"},
                      WrongTypeCase{R"({"ID": 5, "StartTime": "not a time"})", "StartTime:"},
                      WrongTypeCase{R"({"ID": 5, "Items": [1]})", "Items:"},
                      WrongTypeCase{R"({"ID": 5, "Items": {"x": {"ID": 1}}})", "Items.x:"},
                      WrongTypeCase{R"({"ID": 5, "Items": {"1": {"Cnt": 2.5}}})", "Items.1.Cnt:"},
                      WrongTypeCase{R"({"ID": 5, "Missions": {"a": {"Reward": [{"ID": true}]}}})",
                                    "Missions.a.Reward[0].ID:"},
                      WrongTypeCase{R"({"ID": 5, "Payload": "@@@@"})", "Payload:"}));

TEST(JsonRecordTest, IntegerOutOfRangeIsReportedNotWrapped) {
    // 4294967297 is 2 to the 32nd plus 1 and would become 1 if cut to 32 bits; instead ID keeps
    // its default 0. The 2.0 is accepted for an integer because it has no fraction.
    const auto read = JsonText::Read<ItemStack>(R"({"ID": 4294967297, "Cnt": 2.0})");
    ASSERT_TRUE(read.Ok());
    EXPECT_EQ(read.value.ID, 0);
    EXPECT_EQ(read.value.Cnt, 2);
    EXPECT_EQ(read.problems.size(), 1u);
}

TEST(JsonRecordTest, BlankNullBrokenAndWrongShapedTextsAreDistinguished) {
    // Nothing, white space and a bare null all count as Empty, which lets a caller tell absent
    // data from broken data.
    EXPECT_EQ(JsonText::Read<Island>("").status, JsonReadStatus::Empty);
    EXPECT_EQ(JsonText::Read<Island>("  \n\t").status, JsonReadStatus::Empty);
    EXPECT_EQ(JsonText::Read<Island>(" null ").status, JsonReadStatus::Empty);
    // Cut-off text, valid JSON that is not an object, and text after the object are all Invalid,
    // and the value stays at its defaults.
    for (const char* text : {R"({"ID": 1,)", "[1, 2]", "42", R"({"ID": 1} trailing)"}) {
        const auto read = JsonText::Read<Island>(text);
        EXPECT_EQ(read.status, JsonReadStatus::Invalid) << text;
        EXPECT_FALSE(read.error.empty());
        EXPECT_EQ(read.value, Island{});
    }
}

TEST(JsonRecordTest, DictionariesKeepTheirOwnOrder) {
    OrderedDictionary<int, int> ordered;
    std::map<int, int> sorted;
    // Holds a single entry because the order of an unordered_map is unspecified and could not be
    // compared with a fixed text.
    std::unordered_map<std::string, int> hashed{{"only", 1}};
    for (int key : {30, 4, 100}) {
        ordered[key] = key;
        sorted[key] = key;
    }
    EXPECT_EQ(JsonText::Write(ordered, JsonStyle::Compact), R"({"30":30,"4":4,"100":100})");
    EXPECT_EQ(JsonText::Write(sorted, JsonStyle::Compact), R"({"4":4,"30":30,"100":100})");
    EXPECT_EQ(JsonText::Write(hashed, JsonStyle::Compact), R"({"only":1})");

    // Keys are turned back into integers, negative ones included, and keep the order of the
    // document rather than their numeric order.
    const auto read = JsonText::Read<OrderedDictionary<int, int>>(R"({"9": 1, "-2": 2, "5": 3})");
    ASSERT_TRUE(read.Ok());
    EXPECT_EQ(read.value.Keys(), (std::vector<int>{9, -2, 5}));
}

TEST(JsonRecordTest, EmptyContainersAreWrittenOnOneLine) {
    Mission mission;
    const std::string text = JsonText::Write(mission);
    // The comma is part of the search because Bonus follows Reward in the record.
    EXPECT_NE(text.find("\"Reward\": [],"), std::string::npos) << text;
    EXPECT_EQ(JsonText::Write(OrderedDictionary<int, int>{}), "{}");
}

struct Layout {
    int MapBackgroundID = 0;
    Vector2 Pos{0, 0};
    Vector2 Size{2, 2};
    BRIM_JSON_FIELDS(Layout, MapBackgroundID, Pos, Size)
};

TEST(JsonRecordTest, CaseInsensitiveMatchingIsOptIn) {
    const char* text = R"({"mapbackgroundid": 3, "pos": {"X": 1.5, "y": -2}})";
    // With exact matching neither name fits, so both members keep their defaults.
    const auto strict = JsonText::Read<Layout>(text);
    EXPECT_EQ(strict.value.MapBackgroundID, 0);
    EXPECT_EQ(strict.value.Pos, Vector2(0, 0));

    // The option reaches nested values too: X and y both fill the vector. Size is absent from the
    // document and keeps its default of 2, 2.
    const auto lenient = JsonText::Read<Layout>(text, {.caseInsensitiveMembers = true});
    ASSERT_TRUE(lenient.Ok());
    EXPECT_EQ(lenient.value.MapBackgroundID, 3);
    EXPECT_EQ(lenient.value.Pos, Vector2(1.5f, -2.0f));
    EXPECT_EQ(lenient.value.Size, Vector2(2, 2));
}

TEST(JsonRecordTest, ExactMemberWinsOverACaseVariant) {
    // The variant comes first in the document, so taking the first match would give 1.
    const auto read = JsonText::Read<ItemStack>(R"({"id": 1, "ID": 2})", {.caseInsensitiveMembers = true});
    EXPECT_EQ(read.value.ID, 2);
}

TEST(JsonRecordTest, InvalidUtf8IsReplacedInsteadOfThrown) {
    Mission mission;
    // The byte ff never occurs in valid UTF-8. Writing must still succeed and keep the readable
    // part of the string.
    mission.ID = std::string("bad\xff");
    EXPECT_NO_THROW({
        const std::string text = JsonText::Write(mission);
        EXPECT_NE(text.find("bad"), std::string::npos);
    });
}

}  // namespace
}  // namespace engine
