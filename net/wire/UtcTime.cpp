/*
 * Converts between calendar dates, Unix time and 100 ns ticks counted from year 1. FromCivil turns
 * a date into days, then seconds, and hands them to FromUnix, which checks the range and scales to
 * ticks. The factories answer input outside their limits with nothing, while PlusSeconds clamps
 * instead.
 */
#include "net/wire/UtcTime.h"

#include <algorithm>

namespace wire {
namespace {

// Days from 1970-01-01 to the given civil date (proleptic Gregorian).
int64_t DaysFromCivil(int64_t year, unsigned month, unsigned day) {
    // Years are counted from March, which puts the leap day last. 1970-01-01 becomes year 1969,
    // era 4, year of era 369, day of year 306 and day of era 135080; 4 * 146097 + 135080 - 719468
    // = 0.
    year -= month <= 2 ? 1 : 0;
    const int64_t era = (year >= 0 ? year : year - 399) / 400;
    const unsigned yearOfEra = static_cast<unsigned>(year - era * 400);
    // The -3 wraps in unsigned arithmetic and the sum wraps back, so March gives 0 and April 1,
    // which starts at day 31.
    const unsigned dayOfYear = (153 * (month + (month > 2 ? -3 : 9)) + 2) / 5 + day - 1;
    const unsigned dayOfEra = yearOfEra * 365 + yearOfEra / 4 - yearOfEra / 100 + dayOfYear;
    return era * 146097 + static_cast<int64_t>(dayOfEra) - 719468;
}

}  // namespace

std::optional<UtcTime> UtcTime::FromTicks(int64_t ticks) {
    if (ticks < 0 || ticks > kMaxTicks) {
        return std::nullopt;
    }
    return UtcTime{ticks};
}

std::optional<UtcTime> UtcTime::FromUnix(int64_t seconds, uint32_t nanoseconds) {
    constexpr int64_t kMaxSeconds = kMaxTicks / kTicksPerSecond - kUnixEpochSeconds;
    if (nanoseconds > 999'999'999 || seconds < -kUnixEpochSeconds || seconds > kMaxSeconds) {
        return std::nullopt;
    }
    // 250 ns gives 2 ticks. The last accepted second with 999,999,999 ns lands exactly on
    // kMaxTicks.
    return UtcTime{(seconds + kUnixEpochSeconds) * kTicksPerSecond + nanoseconds / 100};
}

std::optional<UtcTime> UtcTime::FromCivil(int year, int month, int day, int hour, int minute, int second) {
    if (year < 1 || year > 9999 || month < 1 || month > 12 || day < 1 || day > 31 || hour < 0 || hour > 23 ||
        minute < 0 || minute > 59 || second < 0 || second > 59) {
        return std::nullopt;
    }
    const int64_t days = DaysFromCivil(year, static_cast<unsigned>(month), static_cast<unsigned>(day));
    return FromUnix(days * 86400 + hour * 3600 + minute * 60 + second);
}

UtcTime UtcTime::PlusSeconds(int64_t seconds) const {
    constexpr int64_t kMaxSeconds = kMaxTicks / kTicksPerSecond;
    // Clamping before the multiplication keeps the product, and its sum with ticks_, inside
    // int64_t; the second clamp brings the result into range.
    const int64_t clampedSeconds = std::clamp(seconds, -kMaxSeconds, kMaxSeconds);
    return UtcTime{std::clamp(ticks_ + clampedSeconds * kTicksPerSecond, int64_t{0}, kMaxTicks)};
}

}  // namespace wire
