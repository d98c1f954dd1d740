/*
 * Each stored stamp goes through AsUtc, is mapped to the first refresh hour after it, and is then
 * compared with the current time, so hours are compared in UTC.
 */
#include "island/base/base/BaseManagerBase.h"

namespace {

// A stamp without a kind keeps its clock reading and is only relabelled; shifting it would move
// its refresh hour.
engine::DateTime AsUtc(engine::DateTime stamp) {
    if (stamp.Kind() == engine::DateTimeKind::Local)
        return stamp.ToUniversalTime();
    return stamp.WithKind(engine::DateTimeKind::Utc);
}

engine::DateTime AtHour(engine::DateTime day, int hour) {
    return day.Date().AddHours(hour).WithKind(engine::DateTimeKind::Utc);
}

}  // namespace

engine::DateTime BaseManagerBase::MathDailyRefreshTime(engine::DateTime lastLoginTime) {
    const engine::DateTime stamp = AsUtc(lastLoginTime);
    engine::DateTime next = AtHour(stamp, DailyRefreshHour);
    // A stamp at 19:00 sharp yields 19:00 tomorrow, so a refresh stamped on the hour isn't due
    // again at once; 18:59 yields 19:00 today.
    if (stamp.Hour() >= DailyRefreshHour)
        next = next.AddDays(1);
    return next;
}

engine::DateTime BaseManagerBase::MathPointRefreshTime(engine::DateTime lastRefreshPointTime) {
    const engine::DateTime stamp = AsUtc(lastRefreshPointTime);
    const int hour = stamp.Hour();
    if (hour < 4)
        return AtHour(stamp, 4);
    if (hour < 10)
        return AtHour(stamp, 10);
    if (hour < 16)
        return AtHour(stamp, 16);
    if (hour < 22)
        return AtHour(stamp, 22);
    // For example, 23:10 gives 04:00 of the next date.
    return AtHour(stamp, 4).AddDays(1);
}

bool BaseManagerBase::IsDue(engine::DateTime nextRefreshTime, engine::DateTime now) {
    return AsUtc(now) >= nextRefreshTime;
}

bool BaseManagerBase::IsDailyRefreshDue(engine::DateTime lastLoginTime, engine::DateTime now) {
    return IsDue(MathDailyRefreshTime(lastLoginTime), now);
}

bool BaseManagerBase::IsPointRefreshDue(engine::DateTime lastRefreshPointTime, engine::DateTime now) {
    return IsDue(MathPointRefreshTime(lastRefreshPointTime), now);
}
