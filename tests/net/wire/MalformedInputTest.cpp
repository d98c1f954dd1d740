/*
 * Feeds broken data to the decoder and expects an error message in place of a value, an endless
 * loop or a crash. The first tests decode hand-written inputs and look for a fragment of the
 * message: wrong kinds, lengths beyond the data, and nesting that is too deep. The last two take a
 * valid reply from SampleReply and damage it systematically, first by cutting it at each length
 * and then by replacing each byte.
 */
#include <gtest/gtest.h>

#include "WireTestSupport.h"

namespace wire::test {
namespace {

struct BadInput {
    std::string name;
    Bytes bytes;
    // A fragment to be found anywhere in the error, so text around it may change freely.
    std::string_view message;
};

template <class T>
void ExpectFailure(const Bytes& bytes, std::string_view message) {
    const auto decoded = Decode<T>(bytes);
    EXPECT_FALSE(decoded.Ok());
    EXPECT_NE(decoded.error.find(message), std::string::npos) << decoded.error;
}

// Each 0x91 opens an array of one element, so every repeated byte adds one level, and the closing
// 00 is the innermost value. The data is therefore complete, and depth alone can make it fail.
Bytes Nested(size_t depth, std::string_view prefix) {
    Bytes bytes = Wire(prefix);
    bytes.insert(bytes.end(), depth, std::byte{0x91});
    bytes.push_back(std::byte{0x00});
    return bytes;
}

TEST(MalformedInputTest, WrongKindsFailWithAClearMessage) {
    // The integer rows sit just outside the limits: ce 80 00 00 00 is 2147483648, one too many,
    // and d3 ff ff ff ff 7f ff ff ff is -2147483649, one too few.
    const BadInput cases[] = {
        {"nil envelope", Wire("c0"), "typecode is null, struct not supported"},
        {"nil exp result", Wire("81 'CharacterAddExpResult' c0"), "typecode is null, struct not supported"},
        {"str under int", Wire("81 'FailCode' 'x'"), "expected an integer but found code 0xa1"},
        {"int too large", Wire("81 'FailCode' ce 80 00 00 00"), "does not fit in 32 signed bits"},
        {"int too small", Wire("81 'FailCode' d3 ff ff ff ff 7f ff ff ff"), "does not fit in 32 signed bits"},
        {"uint64 too large", Wire("81 'FailCode' cf ff ff ff ff ff ff ff ff"),
         "does not fit in 64 signed bits"},
        {"bool as integer", Wire("81 'IsSuccess' 01"), "expected a boolean but found code 0x01"},
        {"key not a str", Wire("81 01 02"), "expected a string but found code 0x01"},
        {"not a map", Wire("92 01 02"), "expected a map but found code 0x92"},
        {"list as map", Wire("81 'ResultData' 81 'CharacterValueStateDatas' 90"),
         "expected a map but found code 0x90"},
        {"bin as str", Wire("81 'FailMessage' c4 00"), "expected a string but found code 0xc4"},
        {"invalid code", Wire("81 'Unknown' c1"), "invalid code 0xc1"},
        {"empty input", Bytes{}, "data ends before the value does"},
    };
    for (const BadInput& c : cases) {
        SCOPED_TRACE(c.name);
        ExpectFailure<ResponseResult>(c.bytes, c.message);
    }
}

// A count is compared with the bytes left before it is used, because each element takes at least
// one byte. An array claiming 4294967295 elements with one byte behind it must fail at once, not
// reserve memory or loop. In the last row the key claims 0x40 = 64 bytes, but only ten follow.
TEST(MalformedInputTest, LengthsAreCheckedAgainstTheRemainingBytes) {
    const BadInput cases[] = {
        {"array count", Wire("81 'ResultData' 81 'PlayerInfoData' 81 'SongUnlockList' dd ff ff ff ff 01"),
         "array of 4294967295 elements is longer than the data"},
        {"map count", Wire("df 7f ff ff ff 'IsSuccess' c3"),
         "map of 2147483647 entries is longer than the data"},
        {"str length", Wire("81 'FailMessage' db 7f ff ff ff 'abc'"), "data ends before the value does"},
        {"bin length", Wire("81 'Unknown' c6 ff ff ff f0 00"), "data ends before the value does"},
        {"ext length", Wire("81 'Unknown' c9 ff ff ff ff 01 02"), "data ends before the value does"},
        {"key length", Wire("81 d9 40 'IsSuccess'"), "data ends before the value does"},
    };
    for (const BadInput& c : cases) {
        SCOPED_TRACE(c.name);
        ExpectFailure<ResponseResult>(c.bytes, c.message);
    }
}

TEST(MalformedInputTest, DeepNestingFailsInsteadOfExhaustingTheStack) {
    // Skipped under an unknown key, as the lookout record, and as extra item-stack elements.
    ExpectFailure<ResponseResult>(Nested(100000, "81 'Unknown'"), "nesting deeper than 500 levels");
    ExpectFailure<BuildingLookoutValueStateData>(Nested(100000, ""), "nesting deeper than 500 levels");
    // The nesting starts at the third element, after the ID and count are read, so it goes through
    // the code that skips extras.
    ExpectFailure<ItemValueStateData>(Nested(100000, "93 05 03"), "nesting deeper than 500 levels");
    // Within the guard, nesting is fine.
    EXPECT_TRUE(Decode<ResponseResult>(Nested(400, "81 'Unknown'")).Ok());
}

// A reply with one of each kind of nesting, small enough to damage at every byte.
ResponseResult SampleReply() {
    ResponseResult reply;
    reply.IsSuccess = true;
    reply.FailMessage = "none";
    // The optional must hold a record before the next line can reach into it.
    reply.ResultData = ApiSaveData{};
    reply.ResultData->PlayerInfoData = Filled<PlayerInfoData>(4);
    reply.OldBuildingValueStateData = Filled<BuildingValueStateData>(5);
    reply.TempMissionValueStateData = Filled<MissionValueStateData>(6);
    reply.CharacterAddExpResult = Filled<CharacterAddExpResult>(7);
    return reply;
}

TEST(MalformedInputTest, EveryTruncationOfAValidReplyFails) {
    const Bytes whole = Encode(SampleReply());
    // Proves the undamaged bytes decode; otherwise the failures below would say nothing about
    // truncation.
    ASSERT_TRUE(Decode<ResponseResult>(whole).Ok());
    // Starts at the empty prefix and stops one byte short of the whole reply, the only length that
    // may succeed.
    for (size_t length = 0; length < whole.size(); ++length) {
        const auto decoded = Decode<ResponseResult>(std::span(whole).first(length));
        ASSERT_FALSE(decoded.Ok()) << "prefix of " << length << " bytes";
        ASSERT_FALSE(decoded.error.empty());
    }
}

TEST(MalformedInputTest, CorruptedBytesNeverCrash) {
    const Bytes whole = Encode(SampleReply());
    // Each byte replaced by a few troublesome codes: the result is a value or a message, never a crash.
    for (size_t position = 0; position < whole.size(); ++position) {
        // c0 is nil, df announces a map whose count is taken from the next four bytes, and ff is
        // the integer -1.
        for (std::byte code : {std::byte{0xc0}, std::byte{0xdf}, std::byte{0xff}}) {
            // A fresh copy each time, so just one byte is wrong in every attempt.
            Bytes damaged = whole;
            damaged[position] = code;
            const auto decoded = Decode<ResponseResult>(damaged);
            // Success is allowed because some damage is still valid data: the 00 of FailCode
            // replaced by ff simply reads as -1.
            EXPECT_TRUE(decoded.Ok() || !decoded.error.empty());
        }
    }
}

}  // namespace
}  // namespace wire::test
