#pragma once

#include <vector>

// The work of the two refreshes, the same on the device and on the development server: the daily one
// resets the daily player missions, the day's music coins and the day's advert counters; the point one
// renews every island's mission points and random choice events. Main thread only.
class BaseRefreshRules {
public:
    BaseRefreshRules() = delete;

    static void DailyWork();
    // The daily work without the player missions (the forced refresh of server mode).
    static void DailyCounters();
    static void PointWork();
};
