// The two refresh schedules: the next daily and point refresh of a stamp, across day, week, month and
// year ends and in other time zones, and the due test.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/text/DateTime.h"
#include "island/base/base/BaseManagerBase.h"

namespace island_test {
namespace {

// Checks the schedule functions of BaseManagerBase, which take a stamp and give the first refresh
// after it, against tables of fixed UTC times. The due functions are then tried with a stamp and a
// clock time just before and exactly at the refresh. The zone test alone changes the local offset,
// which is set through a static call and is therefore put back when its loop ends.
engine::DateTime Utc(int y, int mo, int d, int h, int mi = 0, int s = 0) {
    return *engine::DateTime::FromParts(y, mo, d, h, mi, s, 0, engine::DateTimeKind::Utc);
}

// One table row: next is the refresh expected after stamp, and it lies strictly later even when
// the stamp falls on a refresh hour itself. The text names the row when a check fails.
struct Stamp {
    std::string what;
    engine::DateTime stamp;
    engine::DateTime next;
};

TEST(RefreshScheduleTest, TheDailyRefreshFallsAt19Utc) {
    // The hour itself already belongs to the next day's refresh: 18:59:59 leads to 19:00 the same
    // day, 19:00:00 to 19:00 a day later. Adding that day has to follow the calendar, so 28
    // February leads to 1 March in 2026 but to 29 February in 2028. MinValue is midnight on the
    // first day of year 1, hence 19:00 that day.
    const std::vector<Stamp> cases = {
        {"midnight", Utc(2026, 3, 2, 0, 0), Utc(2026, 3, 2, 19)},
        {"a second before", Utc(2026, 3, 2, 18, 59, 59), Utc(2026, 3, 2, 19)},
        {"at the hour", Utc(2026, 3, 2, 19, 0, 0), Utc(2026, 3, 3, 19)},
        {"late evening", Utc(2026, 3, 2, 23, 59, 59), Utc(2026, 3, 3, 19)},
        {"Sunday into Monday", Utc(2026, 3, 8, 20), Utc(2026, 3, 9, 19)},
        {"end of February", Utc(2026, 2, 28, 21), Utc(2026, 3, 1, 19)},
        {"leap day", Utc(2028, 2, 28, 19, 30), Utc(2028, 2, 29, 19)},
        {"New Year's Eve", Utc(2026, 12, 31, 22), Utc(2027, 1, 1, 19)},
        {"a new save", engine::DateTime::MinValue(), Utc(1, 1, 1, 19)},
    };
    for (const Stamp& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(BaseManagerBase::MathDailyRefreshTime(c.stamp), c.next) << c.stamp.ToIsoString();
    }
}

TEST(RefreshScheduleTest, ThePointRefreshFallsAt4_10_16And22Utc) {
    // The points lie six hours apart, also over midnight from 22:00 to 04:00. A stamp exactly on a
    // point moves to the following one, and from 22:00 on the answer is 04:00 of the next day,
    // which may be in a new month or year.
    const std::vector<Stamp> cases = {
        {"night", Utc(2026, 3, 2, 0, 10), Utc(2026, 3, 2, 4)},
        {"03:59", Utc(2026, 3, 2, 3, 59), Utc(2026, 3, 2, 4)},
        {"04:00", Utc(2026, 3, 2, 4, 0), Utc(2026, 3, 2, 10)},
        {"09:59", Utc(2026, 3, 2, 9, 59, 59), Utc(2026, 3, 2, 10)},
        {"10:00", Utc(2026, 3, 2, 10), Utc(2026, 3, 2, 16)},
        {"16:00", Utc(2026, 3, 2, 16), Utc(2026, 3, 2, 22)},
        {"21:59", Utc(2026, 3, 2, 21, 59), Utc(2026, 3, 2, 22)},
        {"22:00", Utc(2026, 3, 2, 22, 0), Utc(2026, 3, 3, 4)},
        {"Saturday into Sunday", Utc(2026, 3, 7, 23, 10), Utc(2026, 3, 8, 4)},
        {"last of a month", Utc(2026, 4, 30, 23, 30), Utc(2026, 5, 1, 4)},
        {"New Year's Eve", Utc(2026, 12, 31, 23, 30), Utc(2027, 1, 1, 4)},
    };
    for (const Stamp& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(BaseManagerBase::MathPointRefreshTime(c.stamp), c.next) << c.stamp.ToIsoString();
    }
}

// A stamp the device wrote in its own zone names the same instant: the schedule stays on UTC.
TEST(RefreshScheduleTest, StampsInOtherZonesAreTakenAsTheirUtcInstant) {
    struct Zoned {
        std::string what;
        int offsetHours;
        engine::DateTime utcInstant;
    };
    // The instants are chosen so that reading the local hour would mislead. 11:30 UTC is 19:30 in
    // Taipei, which would seem past the daily refresh though it is still to come that day; 21:00
    // UTC is 16:00 in New York, which would seem before it though it has gone by.
    const std::vector<Zoned> cases = {
        {"Taipei evening", 8, Utc(2026, 3, 2, 11, 30)},
        {"Taipei after midnight", 8, Utc(2026, 3, 2, 18, 30)},
        {"New York", -5, Utc(2026, 3, 2, 21)},
        {"Tokyo Sunday night", 9, Utc(2026, 3, 8, 15, 0)},
    };
    for (const Zoned& c : cases) {
        SCOPED_TRACE(c.what);
        // Must be set before the conversion below, and stay set while the schedule functions turn
        // the local stamp back into UTC.
        engine::DateTime::SetLocalOffsetOverride(engine::TimeSpan::FromHours(c.offsetHours));
        const engine::DateTime local = c.utcInstant.ToLocalTime();
        // Makes sure the stamp really is a local one; with a UTC stamp the comparisons below would
        // prove nothing.
        EXPECT_EQ(local.Kind(), engine::DateTimeKind::Local);
        EXPECT_EQ(BaseManagerBase::MathDailyRefreshTime(local),
                  BaseManagerBase::MathDailyRefreshTime(c.utcInstant));
        EXPECT_EQ(BaseManagerBase::MathPointRefreshTime(local),
                  BaseManagerBase::MathPointRefreshTime(c.utcInstant));
        // The result must itself be expressed in UTC. Given in Taipei time, the same instant would
        // show hour 3.
        EXPECT_EQ(BaseManagerBase::MathDailyRefreshTime(local).Hour(), 19);
    }
    // Removes the override, so tests that run later in this process do not inherit the last zone.
    engine::DateTime::SetLocalOffsetOverride(std::nullopt);
}

TEST(RefreshScheduleTest, ARefreshIsDueFromItsTimeOn) {
    // From noon the next daily refresh is at 19:00 and the next point refresh at 16:00. Each is
    // tried one second early and then on the hour, where it is already due.
    const engine::DateTime stamp = Utc(2026, 3, 2, 12);
    EXPECT_FALSE(BaseManagerBase::IsDailyRefreshDue(stamp, Utc(2026, 3, 2, 18, 59, 59)));
    EXPECT_TRUE(BaseManagerBase::IsDailyRefreshDue(stamp, Utc(2026, 3, 2, 19)));
    EXPECT_FALSE(BaseManagerBase::IsPointRefreshDue(stamp, Utc(2026, 3, 2, 15, 59, 59)));
    EXPECT_TRUE(BaseManagerBase::IsPointRefreshDue(stamp, Utc(2026, 3, 2, 16)));
    // A new save is due for both at once; a stamp ahead of the clock (set back) is due for neither.
    EXPECT_TRUE(BaseManagerBase::IsDailyRefreshDue(engine::DateTime::MinValue(), stamp));
    EXPECT_TRUE(BaseManagerBase::IsPointRefreshDue(engine::DateTime::MinValue(), stamp));
    // The stamp of 5 March has its next refreshes at 19:00 and 16:00 that day, both later than the
    // clock on 2 March, so neither is due until the clock catches up.
    EXPECT_FALSE(BaseManagerBase::IsDailyRefreshDue(Utc(2026, 3, 5, 12), stamp));
    EXPECT_FALSE(BaseManagerBase::IsPointRefreshDue(Utc(2026, 3, 5, 12), stamp));
}

}  // namespace
}  // namespace island_test
