/*
 * Feeds timed taps to a DebugConsoleGesture and checks when it unlocks and toggles the console.
 * Tap lists are built by Taps and Join and pressed one by one with explicit times, so no test
 * waits on a real clock. A gesture starts locked, counts quick corner taps until it enables, and
 * from then on reads bottom-right taps as toggles.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "screens/settings/DebugConsoleGesture.h"

namespace {

constexpr float W = 1920.0f;
constexpr float H = 1080.0f;

struct Tap {
    float x;
    float y;
    double at;
};

// The default gap of 0.3 s stays under the one-second limit, so a single run never restarts the
// count. Eight taps from 5.0 end at 7.1, which is why a run joined to them starts at 7.4.
std::vector<Tap> Taps(int count, float x, float y, double from, double gap = 0.3) {
    std::vector<Tap> taps;
    for (int i = 0; i < count; ++i)
        taps.push_back({x, y, from + gap * i});
    return taps;
}

std::vector<Tap> Join(std::vector<Tap> a, const std::vector<Tap>& b) {
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

TEST(DebugConsoleGestureTest, QuickCornerTapsEnableTheConsoleThenBottomRightTapsToggleIt) {
    struct Case {
        std::string name;
        std::vector<Tap> taps;
        bool enabled;
    };
    // Seventeen counted taps are needed. In the pause case the first run ends at 7.7 and the next
    // starts at 9.0, a gap of 1.3 s, so only the last ten count. Taps at x = 1700 add nothing,
    // which leaves 16.
    const std::vector<Case> cases = {
        {"17 bottom-right", Taps(17, 1900, 20, 5.0), true},
        {"16 bottom-right", Taps(16, 1900, 20, 5.0), false},
        {"8 top-right then 9 bottom-right", Join(Taps(8, 1900, 1060, 5.0), Taps(9, 1900, 20, 7.4)), true},
        {"a pause of more than a second restarts the count",
         Join(Taps(10, 1900, 20, 5.0), Taps(10, 1900, 20, 9.0)), false},
        {"outside the corners counts nothing", Join(Taps(8, 1700, 20, 5.0), Taps(16, 1900, 20, 7.4)), false},
        {"top-right taps stop counting past 7", Taps(20, 1900, 1060, 5.0), false},
    };
    for (const Case& c : cases) {
        DebugConsoleGesture gesture(true);
        int enabled = 0;
        gesture.OnEnable = [&enabled] { ++enabled; };
        for (const Tap& tap : c.taps)
            gesture.Press(tap.x, tap.y, W, H, tap.at);
        EXPECT_EQ(gesture.EnableDebugToolSingleton, c.enabled) << c.name;
        EXPECT_EQ(enabled, c.enabled ? 1 : 0) << c.name;
    }
}

TEST(DebugConsoleGestureTest, OnceEnabledEachBottomRightTapTogglesAndTopRightTapsDoNothing) {
    DebugConsoleGesture gesture(true);
    int toggles = 0;
    gesture.OnToggle = [&toggles] { ++toggles; };
    for (const Tap& tap : Taps(17, 1900, 20, 5.0))
        gesture.Press(tap.x, tap.y, W, H, tap.at);
    ASSERT_TRUE(gesture.EnableDebugToolSingleton);
    // Taps half a minute apart still toggle, as the pause limit matters only while counting. The
    // total of 2 also shows that the enabling tap was not itself a toggle.
    gesture.Press(1900, 20, W, H, 60.0);
    gesture.Press(1900, 20, W, H, 90.0);
    gesture.Press(1900, 1060, W, H, 91.0);
    EXPECT_EQ(toggles, 2);
}

TEST(DebugConsoleGestureTest, AGestureThatIsNotAvailableNeverReacts) {
    DebugConsoleGesture gesture(false);
    int calls = 0;
    gesture.OnEnable = [&calls] { ++calls; };
    gesture.OnToggle = [&calls] { ++calls; };
    // More than twice the taps needed, and the counter must not even start.
    for (const Tap& tap : Taps(40, 1900, 20, 5.0))
        gesture.Press(tap.x, tap.y, W, H, tap.at);
    EXPECT_FALSE(gesture.EnableDebugToolSingleton);
    EXPECT_EQ(gesture.EnabledebuggingCount, 0);
    EXPECT_EQ(calls, 0);
}

}  // namespace
