/*
 * Checks engine timers by stepping simulated frames and counting how often their actions run. The
 * test cases start a timer, advance the frame stepper inherited from the fixture, and compare the
 * call counter, a log or the number of active timers with what is expected. The helper turns a
 * counter into a list of frame numbers, so a test can state when a timer fired as well as how
 * often. The expected frames throughout fit a step of a quarter second per frame.
 */
#include <gtest/gtest.h>

#include <optional>
#include <stdexcept>
#include <vector>

#include "engine/base/Lifetime.h"
#include "engine/base/Log.h"
#include "engine/base/Time.h"
#include "engine/tasks/Timers.h"
#include "tests/engine/tasks/FrameStepper.h"

namespace engine {
namespace {

using testing_support::TasksFixture;

// The counter is taken by reference because the timer's action changes it during Step. Frames are
// numbered from the start of this call, not from the start of the test, and several calls within
// one frame are recorded once.
class TimersTest : public TasksFixture {
protected:
    // The frames (1-based) in which the counter grew, over `count` frames.
    std::vector<int> FramesWithCalls(const int& counter, int count) {
        std::vector<int> frames;
        for (int frame = 1; frame <= count; ++frame) {
            int before = counter;
            frames_.Step();
            if (counter != before)
                frames.push_back(frame);
        }
        return frames;
    }
};

// One run of After with a 0.75 second delay: the clock it counts on, the global time scale, and
// the frames in which it must fire. An empty list means it must not fire within the observed
// frames.
struct AfterCase {
    const char* name;
    DelayKind clock;
    float timeScale;
    std::vector<int> expectedFrames;
};

class TimerAfterTest : public TimersTest, public ::testing::WithParamInterface<AfterCase> {};

TEST_P(TimerAfterTest, FiresOnceAfterTheFrameTime) {
    Time::SetTimeScale(GetParam().timeScale);
    int calls = 0;
    // The Disposable has to be held in a local, since destroying it stops the timer before it is
    // due.
    Disposable timer = Timers::After(
        0.75, [&] { ++calls; }, GetParam().clock);
    // Eight frames run well past the due time, so a timer that fired twice would show a second
    // entry.
    EXPECT_EQ(FramesWithCalls(calls, 8), GetParam().expectedFrames);
}

INSTANTIATE_TEST_SUITE_P(Clocks, TimerAfterTest,
                         ::testing::Values(AfterCase{"Scaled", DelayKind::Scaled, 1.0f, {3}},
                                           AfterCase{"ScaledAtScaleZero", DelayKind::Scaled, 0.0f, {}},
                                           AfterCase{"RealtimeAtScaleZero", DelayKind::Realtime, 0.0f, {3}},
                                           AfterCase{"ScaledAtDoubleSpeed", DelayKind::Scaled, 2.0f, {2}}),
                         [](const ::testing::TestParamInfo<AfterCase>& info) { return info.param.name; });

TEST_F(TimersTest, ATimerDisposedBeforeItsTimeNeverFires) {
    int calls = 0;
    Disposable timer = Timers::After(0.5, [&] { ++calls; });
    frames_.Step();
    timer.Dispose();
    // One frame before the dispose plus four after it is 1.25 seconds, well beyond the 0.5 second
    // delay.
    frames_.Step(4);
    EXPECT_EQ(calls, 0);
    EXPECT_EQ(Timers::ActiveCount(), 0u);
}

TEST_F(TimersTest, DroppingTheDisposableStopsTheTimer) {
    int calls = 0;
    {
        Disposable timer = Timers::EveryFrame([&] { ++calls; });
    }
    frames_.Step(3);
    EXPECT_EQ(calls, 0);
}

TEST_F(TimersTest, EveryFrameCallsOncePerFrameUntilDisposed) {
    int calls = 0;
    Disposable subscription = Timers::EveryFrame([&] { ++calls; });
    EXPECT_EQ(FramesWithCalls(calls, 3), (std::vector<int>{1, 2, 3}));
    subscription.Dispose();
    frames_.Step(2);
    EXPECT_EQ(calls, 3);
}

TEST_F(TimersTest, ASubscriptionMayDisposeItselfFromItsAction) {
    int calls = 0;
    // Declared empty first and assigned afterwards, so that the lambda can capture the variable
    // and dispose it while its own action is still running.
    Disposable subscription;
    subscription = Timers::EveryFrame([&] {
        if (++calls == 2)
            subscription.Dispose();
    });
    frames_.Step(5);
    EXPECT_EQ(calls, 2);
}

TEST_F(TimersTest, IntervalFiresEachPeriod) {
    int calls = 0;
    Disposable timer = Timers::Interval(0.5, [&] { ++calls; });
    EXPECT_EQ(FramesWithCalls(calls, 7), (std::vector<int>{2, 4, 6}));
}

TEST_F(TimersTest, ActionsMayStartNewTimers) {
    std::vector<int> log;
    // Keeps the inner timer alive after the outer action returns. A Disposable local to the lambda
    // would be destroyed there and stop the second timer before it fired.
    std::optional<Disposable> later;
    Disposable first = Timers::After(0.25, [&] {
        log.push_back(1);
        later.emplace(Timers::After(0.25, [&] { log.push_back(2); }));
    });
    frames_.Step(3);
    EXPECT_EQ(log, (std::vector<int>{1, 2}));
}

struct OwnerCase {
    const char* name;
    // A plain function pointer is enough because the case lambdas capture nothing; the counter and
    // the owner arrive as arguments.
    Disposable (*start)(int& calls, LifetimeRef owner);
};

class TimerOwnerTest : public TimersTest, public ::testing::WithParamInterface<OwnerCase> {};

TEST_P(TimerOwnerTest, ADeadOwnerStopsTheTimer) {
    int calls = 0;
    Lifetime owner;
    Disposable timer = GetParam().start(calls, owner.Ref());
    // The Disposable is still held here, so the owner's end is the one thing that can stop the
    // timer.
    owner.End();
    frames_.Step(6);
    EXPECT_EQ(calls, 0);
    EXPECT_EQ(Timers::ActiveCount(), 0u);
}

INSTANTIATE_TEST_SUITE_P(
    Kinds, TimerOwnerTest,
    ::testing::Values(OwnerCase{"After",
                                [](int& calls, LifetimeRef owner) {
                                    return Timers::After(
                                        0.25, [&calls] { ++calls; }, DelayKind::Scaled, owner);
                                }},
                      OwnerCase{"EveryFrame",
                                [](int& calls, LifetimeRef owner) {
                                    return Timers::EveryFrame([&calls] { ++calls; }, owner);
                                }},
                      OwnerCase{"Interval",
                                [](int& calls, LifetimeRef owner) {
                                    return Timers::Interval(
                                        0.25, [&calls] { ++calls; }, DelayKind::Scaled, owner);
                                }}),
    [](const ::testing::TestParamInfo<OwnerCase>& info) { return info.param.name; });

TEST_F(TimersTest, AThrowingActionIsLoggedAndItsTimerStopped) {
    LogCapture capture;
    Log::SetEchoToStderr(false);
    int calls = 0;
    Disposable subscription = Timers::EveryFrame([&] {
        ++calls;
        throw std::runtime_error("bad tick");
    });
    frames_.Step(3);
    // The echo setting is static and would carry over into later tests, so it is switched back on
    // here.
    Log::SetEchoToStderr(true);
    // Three frames were stepped but the action ran once: the throw ended the subscription, and the
    // exception did not escape from Step.
    EXPECT_EQ(calls, 1);
    EXPECT_TRUE(capture.Contains(LogLevel::Error, "bad tick"));
}

}  // namespace
}  // namespace engine
