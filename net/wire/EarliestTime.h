#pragma once

#include <cstdint>
#include <functional>

#include "net/wire/UtcTime.h"

namespace wire {

// The default of every time member: the minimum date-time taken as device-local time and converted
// to UTC. East of UTC (or at UTC) the conversion clamps to the minimum; west of UTC the result is
// later than the minimum by the zone's distance from UTC. The zone comes from a provider so that
// tests and tools can pin it; the value is cached until the provider changes.
class EarliestTime {
public:
    // Seconds that local time is ahead of UTC (negative west of UTC).
    using UtcOffsetProvider = std::function<int64_t()>;

    static UtcTime Get();
    static void SetUtcOffsetProvider(UtcOffsetProvider provider);
    static void UseSystemTimeZone();
    static UtcTime ForUtcOffset(int64_t offsetSeconds);
    static int64_t SystemUtcOffsetSeconds();
};

}  // namespace wire
