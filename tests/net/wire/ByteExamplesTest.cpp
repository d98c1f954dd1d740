/*
 * Pins the MessagePack bytes of the wire records and of the basic integer, string and byte-array
 * forms. Examples() pairs values with hand-written wire text, and the first test encodes each
 * value, compares the bytes as hex and then decodes those same bytes back to an equal value. The
 * remaining tests work at the size limits, where the format switches to a longer header. Wire text
 * mixes hex with quoted strings, and Wire() turns it into bytes. The records hold times, so their
 * examples rely on the zone offset giving the earliest time at UTC.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "WireTestSupport.h"

namespace wire::test {
namespace {

// One value with the exact bytes it is written as; it must also read back from them.
struct ByteExample {
    std::string name;
    std::string expectedHex;
    // The record type is hidden behind these two functions, so examples of unrelated types fit in
    // one vector.
    std::function<Bytes()> encode;
    std::function<bool(const Bytes&)> readsBack;
};

// Builds both functions for one type while T is still known. Each lambda holds its own copy of the
// value, so an example outlives the local record it was made from.
template <class T>
ByteExample Example(std::string name, T value, std::string_view wire) {
    // Parsing the wire text and printing it again gives the same hex layout as the written bytes,
    // so quoted strings and spacing in an example do not affect the comparison.
    return {std::move(name), HexOf(Wire(wire)), [value] { return Encode(value); },
            [value](const Bytes& bytes) {
                // Ok() comes first because the value may only be dereferenced after a successful
                // decode.
                const auto decoded = Decode<T>(bytes);
                return decoded.Ok() && *decoded.value == value;
            }};
}

// Wire text of an experience result with every member 0. The header 8f is a map of 15 entries,
// which must equal the number of keys listed here, and 15 is also the most that a one-byte map
// header can hold.
std::string ExpZeros() {
    std::string text = "8f";
    for (const char* key : {"AddExp", "Old_Level", "Old_Exp", "New_Level", "New_Exp", "Old_Stamina",
                            "Old_Strength", "Old_Agile", "Old_Collect", "Old_Spirituality", "New_Stamina",
                            "New_Strength", "New_Agile", "New_Collect", "New_Spirituality"}) {
        // The leading space keeps each quoted key apart from the token before it.
        text += std::string{" '"} + key + "' 00";
    }
    return text;
}

std::vector<ByteExample> Examples() {
    // Equals the bytes of EarliestTime::Get() only while the zone provider yields the UTC minimum,
    // so a test that changes the provider has to put it back.
    const std::string earliest{kEarliestAtUtc};
    std::vector<ByteExample> examples;

    // Here the keys are spelled out byte by byte: a2 49 44 is the two-character string ID, which
    // other examples write in quotes.
    examples.push_back(
        Example("research", ResearchValueStateData{3, 2, {}}, "82 a2 49 44 03 a5 4c 65 76 65 6c 02"));
    // d6 ff starts a four-byte timestamp, and 65 92 00 80 is 1704067200 seconds, the start of
    // 2024. The odd capitals in the key belong to the format, because keys are matched byte for
    // byte.
    examples.push_back(Example("campfire slot", CampfireQuestData{5, Time(2024, 1, 1), {}},
                               "82 'OrderID' 05 'RefreshEndTIme' d6 ff 65 92 00 80"));
    examples.push_back(Example("vector", Vector2{1.5f, -2.0f}, "82 'x' ca 3f c0 00 00 'y' ca c0 00 00 00"));
    examples.push_back(Example("lookout", BuildingLookoutValueStateData{}, "80"));
    // An item stack is an array without keys, so its meaning rests on the order: first the ID,
    // then the count.
    examples.push_back(Example("item stack", ItemValueStateData{5, 3}, "92 05 03"));
    examples.push_back(Example("earliest time", EarliestTime::Get(), earliest));
    examples.push_back(Example("default area", AreaValueStateData{},
                               "88 'ID' 00 'SerialState' 01 'State' 01 'CharID' ff 'StartTime' " + earliest +
                                   " 'EndTime' " + earliest + " 'TotalSec' 00 'IsUnlock' c2"));
    AreaValueStateData unlocked;
    // Setting this one member changes three keys: SerialState and State both become 06, and
    // IsUnlock turns from c2 (false) to c3 (true).
    unlocked.SerialState = 6;
    examples.push_back(Example("unlocked area", unlocked,
                               "88 'ID' 00 'SerialState' 06 'State' 06 'CharID' ff 'StartTime' " + earliest +
                                   " 'EndTime' " + earliest + " 'TotalSec' 00 'IsUnlock' c3"));
    // The experience result is written as a full record of zeros, while the absent records after
    // it are nil. Reading nil in its place is an error.
    examples.push_back(
        Example("default envelope", ResponseResult{},
                "8a 'IsSuccess' c2 'FailCode' 00 'FailMessage' c0 'ResultData' c0 "
                "'CharacterAddExpResult' " +
                    ExpZeros() +
                    " 'OldAreaValueStateData' c0 'OldBuildingValueStateData' c0 "
                    "'TempWorkValueStateData' c0 'TempMissionValueStateData' c0 'RewardCodeData' c0"));
    WorkValueStateData work;
    // 300 is 0x012c, too large for one byte, so it takes the cd form with two bytes.
    work.CharID = 300;
    work.SerialWorkType = 5;
    work.MissionID = "Mission_1_2";
    examples.push_back(
        Example("work with a mirrored kind", work,
                "89 'CharID' cd 01 2c 'SerialWorkType' 05 'WorkType' 05 'MapID' 00 'PlaceID' 00 "
                "'MissionID' 'Mission_1_2' 'Mode' 00 'UseItem' ff 'NowFest' ff"));
    BuildingMakeEvent whiteStone;
    // The cast lets a number travel through the enumeration type; it must reach the wire as plain
    // 07.
    whiteStone.EventName = static_cast<eBuildingMakeEventName>(7);
    whiteStone.MapID = 1;
    whiteStone.DoEventTime = Time(2024, 1, 1);
    whiteStone.FullItems = std::vector<std::optional<ItemValueStateData>>{ItemValueStateData{1000, 2}};
    examples.push_back(Example("white-stone purchase", whiteStone,
                               "86 'EventName' 07 'MapID' 01 'BuildingID' 00 'ProductID' 00 "
                               "'DoEventTime' d6 ff 65 92 00 80 'FullItems' 91 92 cd 03 e8 02"));
    // TransactionID stays unset, yet its key is still written, with nil as the value.
    IAP_TraData purchase;
    purchase.ProductID = "gem_1";
    purchase.MapID = 2;
    purchase.Platform = IAP_TraData::Platform_Android;
    examples.push_back(
        Example("purchase", purchase, "84 'ProductID' 'gem_1' 'TransactionID' c0 'MapID' 02 'Platform' 01"));
    ResponseResult_SongLibRecord songs;
    songs.IsSuccess = true;
    // An empty array is not an absent one: it is written as c4 00, where an absent one would be
    // c0.
    songs.ResultData = Bytes{};
    examples.push_back(Example("empty byte array", songs,
                               "84 'IsSuccess' c3 'FailCode' 00 'FailMessage' c0 'ResultData' c4 00"));
    RewardCode_RewardData reward;
    reward.SerialRType = 11;
    // -200 is below -128, so it needs the two-byte signed form: d1 ff 38.
    reward.RValue = -200;
    examples.push_back(Example("reward", reward, "83 'SerialRType' 0b 'RType' 0b 'RValue' d1 ff 38"));
    return examples;
}

TEST(ByteExamplesTest, EachValueIsWrittenAsItsBytesAndReadsBack) {
    for (const ByteExample& example : Examples()) {
        SCOPED_TRACE(example.name);
        const Bytes written = example.encode();
        EXPECT_EQ(HexOf(written), example.expectedHex);
        EXPECT_TRUE(example.readsBack(written));
    }
}

struct IntegerForm {
    int32_t value;
    std::string_view wire;
};

// Each pair of neighbours straddles a limit. Values from 0 up use the unsigned codes (128 is cc
// 80, not a signed form), and negative ones below -32 use the signed codes. The smallest value is
// written as a subtraction because 2147483648 is not an int literal.
TEST(ByteExamplesTest, IntegersTakeTheirShortestForm) {
    const IntegerForm forms[] = {
        {0, "00"},
        {127, "7f"},
        {128, "cc 80"},
        {255, "cc ff"},
        {256, "cd 01 00"},
        {65535, "cd ff ff"},
        {65536, "ce 00 01 00 00"},
        {2147483647, "ce 7f ff ff ff"},
        {-1, "ff"},
        {-32, "e0"},
        {-33, "d0 df"},
        {-128, "d0 80"},
        {-129, "d1 ff 7f"},
        {-32768, "d1 80 00"},
        {-32769, "d2 ff ff 7f ff"},
        {-2147483647 - 1, "d2 80 00 00 00"},
    };
    for (const IntegerForm& form : forms) {
        SCOPED_TRACE(form.value);
        EXPECT_EQ(HexOf(Encode(form.value)), HexOf(Wire(form.wire)));
        EXPECT_EQ(Decode<int32_t>(Wire(form.wire)).value, form.value);
    }
}

// Up to 31 characters the length sits inside the header byte, so 31 gives bf and 32 needs d9 20.
// 70000 is 0x00011170 and takes the four-byte length.
TEST(ByteExamplesTest, StringsTakeTheirShortestHeader) {
    struct StringForm {
        size_t length;
        std::string_view header;
    };
    const StringForm forms[] = {{0, "a0"},      {31, "bf"},        {32, "d9 20"},
                                {255, "d9 ff"}, {256, "da 01 00"}, {70000, "db 00 01 11 70"}};
    for (const StringForm& form : forms) {
        SCOPED_TRACE(form.length);
        const NullableString text = std::string(form.length, 'k');
        const Bytes written = Encode(text);
        const Bytes header = Wire(form.header);
        // Must stop the test on a mismatch, because the comparison below reads header.size() bytes
        // from the start of written.
        ASSERT_EQ(written.size(), header.size() + form.length);
        EXPECT_TRUE(std::equal(header.begin(), header.end(), written.begin()));
        EXPECT_EQ(Decode<NullableString>(written).value, text);
    }
    // An absent string is nil, unlike the empty string, which is a0.
    EXPECT_EQ(HexOf(Encode(NullableString{})), "c0");
}

// Byte arrays have no one-byte header, so even an empty one takes two bytes.
TEST(ByteExamplesTest, ByteArraysTakeTheirShortestHeader) {
    struct BinForm {
        size_t length;
        std::string_view header;
    };
    const BinForm forms[] = {{0, "c4 00"}, {255, "c4 ff"}, {256, "c5 01 00"}, {65536, "c6 00 01 00 00"}};
    for (const BinForm& form : forms) {
        SCOPED_TRACE(form.length);
        const NullableBytes bytes = Bytes(form.length, std::byte{0x5a});
        const Bytes written = Encode(bytes);
        const Bytes header = Wire(form.header);
        ASSERT_EQ(written.size(), header.size() + form.length);
        EXPECT_TRUE(std::equal(header.begin(), header.end(), written.begin()));
        EXPECT_EQ(Decode<NullableBytes>(written).value, bytes);
    }
}

// A one-byte map header ends at 15 entries. Larger records start with de and a two-byte count: 00
// 15 is 21 keys and 00 1c is 28.
TEST(ByteExamplesTest, RecordsOfSixteenKeysOrMoreUseMap16) {
    const Bytes written = Encode(PlayerInfoData{});
    ASSERT_GE(written.size(), 3u);
    EXPECT_EQ(HexOf(std::span(written).first(3)), "de 00 15");
    const Bytes mission = Encode(MissionValueStateData{});
    EXPECT_EQ(HexOf(std::span(mission).first(3)), "de 00 1c");
}

}  // namespace
}  // namespace wire::test
