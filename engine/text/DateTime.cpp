/*
 * Represents a moment as 100-nanosecond ticks since 0001-01-01 plus a kind, and computes calendar
 * fields and text from the ticks on demand. Parse checks its date and time through FromParts,
 * which turns them into ticks by way of DaysFromCivil; the date getters go back through
 * CivilFromDays. UtcNow picks the clock, and LocalOffsetAt supplies the offset for conversions
 * between UTC and local time. The clock and offset overrides are process-wide and hold no lock.
 */
#include "engine/text/DateTime.h"

#include <chrono>
#include <cstdio>
#include <ctime>

#include "engine/base/FrameHooks.h"
#include "engine/text/ProgramClock.h"

namespace engine {
namespace {

// The 1969 years before 1970: 1969 * 365 days plus 492 - 19 + 4 leap days.
constexpr int64_t DaysFromYearOneToUnixEpoch = 719'162;

// An empty function means that no override is set.
DateTime::Clock& ClockOverride() {
    static DateTime::Clock clock;
    return clock;
}

std::optional<TimeSpan>& LocalOffsetOverride() {
    static std::optional<TimeSpan> offset;
    return offset;
}

void RegisterResetOnce() {
    // The static initialiser runs once, so repeated SetClock calls add a single hook.
    static const bool registered = [] {
        FrameHooks::AddResetHook([] {
            ClockOverride() = nullptr;
            LocalOffsetOverride().reset();
        });
        return true;
    }();
    (void)registered;
}

bool IsLeapYear(int year) {
    return (year % 4 == 0 && year % 100 != 0) || year % 400 == 0;
}

int DaysInMonth(int year, int month) {
    static constexpr int days[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    // The month must be 1 to 12, as it indexes the table directly.
    return month == 2 && IsLeapYear(year) ? 29 : days[month - 1];
}

// Days since 1970-01-01 of a civil date (proleptic Gregorian).
int64_t DaysFromCivil(int64_t year, unsigned month, unsigned day) {
    // Years are counted from March, so January and February belong to the year before and a leap
    // day comes last.
    year -= month <= 2;
    // An era is 400 years. Division truncates toward zero, so negative years are shifted first:
    // year -1 gives -400 / 400 = -1.
    const int64_t era = (year >= 0 ? year : year - 399) / 400;
    const unsigned yearOfEra = static_cast<unsigned>(year - era * 400);
    // March becomes month 0 and February 11. The fraction yields the days before a month: for
    // April (153 * 1 + 2) / 5 = 31, the length of March.
    const unsigned dayOfYear = (153 * (month + (month > 2 ? -3 : 9)) + 2) / 5 + day - 1;
    const unsigned dayOfEra = yearOfEra * 365 + yearOfEra / 4 - yearOfEra / 100 + dayOfYear;
    // An era has 146097 days, and 719468 days lie between 0000-03-01 and 1970-01-01. That date
    // itself gives 4 * 146097 + 135080 - 719468 = 0.
    return era * 146097 + static_cast<int64_t>(dayOfEra) - 719468;
}

struct CivilDate {
    int year;
    int month;
    int day;
};

// The inverse of DaysFromCivil, using the same eras and March-based years.
CivilDate CivilFromDays(int64_t daysSinceUnixEpoch) {
    const int64_t z = daysSinceUnixEpoch + 719468;
    const int64_t era = (z >= 0 ? z : z - 146096) / 146097;
    const unsigned dayOfEra = static_cast<unsigned>(z - era * 146097);
    // Takes out the leap days before dividing by 365. The last term matters on an era's final day:
    // 146096 would otherwise give 146000 / 365 = 400 instead of 399.
    const unsigned yearOfEra = (dayOfEra - dayOfEra / 1460 + dayOfEra / 36524 - dayOfEra / 146096) / 365;
    const int64_t year = static_cast<int64_t>(yearOfEra) + era * 400;
    const unsigned dayOfYear = dayOfEra - (365 * yearOfEra + yearOfEra / 4 - yearOfEra / 100);
    // For 1970-01-01 dayOfYear is 306, so mp is 1532 / 153 = 10, the day is 306 - 306 + 1 = 1 and
    // the month is 10 - 9 = 1.
    const unsigned mp = (5 * dayOfYear + 2) / 153;
    const unsigned day = dayOfYear - (153 * mp + 2) / 5 + 1;
    const unsigned month = mp < 10 ? mp + 3 : mp - 9;
    // January and February move back to the calendar year they belong to.
    return {static_cast<int>(year + (month <= 2)), static_cast<int>(month), static_cast<int>(day)};
}

CivilDate CivilOf(int64_t ticks) {
    return CivilFromDays(ticks / TimeSpan::TicksPerDay - DaysFromYearOneToUnixEpoch);
}

// Reads exactly `count` decimal digits at `pos`.
bool ReadDigits(std::string_view text, size_t& pos, size_t count, int& value) {
    // On failure pos stays where it was, though value may already hold some of the digits.
    if (pos + count > text.size()) {
        return false;
    }
    value = 0;
    for (size_t i = 0; i < count; ++i) {
        const char c = text[pos + i];
        if (c < '0' || c > '9') {
            return false;
        }
        value = value * 10 + (c - '0');
    }
    pos += count;
    return true;
}

bool Expect(std::string_view text, size_t& pos, char wanted) {
    if (pos < text.size() && text[pos] == wanted) {
        ++pos;
        return true;
    }
    return false;
}

// Reads "+HH:mm", "+HHmm" or "+HH" at pos.
std::optional<TimeSpan> ReadOffset(std::string_view text, size_t& pos) {
    // The caller has already checked that a sign stands at pos.
    const int sign = text[pos] == '-' ? -1 : 1;
    ++pos;
    int hours = 0;
    int minutes = 0;
    if (!ReadDigits(text, pos, 2, hours)) {
        return std::nullopt;
    }
    if (pos < text.size()) {
        // The result is ignored because the colon is optional; once anything follows the hours,
        // two minute digits are required.
        Expect(text, pos, ':');
        if (!ReadDigits(text, pos, 2, minutes)) {
            return std::nullopt;
        }
    }
    if (hours > 14 || minutes > 59) {
        return std::nullopt;
    }
    // The sign applies to both parts, so "-03:30" is -210 minutes.
    return TimeSpan(sign * (hours * TimeSpan::TicksPerHour + minutes * TimeSpan::TicksPerMinute));
}

}  // namespace

std::optional<DateTime> DateTime::FromParts(int year, int month, int day, int hour, int minute, int second,
                                            int millisecond, DateTimeKind kind) {
    // The month is tested before DaysInMonth uses it as an index. A leap second, 60, is refused.
    if (year < 1 || year > 9999 || month < 1 || month > 12 || day < 1 || day > DaysInMonth(year, month) ||
        hour < 0 || hour > 23 || minute < 0 || minute > 59 || second < 0 || second > 59 || millisecond < 0 ||
        millisecond > 999) {
        return std::nullopt;
    }
    const int64_t days = DaysFromCivil(year, month, day) + DaysFromYearOneToUnixEpoch;
    const int64_t ticks = days * TimeSpan::TicksPerDay + hour * TimeSpan::TicksPerHour +
                          minute * TimeSpan::TicksPerMinute + second * TimeSpan::TicksPerSecond +
                          millisecond * TimeSpan::TicksPerMillisecond;
    // The kind is only a label here; the parts are not converted between zones.
    return DateTime(ticks, kind);
}

DateTime DateTime::FromUnixMilliseconds(int64_t milliseconds) {
    return DateTime(UnixEpochTicks + milliseconds * TimeSpan::TicksPerMillisecond, DateTimeKind::Utc);
}

DateTime DateTime::UtcNow() {
    // An override set through SetClock wins over the program clock, which wins over the system
    // clock.
    if (ClockOverride()) {
        return DateTime(ClockOverride()(), DateTimeKind::Utc);
    }
    if (const std::optional<int64_t> program = ProgramClock::NowTicks())
        return DateTime(*program, DateTimeKind::Utc);
    const auto sinceEpoch = std::chrono::system_clock::now().time_since_epoch();
    // The system clock's own unit differs between platforms, so it goes through nanoseconds before
    // becoming ticks.
    const int64_t ticks = std::chrono::duration_cast<std::chrono::nanoseconds>(sinceEpoch).count() / 100;
    return DateTime(UnixEpochTicks + ticks, DateTimeKind::Utc);
}

DateTime DateTime::Now() {
    return UtcNow().ToLocalTime();
}

void DateTime::SetClock(Clock clock) {
    RegisterResetOnce();
    ClockOverride() = std::move(clock);
}

void DateTime::ResetClock() {
    ClockOverride() = nullptr;
}

void DateTime::SetLocalOffsetOverride(std::optional<TimeSpan> offset) {
    LocalOffsetOverride() = offset;
}

TimeSpan DateTime::LocalOffsetAt(DateTime utc) {
    if (LocalOffsetOverride()) {
        return *LocalOffsetOverride();
    }
    // The offset is looked up for this particular moment, so daylight saving time is taken into
    // account.
    const time_t seconds = static_cast<time_t>((utc.Ticks() - UnixEpochTicks) / TimeSpan::TicksPerSecond);
    std::tm local{};
    if (localtime_r(&seconds, &local) == nullptr) {
        return TimeSpan::Zero();
    }
    // tm_gmtoff counts seconds east of UTC, so zones ahead of UTC give a positive offset.
    return TimeSpan::FromSeconds(static_cast<double>(local.tm_gmtoff));
}

// Reads a date, an optional time with seconds and fraction, and an optional zone. Without a zone
// the value keeps the default kind, Z makes it Utc, and a numeric offset gives a Local value whose
// reading depends on the local zone.
std::optional<DateTime> DateTime::Parse(std::string_view text) {
    size_t pos = 0;
    int year = 0, month = 0, day = 0, hour = 0, minute = 0, second = 0;
    if (!ReadDigits(text, pos, 4, year) || !Expect(text, pos, '-') || !ReadDigits(text, pos, 2, month) ||
        !Expect(text, pos, '-') || !ReadDigits(text, pos, 2, day)) {
        return std::nullopt;
    }
    int64_t fractionTicks = 0;
    if (pos < text.size() && (text[pos] == 'T' || text[pos] == 't' || text[pos] == ' ')) {
        ++pos;
        if (!ReadDigits(text, pos, 2, hour) || !Expect(text, pos, ':') || !ReadDigits(text, pos, 2, minute) ||
            !Expect(text, pos, ':') || !ReadDigits(text, pos, 2, second)) {
            return std::nullopt;
        }
        if (Expect(text, pos, '.')) {
            int digits = 0;
            while (pos < text.size() && text[pos] >= '0' && text[pos] <= '9') {
                // Seven digits are the resolution of a tick; an eighth rejects the text instead of
                // being rounded.
                if (++digits > 7) {
                    return std::nullopt;
                }
                fractionTicks = fractionTicks * 10 + (text[pos++] - '0');
            }
            if (digits == 0) {
                return std::nullopt;
            }
            // Scales the fraction to ticks: ".5" is read as 5 and becomes 5000000, half a second.
            for (int i = digits; i < 7; ++i) {
                fractionTicks *= 10;
            }
        }
    }
    const auto whole = FromParts(year, month, day, hour, minute, second);
    if (!whole) {
        return std::nullopt;
    }
    DateTime value(whole->Ticks() + fractionTicks);
    if (pos == text.size()) {
        return value;
    }
    if ((text[pos] == 'Z' || text[pos] == 'z') && pos + 1 == text.size()) {
        return value.WithKind(DateTimeKind::Utc);
    }
    if (text[pos] == '+' || text[pos] == '-') {
        const auto offset = ReadOffset(text, pos);
        if (!offset || pos != text.size()) {
            return std::nullopt;
        }
        // The offset is subtracted to reach UTC: 12:00+02:00 is 10:00 UTC.
        return (value - *offset).WithKind(DateTimeKind::Utc).ToLocalTime();
    }
    return std::nullopt;
}

std::string DateTime::ToIsoString() const {
    const CivilDate date = CivilOf(ticks_);
    char buffer[48];
    int length = std::snprintf(buffer, sizeof buffer, "%04d-%02d-%02dT%02d:%02d:%02d", date.year, date.month,
                               date.day, Hour(), Minute(), Second());
    std::string text(buffer, static_cast<size_t>(length));
    const int64_t fraction = ticks_ % TimeSpan::TicksPerSecond;
    if (fraction != 0) {
        std::snprintf(buffer, sizeof buffer, ".%07lld", static_cast<long long>(fraction));
        std::string digits(buffer);
        // A nonzero fraction leaves at least one digit after the point: ".5000000" becomes ".5".
        digits.erase(digits.find_last_not_of('0') + 1);
        text += digits;
    }
    // Any kind other than Utc and Local is written without a suffix, so Parse reads it back
    // without a zone.
    if (kind_ == DateTimeKind::Utc) {
        text += 'Z';
    } else if (kind_ == DateTimeKind::Local) {
        // LocalOffsetAt expects a UTC moment, so the local reading is converted first.
        const TimeSpan offset = LocalOffsetAt(DateTime(ticks_).ToUniversalTime());
        const int64_t minutes = offset.Ticks() / TimeSpan::TicksPerMinute;
        // The sign is printed separately, so the divisions work on a positive number: -210 gives
        // "-03:30".
        const int64_t absolute = minutes < 0 ? -minutes : minutes;
        std::snprintf(buffer, sizeof buffer, "%c%02lld:%02lld", minutes < 0 ? '-' : '+',
                      static_cast<long long>(absolute / 60), static_cast<long long>(absolute % 60));
        text += buffer;
    }
    return text;
}

int DateTime::Year() const {
    return CivilOf(ticks_).year;
}
int DateTime::Month() const {
    return CivilOf(ticks_).month;
}
int DateTime::Day() const {
    return CivilOf(ticks_).day;
}

// Counts from Sunday as 0: for 1970-01-01, (719162 + 1) % 7 = 4, a Thursday.
DayOfWeek DateTime::DayOfWeekValue() const {
    // 0001-01-01 was a Monday.
    return static_cast<DayOfWeek>((ticks_ / TimeSpan::TicksPerDay + 1) % 7);
}

int DateTime::DayOfYear() const {
    const CivilDate date = CivilOf(ticks_);
    const int64_t startOfYear = DaysFromCivil(date.year, 1, 1) + DaysFromYearOneToUnixEpoch;
    // The added 1 makes January 1 day 1, and February 1 day 32.
    return static_cast<int>(ticks_ / TimeSpan::TicksPerDay - startOfYear) + 1;
}

DateTime DateTime::ToUniversalTime() const {
    // A value of any other kind is taken as local time.
    if (kind_ == DateTimeKind::Utc) {
        return *this;
    }
    // The offset is looked up at the local reading taken as UTC; close enough outside DST switches.
    const TimeSpan offset = LocalOffsetAt(DateTime(ticks_));
    return DateTime(ticks_ - offset.Ticks(), DateTimeKind::Utc);
}

DateTime DateTime::ToLocalTime() const {
    // A value of any other kind is taken as UTC, the opposite of ToUniversalTime, so a value
    // without a zone shifts in either conversion.
    if (kind_ == DateTimeKind::Local) {
        return *this;
    }
    const TimeSpan offset = LocalOffsetAt(*this);
    return DateTime(ticks_ + offset.Ticks(), DateTimeKind::Local);
}

}  // namespace engine
