#pragma once

#include "engine/text/DateTime.h"

// The schedule of the two refreshes, shared by both forms of the base manager: the daily one at 19:00
// UTC, the point one at 04:00, 10:00, 16:00 and 22:00 UTC. A stamp marked local is taken as the instant
// it names; any other stamp is read as UTC. Stateless.
class BaseManagerBase {
public:
    BaseManagerBase() = delete;

    static constexpr int DailyRefreshHour = 19;
    // The longest visit of an island: the island returns the player to the lobby after it, so no
    // building's popup stays open longer.
    static constexpr int IslandStayHours = 3;

    // 19:00 of the stamp's date, or of the next date when the stamp is at 19:00 or later.
    static engine::DateTime MathDailyRefreshTime(engine::DateTime lastLoginTime);
    // The first of 04:00, 10:00, 16:00 and 22:00 after the stamp's hour began (04:00 of the next date
    // after 22:00).
    static engine::DateTime MathPointRefreshTime(engine::DateTime lastRefreshPointTime);
    // Due once now has reached the next refresh time (equal counts as due).
    static bool IsDue(engine::DateTime nextRefreshTime, engine::DateTime now);
    static bool IsDailyRefreshDue(engine::DateTime lastLoginTime, engine::DateTime now);
    static bool IsPointRefreshDue(engine::DateTime lastRefreshPointTime, engine::DateTime now);
};
