/*
 * Holds a duration as one signed tick count that every factory, reader and operator works on. The
 * From functions scale a fractional amount to ticks and round it; the readers either split the
 * count into clock fields or give the whole length in one unit.
 */
#pragma once

#include <compare>
#include <cstdint>

namespace engine {

// A length of time in 100-nanosecond ticks; may be negative.
class TimeSpan {
public:
    static constexpr int64_t TicksPerMillisecond = 10'000;
    static constexpr int64_t TicksPerSecond = 10'000'000;
    static constexpr int64_t TicksPerMinute = TicksPerSecond * 60;
    static constexpr int64_t TicksPerHour = TicksPerMinute * 60;
    static constexpr int64_t TicksPerDay = TicksPerHour * 24;

    constexpr TimeSpan() = default;
    // Explicit, so a bare integer can't silently pass as a duration.
    constexpr explicit TimeSpan(int64_t ticks) : ticks_(ticks) {}

    static constexpr TimeSpan Zero() { return TimeSpan{}; }
    static constexpr TimeSpan FromTicks(int64_t ticks) { return TimeSpan(ticks); }
    // Fractional inputs are rounded to the nearest tick.
    static constexpr TimeSpan FromSeconds(double seconds) {
        // The product must fit in int64_t, since the cast in Round doesn't check its range.
        return TimeSpan(Round(seconds * TicksPerSecond));
    }
    static constexpr TimeSpan FromMilliseconds(double ms) {
        return TimeSpan(Round(ms * TicksPerMillisecond));
    }
    static constexpr TimeSpan FromMinutes(double minutes) {
        return TimeSpan(Round(minutes * TicksPerMinute));
    }
    static constexpr TimeSpan FromHours(double hours) { return TimeSpan(Round(hours * TicksPerHour)); }
    static constexpr TimeSpan FromDays(double days) { return TimeSpan(Round(days * TicksPerDay)); }

    constexpr int64_t Ticks() const { return ticks_; }
    // Whole components, truncated toward zero like the fields of a clock display.
    constexpr int Days() const { return static_cast<int>(ticks_ / TicksPerDay); }
    // The remainder takes the sign of the ticks, so a negative span has negative fields: -90
    // minutes gives Hours() -1 and Minutes() -30.
    constexpr int Hours() const { return static_cast<int>((ticks_ / TicksPerHour) % 24); }
    constexpr int Minutes() const { return static_cast<int>((ticks_ / TicksPerMinute) % 60); }
    constexpr int Seconds() const { return static_cast<int>((ticks_ / TicksPerSecond) % 60); }
    constexpr int Milliseconds() const { return static_cast<int>((ticks_ / TicksPerMillisecond) % 1000); }

    // Converting before the division keeps the fraction: 36 hours give 1.5, where Days() gives 1.
    constexpr double TotalDays() const { return static_cast<double>(ticks_) / TicksPerDay; }
    constexpr double TotalHours() const { return static_cast<double>(ticks_) / TicksPerHour; }
    constexpr double TotalMinutes() const { return static_cast<double>(ticks_) / TicksPerMinute; }
    constexpr double TotalSeconds() const { return static_cast<double>(ticks_) / TicksPerSecond; }
    constexpr double TotalMilliseconds() const { return static_cast<double>(ticks_) / TicksPerMillisecond; }

    constexpr TimeSpan operator+(TimeSpan other) const { return TimeSpan(ticks_ + other.ticks_); }
    constexpr TimeSpan operator-(TimeSpan other) const { return TimeSpan(ticks_ - other.ticks_); }
    constexpr TimeSpan operator-() const { return TimeSpan(-ticks_); }
    // Compares ticks_, and being defaulted also supplies ==.
    constexpr auto operator<=>(const TimeSpan&) const = default;

private:
    // The cast truncates toward zero, so the half is added away from zero: 2.5 becomes 3 and -2.5
    // becomes -3.
    static constexpr int64_t Round(double value) {
        return static_cast<int64_t>(value < 0 ? value - 0.5 : value + 0.5);
    }

    int64_t ticks_ = 0;
};

}  // namespace engine
