/*
 * Checks the press-and-hold counter behind the plus and minus buttons by feeding it time by hand,
 * so no real clock or frame loop is involved. Press() takes the first step, Advance() takes the
 * steps that have fallen due, and Release() or a limit ends the run. The counter keeps no count of
 * its own: it reads and writes the one in Gems through the hooks.
 */
#include <gtest/gtest.h>

#include "screens/character/GemHoldCounter.h"

namespace {

struct Gems {
    int count = 0;
    int max = 1000;
    int clicks = 0;
    std::function<bool()> limit = [] { return false; };
    // The hooks are, in order: read the count, write it, the most allowed, whether to stop early,
    // and a notice of a click. They capture this object's address, so a Gems must outlive its
    // counter and stay where it is.
    GemHoldCounter::Hooks Hooks() {
        return {[this] { return count; }, [this](int c) { count = c; }, [this] { return max; },
                [this] { return limit(); }, [this] { ++clicks; }};
    }
};

TEST(GemHoldCounterTest, HoldingMinusStepsByOneThenTensThenHundredsAndNeverBelowZero) {
    Gems gems;
    gems.count = 2000;
    GemHoldCounter hold(false, gems.Hooks());
    ASSERT_TRUE(hold.Press());
    EXPECT_EQ(gems.count, 1999);
    hold.Advance(0.49);
    EXPECT_EQ(gems.count, 1999) << "the first wait is half a second";
    hold.Advance(0.01);
    EXPECT_EQ(gems.count, 1998);
    // The step at half a second was the first of the ten single steps, so nine more complete them:
    // 1998 - 9 = 1989.
    for (int i = 0; i < 9; ++i)
        hold.Advance(0.15);
    EXPECT_EQ(gems.count, 1989) << "ten single steps 0.15 s apart";
    hold.Advance(0.15);
    EXPECT_EQ(gems.count, 1979) << "then tens";
    // The same pattern with tens: one was taken above, nine more at 0.1 s give 1979 - 90 = 1889.
    for (int i = 0; i < 9; ++i)
        hold.Advance(0.1);
    EXPECT_EQ(gems.count, 1889);
    hold.Advance(0.1);
    EXPECT_EQ(gems.count, 1789) << "then hundreds";
    hold.Advance(0.05);
    EXPECT_EQ(gems.count, 1689);
    // One long advance covers many 0.05 s steps. Sixteen hundreds bring 1689 down to 89 and the
    // next would pass zero, so the count ends at 0 and the run stops.
    hold.Advance(1.0);
    EXPECT_EQ(gems.count, 0);
    EXPECT_FALSE(hold.Running());
}

TEST(GemHoldCounterTest, HoldingPlusStopsAtTheHeldCount) {
    Gems gems;
    gems.max = 3;
    GemHoldCounter hold(true, gems.Hooks());
    ASSERT_TRUE(hold.Press());
    for (int i = 0; i < 100; ++i)
        hold.Advance(0.05);
    EXPECT_EQ(gems.count, 3);
    EXPECT_FALSE(hold.Running());
    GemHoldCounter again(true, gems.Hooks());
    EXPECT_FALSE(again.Press()) << "a press at the limit starts nothing";
}

TEST(GemHoldCounterTest, ThePlusStopsAtTheFirstSingleStepWhosePreviewReachesTheTopLevel) {
    Gems gems;
    // The preview reaches the top level with the 14th gem, inside the first ten of phase 3.
    gems.limit = [&gems] { return gems.count >= 14; };
    GemHoldCounter hold(true, gems.Hooks());
    ASSERT_TRUE(hold.Press());
    // Count so far: 1 from the press, 2 after this wait, and 11 after the nine single steps below.
    hold.Advance(0.5);
    for (int i = 0; i < 9; ++i)
        hold.Advance(0.15);
    EXPECT_EQ(gems.count, 11);
    // A full step of ten would land on 21. The limit is checked gem by gem within it, so it stops
    // at 12, 13, 14.
    hold.Advance(0.15);
    EXPECT_EQ(gems.count, 14);
    EXPECT_FALSE(hold.Running());
    GemHoldCounter again(true, gems.Hooks());
    EXPECT_FALSE(again.Press());
}

TEST(GemHoldCounterTest, AReleaseStopsAtOnce) {
    Gems gems;
    GemHoldCounter hold(true, gems.Hooks());
    ASSERT_TRUE(hold.Press());
    hold.Release();
    // Five seconds would bring many steps if the run were still alive. The one gem and one click
    // left are those of the press itself.
    hold.Advance(5.0);
    EXPECT_EQ(gems.count, 1);
    EXPECT_EQ(gems.clicks, 1);
}

}  // namespace
