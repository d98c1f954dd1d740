/*
 * Checks date parsing, formatting, calendar fields, arithmetic, time zone conversion and the
 * replaceable clock. Parsed texts are compared by tick count and kind and then formatted again,
 * which shows what a round trip normalizes. The clock and the local offset are static state shared
 * by the tests in the process, so tests that replace them put them back, directly or through the
 * engine's reset hooks.
 */
#include <gtest/gtest.h>

#include <ctime>

#include "engine/base/FrameHooks.h"
#include "engine/text/DateTime.h"
#include "engine/text/ProgramClock.h"

namespace engine {
namespace {

struct TextCase {
    const char* text;
    int year, month, day, hour, minute, second;
    // A tick is 100 nanoseconds, so seven fraction digits map straight onto ticks: .120 is 1200000
    // ticks and .0000001 is 1.
    int64_t fractionTicks;
    DateTimeKind kind;
    const char* written;  // what formatting the parsed value gives back
};

class DateTimeTextTest : public ::testing::TestWithParam<TextCase> {};

TEST_P(DateTimeTextTest, ParsesFieldsAndFormatsBack) {
    const TextCase& c = GetParam();
    const auto parsed = DateTime::Parse(c.text);
    ASSERT_TRUE(parsed.has_value()) << c.text;
    const auto whole = DateTime::FromParts(c.year, c.month, c.day, c.hour, c.minute, c.second);
    ASSERT_TRUE(whole.has_value());
    // FromParts is called here without a fraction, so the fraction is added as ticks. This checks
    // the parser's fraction separately from the calendar fields.
    EXPECT_EQ(parsed->Ticks(), whole->Ticks() + c.fractionTicks);
    EXPECT_EQ(parsed->Kind(), c.kind);
    EXPECT_EQ(parsed->ToIsoString(), c.written);
}

INSTANTIATE_TEST_SUITE_P(
    Texts, DateTimeTextTest,
    ::testing::Values(
        TextCase{"0001-01-01T00:00:00", 1, 1, 1, 0, 0, 0, 0, DateTimeKind::Unspecified,
                 "0001-01-01T00:00:00"},
        TextCase{"0001-01-01T00:00:00Z", 1, 1, 1, 0, 0, 0, 0, DateTimeKind::Utc, "0001-01-01T00:00:00Z"},
        TextCase{"2024-02-29T23:59:59.1234567Z", 2024, 2, 29, 23, 59, 59, 1234567, DateTimeKind::Utc,
                 "2024-02-29T23:59:59.1234567Z"},
        TextCase{"2023-06-15T08:30:05.5000000Z", 2023, 6, 15, 8, 30, 5, 5000000, DateTimeKind::Utc,
                 "2023-06-15T08:30:05.5Z"},
        TextCase{"2023-06-15T08:30:05.120", 2023, 6, 15, 8, 30, 5, 1200000, DateTimeKind::Unspecified,
                 "2023-06-15T08:30:05.12"},
        TextCase{"2023-06-15T08:30:05.0000001Z", 2023, 6, 15, 8, 30, 5, 1, DateTimeKind::Utc,
                 "2023-06-15T08:30:05.0000001Z"},
        TextCase{"2023-06-15T08:30:05.000Z", 2023, 6, 15, 8, 30, 5, 0, DateTimeKind::Utc,
                 "2023-06-15T08:30:05Z"},
        TextCase{"9999-12-31T23:59:59.9999999", 9999, 12, 31, 23, 59, 59, 9999999, DateTimeKind::Unspecified,
                 "9999-12-31T23:59:59.9999999"},
        TextCase{"2000-03-01", 2000, 3, 1, 0, 0, 0, 0, DateTimeKind::Unspecified, "2000-03-01T00:00:00"}));

// Besides fields out of range, this covers 29 February in years that are not leap years (1900
// divides by 100 but not by 400), a point without digits, an eighth fraction digit, text after the
// end and an unpadded month.
TEST(DateTimeTest, RejectsMalformedTexts) {
    const char* texts[] = {"",
                           "2023-13-01T00:00:00",
                           "2023-02-29T00:00:00",
                           "1900-02-29T00:00:00",
                           "2023-01-01T24:00:00",
                           "2023-01-01T00:60:00",
                           "2023-01-01T00:00:60",
                           "2023-01-01T00:00:00.",
                           "2023-01-01T00:00:00.12345678",
                           "2023-01-01T00:00:00ZZ",
                           "2023-01-01T00:00:00 ",
                           "2023-1-01T00:00:00",
                           "0000-01-01T00:00:00",
                           "2023-01-01T00:00:00+25:00",
                           "yesterday"};
    for (const char* text : texts) {
        EXPECT_FALSE(DateTime::Parse(text).has_value()) << text;
    }
}

TEST(DateTimeTest, OffsetTextBecomesLocalTimeOfTheSameInstant) {
    // A fixed offset makes the expected local time independent of the zone of the machine running
    // the test.
    DateTime::SetLocalOffsetOverride(TimeSpan::FromHours(2));
    const auto parsed = DateTime::Parse("2023-06-15T08:30:00+08:00");
    ASSERT_TRUE(parsed.has_value());
    EXPECT_EQ(parsed->Kind(), DateTimeKind::Local);
    EXPECT_EQ(parsed->Hour(), 2);  // 00:30 UTC seen from UTC+2
    EXPECT_EQ(parsed->Minute(), 30);
    EXPECT_EQ(parsed->ToIsoString(), "2023-06-15T02:30:00+02:00");
    EXPECT_EQ(parsed->ToUniversalTime().ToIsoString(), "2023-06-15T00:30:00Z");
    // Passing no value removes the override; without this the two-hour offset would leak into
    // later tests.
    DateTime::SetLocalOffsetOverride(std::nullopt);
}

TEST(DateTimeTest, ComponentsMatchTheCalendar) {
    const auto value = DateTime::FromParts(2024, 12, 31, 13, 14, 15, 678, DateTimeKind::Utc);
    ASSERT_TRUE(value.has_value());
    EXPECT_EQ(value->Year(), 2024);
    EXPECT_EQ(value->Month(), 12);
    EXPECT_EQ(value->Day(), 31);
    EXPECT_EQ(value->Hour(), 13);
    EXPECT_EQ(value->Minute(), 14);
    EXPECT_EQ(value->Second(), 15);
    EXPECT_EQ(value->Millisecond(), 678);
    // 2024 is a leap year, so its last day is number 366.
    EXPECT_EQ(value->DayOfYear(), 366);
    EXPECT_EQ(value->DayOfWeekValue(), DayOfWeek::Tuesday);
    EXPECT_EQ(DateTime::MinValue().DayOfWeekValue(), DayOfWeek::Monday);
}

TEST(DateTimeTest, UnixTimeAndArithmetic) {
    const DateTime epoch = DateTime::FromUnixSeconds(0);
    EXPECT_EQ(epoch.ToIsoString(), "1970-01-01T00:00:00Z");
    // The last three digits are milliseconds and come out as the fraction .123.
    EXPECT_EQ(DateTime::FromUnixMilliseconds(1'700'000'000'123).ToIsoString(), "2023-11-14T22:13:20.123Z");

    const DateTime later = epoch.AddSeconds(90061.5);  // 1 day, 1 hour, 1 minute, 1.5 seconds
    EXPECT_EQ(later.Kind(), DateTimeKind::Utc);
    const TimeSpan span = later - epoch;
    EXPECT_EQ(span.Days(), 1);
    EXPECT_EQ(span.Hours(), 1);
    EXPECT_EQ(span.Minutes(), 1);
    EXPECT_EQ(span.Seconds(), 1);
    // The component getters split the span into its parts, so this is the 500 left after one whole
    // second, while TotalSeconds covers the entire span.
    EXPECT_EQ(span.Milliseconds(), 500);
    EXPECT_DOUBLE_EQ(span.TotalSeconds(), 90061.5);
    EXPECT_LT(epoch, later);
    EXPECT_EQ(later.AddSeconds(-90061.5), epoch);
    EXPECT_EQ(DateTime::MinValue().AddSeconds(-5), DateTime::MinValue());  // clamped
}

TEST(DateTimeTest, ComparisonIgnoresKindButIdentityDoesNot) {
    const DateTime utc(1000, DateTimeKind::Utc);
    const DateTime unmarked(1000);
    // Equality looks at the ticks alone. A test that cares about the kind must therefore check
    // Kind or IsIdentical as well.
    EXPECT_EQ(utc, unmarked);
    EXPECT_FALSE(utc.IsIdentical(unmarked));
}

TEST(DateTimeTest, UtcNowComesFromTheInjectedClock) {
    const auto fixed = DateTime::FromParts(2030, 1, 2, 3, 4, 5, 0, DateTimeKind::Utc);
    // The lambda refers to the local value, so the clock must be reset before this test returns.
    DateTime::SetClock([&] { return fixed->Ticks(); });
    EXPECT_EQ(DateTime::UtcNow().ToIsoString(), "2030-01-02T03:04:05Z");
    DateTime::ResetClock();
    EXPECT_GT(DateTime::UtcNow().Year(), 2020);
}

// A program started on a clock of its choosing: the clock reads the start, runs on with the real time,
// outlasts the engine's reset hooks and still yields to a test's clock.
TEST(DateTimeTest, AProgramClockReadsItsStartAndRunsOnPastTheEnginesReset) {
    const DateTime start = *DateTime::FromParts(2001, 3, 2, 18, 59, 59, 0, DateTimeKind::Utc);
    ProgramClock::StartAt(start);
    const DateTime first = DateTime::UtcNow();
    EXPECT_GE(first, start);
    // The clock keeps running between the two calls, so the test bounds the distance from the
    // start instead of expecting an exact value.
    EXPECT_LT((first - start).TotalSeconds(), 60.0);
    EXPECT_EQ(first.Kind(), DateTimeKind::Utc);
    // The reset hooks drop a clock set through SetClock, but a program clock has to survive them.
    FrameHooks::RunResetHooks();
    const DateTime later = DateTime::UtcNow();
    EXPECT_GE(later, first);
    EXPECT_LT((later - start).TotalSeconds(), 60.0) << "kept past the reset";
    DateTime::SetClock([] { return DateTime::FromParts(2030, 1, 2, 3, 4, 5, 0)->Ticks(); });
    EXPECT_EQ(DateTime::UtcNow().Year(), 2030) << "a test's clock goes first";
    // Two steps are needed to get back to system time: ResetClock removes the test's clock, which
    // uncovers the program clock, and Stop then ends that one.
    DateTime::ResetClock();
    ProgramClock::Stop();
    EXPECT_GT(DateTime::UtcNow().Year(), 2020) << "the system's clock again";
}

TEST(DateTimeTest, EngineResetDropsTheTestClockAndOffset) {
    // Zero ticks is the start of year 1, so if this clock survived the reset, the year check below
    // would fail.
    DateTime::SetClock([] { return int64_t{0}; });
    DateTime::SetLocalOffsetOverride(TimeSpan::FromHours(3));
    FrameHooks::RunResetHooks();
    EXPECT_GT(DateTime::UtcNow().Year(), 2020);
    // 200 days after the epoch, a fixed instant, so both sides below ask for the offset at the
    // same moment.
    const time_t seconds = 86400 * 200;
    std::tm local{};
    localtime_r(&seconds, &local);
    // tm_gmtoff holds the system zone's seconds east of UTC. Equality shows that the three-hour
    // override is gone, except on a machine whose own offset is three hours.
    EXPECT_EQ(DateTime::LocalOffsetAt(DateTime::FromUnixSeconds(seconds)).TotalSeconds(),
              static_cast<double>(local.tm_gmtoff));
}

TEST(DateTimeTest, UniversalConversionUsesTheLocalOffset) {
    DateTime::SetLocalOffsetOverride(TimeSpan::FromHours(-5));
    // No kind is given, and the conversion treats such a value as local time: midnight at UTC-5 is
    // 05:00 UTC, and converting back gives hour 0 again.
    const auto local = DateTime::FromParts(2023, 1, 1, 0, 0, 0);
    EXPECT_EQ(local->ToUniversalTime().ToIsoString(), "2023-01-01T05:00:00Z");
    EXPECT_EQ(local->ToUniversalTime().ToLocalTime().Hour(), 0);
    DateTime::SetLocalOffsetOverride(std::nullopt);
}

}  // namespace
}  // namespace engine
