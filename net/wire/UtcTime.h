#pragma once

#include <compare>
#include <cstdint>
#include <optional>

namespace wire {

// An instant in UTC with a resolution of 100 ns, counted from 0001-01-01T00:00:00Z.
// The range runs from that minimum to the last tick of 9999-12-31.
class UtcTime {
public:
    static constexpr int64_t kTicksPerSecond = 10'000'000;
    static constexpr int64_t kUnixEpochSeconds = 62'135'596'800;  // seconds from year 1 to 1970
    static constexpr int64_t kMaxTicks = 3'155'378'975'999'999'999;

    constexpr UtcTime() = default;

    static constexpr UtcTime Min() { return UtcTime{0}; }
    static constexpr UtcTime Max() { return UtcTime{kMaxTicks}; }
    static std::optional<UtcTime> FromTicks(int64_t ticks);
    // Nanoseconds are truncated to whole ticks; nothing outside the range is accepted.
    static std::optional<UtcTime> FromUnix(int64_t seconds, uint32_t nanoseconds = 0);
    static std::optional<UtcTime> FromCivil(int year, int month, int day, int hour = 0, int minute = 0,
                                            int second = 0);

    constexpr int64_t Ticks() const { return ticks_; }
    // Floor of the seconds since 1970 (ticks are never negative).
    constexpr int64_t UnixSeconds() const { return ticks_ / kTicksPerSecond - kUnixEpochSeconds; }
    // Fraction of that second, a multiple of 100.
    constexpr uint32_t UnixNanoseconds() const {
        return static_cast<uint32_t>(ticks_ % kTicksPerSecond) * 100;
    }
    UtcTime PlusSeconds(int64_t seconds) const;  // clamped to the range

    friend constexpr auto operator<=>(UtcTime, UtcTime) = default;

private:
    constexpr explicit UtcTime(int64_t ticks) : ticks_(ticks) {}
    int64_t ticks_ = 0;
};

}  // namespace wire
