/*
 * Checks UtcTime against the MessagePack timestamp extension, type ff, in its 32, 64 and 96-bit
 * forms. Writing must pick the shortest form that fits, while reading accepts any of them and
 * refuses malformed or out of range data. Civil dates are then compared with known Unix seconds.
 */
#include <gtest/gtest.h>

#include "WireTestSupport.h"

namespace wire::test {
namespace {

struct TimestampForm {
    std::string name;
    int64_t seconds;
    uint32_t nanoseconds;
    std::string_view wire;
};

TEST(TimestampTest, EachFormIsWrittenShortestAndReadsBack) {
    // The rows sit on the limits between forms. Seconds up to 4294967295 without a fraction fit 32
    // bits; the 64-bit form has 34 bits for seconds, so 17179869184, which is 2 to the power of
    // 34, needs 96 bits, as does a negative time. Nanoseconds sit above those 34 bits: 500 shifted
    // left by two is 2000, written 07 d0.
    const TimestampForm forms[] = {
        {"32-bit epoch", 0, 0, "d6 ff 00 00 00 00"},
        {"32-bit 2024", 1704067200, 0, "d6 ff 65 92 00 80"},
        {"32-bit last", 4294967295, 0, "d6 ff ff ff ff ff"},
        {"64-bit fraction", 1704067200, 500, "d7 ff 00 00 07 d0 65 92 00 80"},
        {"64-bit past 32 bits", 4294967296, 0, "d7 ff 00 00 00 01 00 00 00 00"},
        {"96-bit before 1970", -1, 0, "c7 0c ff 00 00 00 00 ff ff ff ff ff ff ff ff"},
        {"96-bit past 34 bits", 17179869184, 100, "c7 0c ff 00 00 00 64 00 00 00 04 00 00 00 00"},
        {"96-bit earliest", -62135596800, 0, kEarliestAtUtc},
    };
    for (const TimestampForm& form : forms) {
        SCOPED_TRACE(form.name);
        const UtcTime time = *UtcTime::FromUnix(form.seconds, form.nanoseconds);
        // Both sides go through HexOf so that a mismatch prints as readable hex.
        EXPECT_EQ(HexOf(Encode(time)), HexOf(Wire(form.wire)));
        const auto decoded = Decode<UtcTime>(Wire(form.wire));
        ASSERT_TRUE(decoded.Ok()) << decoded.error;
        EXPECT_EQ(*decoded.value, time);
    }
}

TEST(TimestampTest, LongerFormsOfTheSameInstantReadTheSame) {
    const UtcTime expected = Time(2024, 1, 1);
    for (std::string_view wire : {"d6 ff 65 92 00 80", "d7 ff 00 00 00 00 65 92 00 80",
                                  "c7 0c ff 00 00 00 00 00 00 00 00 65 92 00 80"}) {
        SCOPED_TRACE(wire);
        EXPECT_EQ(Decode<UtcTime>(Wire(wire)).value, expected);
    }
}

TEST(TimestampTest, NanosecondsBelowTheResolutionAreTruncated) {
    // 1 s + 999 ns: kept as 900 ns, written in the 64-bit form.
    const auto decoded = Decode<UtcTime>(Wire("d7 ff 00 00 0f 9c 00 00 00 01"));
    ASSERT_TRUE(decoded.Ok()) << decoded.error;
    EXPECT_EQ(decoded.value->UnixSeconds(), 1);
    EXPECT_EQ(decoded.value->UnixNanoseconds(), 900u);
}

TEST(TimestampTest, InvalidTimestampsFail) {
    // In the third row the 30 bits of nanoseconds are all ones, 1073741823, which is above the
    // limit of 999999999.
    const std::pair<std::string_view, std::string_view> cases[] = {
        {"d6 01 00 00 00 00", "extension type 1 is not a timestamp"},
        {"c7 05 ff 00 00 00 00 00", "timestamp of 5 bytes"},
        {"d7 ff ff ff ff ff 00 00 00 00", "timestamp nanoseconds out of range"},
        {"c7 0c ff 00 00 00 00 80 00 00 00 00 00 00 00", "timestamp outside the years 1 to 9999"},
        {"c7 0c ff 00 00 00 00 7f ff ff ff ff ff ff ff", "timestamp outside the years 1 to 9999"},
        {"ce 00 00 00 01", "expected a timestamp but found code 0xce"},
        {"d7 ff 00 00", "data ends before the value does"},
    };
    for (const auto& [wire, message] : cases) {
        SCOPED_TRACE(wire);
        const auto decoded = Decode<UtcTime>(Wire(wire));
        EXPECT_FALSE(decoded.Ok());
        // Looks for the message inside the error, so extra text such as an offset may surround it.
        EXPECT_NE(decoded.error.find(message), std::string::npos) << decoded.error;
    }
}

TEST(TimestampTest, CivilDatesMatchUnixSeconds) {
    EXPECT_EQ(Time(1970, 1, 1).UnixSeconds(), 0);
    EXPECT_EQ(Time(2024, 1, 1).UnixSeconds(), 1704067200);
    // A leap day in a century year, which exists because 2000 is divisible by 400.
    EXPECT_EQ(Time(2000, 2, 29, 12, 30, 15).UnixSeconds(), 951827415);
    EXPECT_EQ(Time(1, 1, 1), UtcTime::Min());
    EXPECT_EQ(Time(9999, 12, 31, 23, 59, 59).UnixSeconds(), 253402300799);
}

}  // namespace
}  // namespace wire::test
