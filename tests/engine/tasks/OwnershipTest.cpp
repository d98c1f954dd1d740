/*
 * Checks that tasks and routines bound to an owner stop once the owner's lifetime ends. RunOwned
 * and Routines::Start take a reference to the lifetime; the tests end it or stop the routines,
 * step some frames, and then read counters, flags and task states to see that no body code ran on.
 * A body's first step runs inside the starting call, so a counting routine already stands at 1
 * before the first frame. Owner::Touch turns a late run into a test failure.
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <ostream>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/base/Lifetime.h"
#include "engine/base/Log.h"
#include "engine/tasks/Awaitables.h"
#include "engine/tasks/Routines.h"
#include "engine/tasks/RunOwned.h"
#include "engine/tasks/Task.h"
#include "engine/tasks/TaskCancelled.h"
#include "engine/tasks/TaskCombinators.h"
#include "tests/engine/tasks/FrameStepper.h"

namespace engine {
namespace {

using testing_support::TasksFixture;

// Placed first in a coroutine body, it reports the destruction of the frame through the shared
// bool, even when the body never reaches its end.
struct OwnedDestroyFlag {
    std::shared_ptr<bool> destroyed;
    ~OwnedDestroyFlag() {
        if (destroyed)
            *destroyed = true;
    }
};

// A scene object stand-in: tasks that touch it after it died would be a fault.
struct Owner {
    // Ends by an explicit End call or together with the Owner object; the tests use both ways.
    Lifetime lifetime;
    int touches = 0;
    void Touch() {
        // A failed ASSERT returns from Touch only, so a late call is reported but not counted, and
        // the calling coroutine goes on.
        ASSERT_TRUE(lifetime.Alive()) << "touched after death";
        ++touches;
    }
};

Task<void> HelperAwaitingFrames() {
    co_await NextFrame();
    co_await NextFrame();
}

// One kind of wait to try on a dying owner. The name becomes part of the test's name, so it must
// be unique and made of letters and digits.
struct WaitKindCase {
    const char* name;
    std::function<Task<void>(Owner&)> wait;
    // GoogleTest finds this through argument-dependent lookup and prints the case's name in place
    // of the struct's raw bytes.
    friend void PrintTo(const WaitKindCase& c, std::ostream* out) { *out << c.name; }
};

class OwnedWaitTest : public TasksFixture, public ::testing::WithParamInterface<WaitKindCase> {};

// Runs once for each kind of wait. The body touches the owner, suspends in the wait, and must be
// cancelled there with its frame destroyed instead of reaching the second touch.
TEST_P(OwnedWaitTest, ADeadOwnersTaskStopsAtItsNextResumption) {
    Owner owner;
    auto destroyed = std::make_shared<bool>(false);
    bool after = false;
    Task<void> task = RunOwned(owner.lifetime.Ref(), [&]() -> Task<void> {
        OwnedDestroyFlag flag{destroyed};
        owner.Touch();
        co_await GetParam().wait(owner);
        after = true;
        owner.Touch();
    });
    // Read from the owner instead of assumed to be 1, because the WaitUntil case's predicate
    // touches the owner too if it is called while the owner lives.
    int touchesWhileAlive = owner.touches;
    owner.lifetime.End();
    // Six frames outlast the waits that count frames (three for DelayFrames, two for the helper),
    // so a task that was wrongly kept would get past them and set after.
    frames_.Step(6);
    EXPECT_EQ(owner.touches, touchesWhileAlive);
    EXPECT_FALSE(after);
    EXPECT_TRUE(*destroyed);
    EXPECT_TRUE(task.IsCancelled());
}

INSTANTIATE_TEST_SUITE_P(
    Waits, OwnedWaitTest,
    ::testing::Values(
        WaitKindCase{"NextFrame", [](Owner&) -> Task<void> { co_await NextFrame(); }},
        WaitKindCase{"EndOfFrame", [](Owner&) -> Task<void> { co_await EndOfFrame(); }},
        WaitKindCase{"LongDelay", [](Owner&) -> Task<void> { co_await DelaySeconds(100.0); }},
        WaitKindCase{"DelayFrames", [](Owner&) -> Task<void> { co_await DelayFrames(3); }},
        // The predicate reads the owner: it must not be called once the owner died.
        WaitKindCase{"WaitUntil",
                     [](Owner& owner) -> Task<void> {
                         // Returning false keeps the wait open for good, so only the owner's death
                         // can end this case.
                         co_await WaitUntil([&owner] {
                             owner.Touch();
                             return false;
                         });
                     }},
        WaitKindCase{"NestedHelper", [](Owner&) -> Task<void> { co_await HelperAwaitingFrames(); }},
        WaitKindCase{"WithTimeout",
                     [](Owner&) -> Task<void> { co_await WithTimeout(HelperAwaitingFrames(), 10.0); }},
        WaitKindCase{"WhenAll",
                     [](Owner&) -> Task<void> {
                         std::vector<Task<void>> both;
                         both.push_back(HelperAwaitingFrames());
                         both.push_back(HelperAwaitingFrames());
                         co_await WhenAll(std::move(both));
                     }}),
    [](const ::testing::TestParamInfo<WaitKindCase>& info) { return info.param.name; });

class OwnershipTest : public TasksFixture {};

TEST_F(OwnershipTest, AnOwnedTaskRunsNormallyWhileItsOwnerLives) {
    Owner owner;
    Task<int> task = RunOwned(owner.lifetime.Ref(), [&]() -> Task<int> {
        co_await NextFrame();
        owner.Touch();
        co_return 5;
    });
    frames_.Step();
    ASSERT_TRUE(task.IsSucceeded());
    EXPECT_EQ(task.Result(), 5);
}

TEST_F(OwnershipTest, AwaitingACancelledTaskThrowsTaskCancelled) {
    Owner popup;
    bool cancelledSeen = false;
    auto caller = [&]() -> Task<void> {
        try {
            co_await RunOwned(popup.lifetime.Ref(), []() -> Task<void> { co_await DelaySeconds(10.0); });
        } catch (const TaskCancelled&) {
            cancelledSeen = true;
        }
    };
    Task<void> task = caller();
    // Only the inner task belongs to the popup. The caller has no owner, so it lives on, receives
    // the cancellation as an exception, handles it and finishes normally.
    popup.lifetime.End();
    frames_.Step();
    EXPECT_TRUE(cancelledSeen);
    EXPECT_TRUE(task.IsSucceeded());
}

TEST_F(OwnershipTest, DroppingATaskThatAnotherTaskAwaitsGivesTheAwaiterTaskCancelled) {
    auto hang = []() -> Task<void> { co_await WaitUntil([] { return false; }); };
    Task<void> inner = hang();
    bool cancelledSeen = false;
    auto outer = [&]() -> Task<void> {
        try {
            // Awaits the named variable and not a temporary, so the test can drop the inner task
            // while this one is suspended on it.
            co_await inner;
        } catch (const TaskCancelled&) {
            cancelledSeen = true;
        }
    };
    Task<void> task = outer();
    // Destroys the hanging coroutine's frame. The awaiter must still be woken, or it would wait
    // for a result that nobody can deliver.
    inner = Task<void>();
    frames_.Step();
    EXPECT_TRUE(cancelledSeen);
    EXPECT_TRUE(task.IsSucceeded());
}

TEST_F(OwnershipTest, AForgottenOwnedTaskEndsQuietlyWhenItsOwnerDies) {
    LogCapture capture;
    Owner owner;
    // Nobody holds this task after Forget, so nobody can observe how it ends. Cancellation through
    // the owner's death must not be logged as an error, and the task must leave the list of
    // forgotten ones.
    RunOwned(owner.lifetime.Ref(), [&]() -> Task<void> {
        co_await NextFrame();
        owner.Touch();
    }).Forget();
    owner.lifetime.End();
    frames_.Step(2);
    EXPECT_EQ(capture.Count(LogLevel::Error), 0u);
    EXPECT_EQ(detail::TaskRuntime::ForgottenTaskCount(), 0u);
}

// With a dead owner not even the first step runs: the task comes back cancelled and the routine
// handle comes back empty.
TEST_F(OwnershipTest, NothingRunsForAnOwnerThatIsAlreadyDead) {
    Owner owner;
    owner.lifetime.End();
    bool ran = false;
    Task<int> task = RunOwned(owner.lifetime.Ref(), [&]() -> Task<int> {
        ran = true;
        co_return 1;
    });
    // The braces pair the lifetime with the owner's address; the address is what StopAll and
    // RunningCount are given to pick out one owner's routines.
    RoutineHandle routine = Routines::Start({owner.lifetime.Ref(), &owner}, [&]() -> Task<void> {
        ran = true;
        co_return;
    });
    EXPECT_FALSE(ran);
    EXPECT_TRUE(task.IsCancelled());
    EXPECT_TRUE(routine.Empty());
    EXPECT_FALSE(routine.IsRunning());
}

class RoutinesTest : public TasksFixture {
protected:
    // Starts an endless routine that counts its steps: 1 inside Start, then one more for each
    // frame, so three frames give 4. Owner and counter are captured by reference, so the counter
    // must outlive the routine.
    RoutineHandle StartCounting(Owner& owner, int& counter) {
        return Routines::Start({owner.lifetime.Ref(), &owner}, [&owner, &counter]() -> Task<void> {
            while (true) {
                owner.Touch();
                ++counter;
                co_await NextFrame();
            }
        });
    }
};

TEST_F(RoutinesTest, TheFirstStepRunsInsideStartAndTheRoutineStepsEachFrame) {
    Owner owner;
    int counter = 0;
    RoutineHandle handle = StartCounting(owner, counter);
    EXPECT_EQ(counter, 1);
    EXPECT_TRUE(handle.IsRunning());
    frames_.Step(3);
    EXPECT_EQ(counter, 4);
}

TEST_F(RoutinesTest, StopEndsTheRoutineBeforeItsNextStep) {
    Owner owner;
    int counter = 0;
    RoutineHandle handle = StartCounting(owner, counter);
    frames_.Step();
    // The counter stands at 2 here, one from Start and one from the frame, and must stay there
    // through the next three frames.
    handle.Stop();
    EXPECT_FALSE(handle.IsRunning());
    frames_.Step(3);
    EXPECT_EQ(counter, 2);
}

TEST_F(RoutinesTest, StopAllStopsOnlyThatOwnersRoutines) {
    Owner first;
    Owner second;
    int firstA = 0;
    int firstB = 0;
    int secondA = 0;
    // The returned handle is dropped at once and the routine keeps running, as the count of 2
    // below confirms; a handle does not own its routine.
    StartCounting(first, firstA);
    StartCounting(first, firstB);
    RoutineHandle other = StartCounting(second, secondA);
    EXPECT_EQ(Routines::RunningCount(&first), 2u);
    Routines::StopAll(&first);
    frames_.Step(2);
    EXPECT_EQ(firstA, 1);
    EXPECT_EQ(firstB, 1);
    // The second owner's routine is untouched: one step inside Start and two from the frames.
    EXPECT_EQ(secondA, 3);
    EXPECT_TRUE(other.IsRunning());
    EXPECT_EQ(Routines::RunningCount(&first), 0u);
}

TEST_F(RoutinesTest, RoutinesOfADestroyedOwnerEnd) {
    auto owner = std::make_unique<Owner>();
    int counter = 0;
    RoutineHandle handle = StartCounting(*owner, counter);
    frames_.Step();
    owner.reset();  // the owner's code must never run again
    // Checked before any frame is stepped: the handle must report the end as soon as the owner is
    // gone.
    EXPECT_FALSE(handle.IsRunning());
    frames_.Step(3);
    EXPECT_EQ(counter, 2);
    // Without an argument the count covers the routines of every owner.
    EXPECT_EQ(Routines::RunningCount(), 0u);
}

TEST_F(RoutinesTest, ARoutineMayStopEveryRoutineOfItsOwnerFromInside) {
    Owner owner;
    int counter = 0;
    bool afterStop = false;
    StartCounting(owner, counter);
    Routines::Start({owner.lifetime.Ref(), &owner}, [&]() -> Task<void> {
        co_await NextFrame();
        // The stopper belongs to the same owner, so it stops itself while its own body is running.
        // It must get no further than its next wait.
        Routines::StopAll(&owner);
        co_await NextFrame();
        afterStop = true;
    });
    frames_.Step(3);
    EXPECT_FALSE(afterStop);
    // Frame 1 runs the counter's step before the stopper's; nothing of either runs afterwards.
    EXPECT_EQ(counter, 2);
    EXPECT_EQ(Routines::RunningCount(), 0u);
}

TEST_F(RoutinesTest, ARoutineThatFinishesIsNoLongerRunning) {
    Owner owner;
    RoutineHandle handle =
        Routines::Start({owner.lifetime.Ref(), &owner}, []() -> Task<void> { co_await NextFrame(); });
    EXPECT_TRUE(handle.IsRunning());
    frames_.Step();
    EXPECT_FALSE(handle.IsRunning());
    handle.Stop();  // harmless
}

TEST_F(RoutinesTest, AnExceptionThatEndsARoutineIsLogged) {
    LogCapture capture;
    // Echo is a process-wide setting, so it is switched back on before the expectation; the
    // capture records the error either way.
    Log::SetEchoToStderr(false);
    Owner owner;
    Routines::Start({owner.lifetime.Ref(), &owner}, []() -> Task<void> {
        co_await NextFrame();
        throw std::runtime_error("routine broke");
    });
    frames_.Step();
    Log::SetEchoToStderr(true);
    EXPECT_TRUE(capture.Contains(LogLevel::Error, "routine broke"));
}

}  // namespace
}  // namespace engine
