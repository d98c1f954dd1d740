/*
 * Caches the default time as one process-wide tick count, worked out from the system zone on first
 * use and replaced when an offset provider is set.
 */
#include "net/wire/EarliestTime.h"

#include <atomic>
#include <ctime>

namespace wire {
namespace {

std::atomic<int64_t>& CachedTicks() {
    // A function-local static is initialised once even under several threads, and is ready for
    // records built during static initialisation.
    static std::atomic<int64_t> ticks{
        EarliestTime::ForUtcOffset(EarliestTime::SystemUtcOffsetSeconds()).Ticks()};
    return ticks;
}

}  // namespace

UtcTime EarliestTime::Get() {
    return UtcTime::FromTicks(CachedTicks().load(std::memory_order_relaxed)).value_or(UtcTime::Min());
}

void EarliestTime::SetUtcOffsetProvider(UtcOffsetProvider provider) {
    // The provider is called once, here, and not kept; later changes in what it would return need
    // another call.
    const int64_t offset = provider ? provider() : SystemUtcOffsetSeconds();
    CachedTicks().store(ForUtcOffset(offset).Ticks(), std::memory_order_relaxed);
}

void EarliestTime::UseSystemTimeZone() {
    SetUtcOffsetProvider(nullptr);
}

UtcTime EarliestTime::ForUtcOffset(int64_t offsetSeconds) {
    // An offset of -18000 (five hours west) gives the minimum plus 18000 seconds; +3600 would fall
    // before the minimum, so it gives the minimum itself.
    return offsetSeconds >= 0 ? UtcTime::Min() : UtcTime::Min().PlusSeconds(-offsetSeconds);
}

int64_t EarliestTime::SystemUtcOffsetSeconds() {
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    if (localtime_r(&now, &local) == nullptr) {
        return 0;
    }
    // The offset in force now, daylight saving included.
    return local.tm_gmtoff;
}

}  // namespace wire
