/*
 * Checks the basic rules of Task: a coroutine runs at once up to its first suspension, continues
 * when a frame is stepped, and hands its value or exception to whoever awaits it or calls Result.
 * The later tests cover ownership: dropping a task destroys its frame and the tasks it awaits,
 * while Forget lets it run on and logs a failure that nobody can observe. The last test checks
 * that the reset hooks clear all kinds of pending work.
 */
#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/base/FrameHooks.h"
#include "engine/base/Log.h"
#include "engine/tasks/Awaitables.h"
#include "engine/tasks/Routines.h"
#include "engine/tasks/Task.h"
#include "engine/tasks/TaskRuntime.h"
#include "engine/tasks/Timers.h"
#include "tests/engine/tasks/FrameStepper.h"

namespace engine {
namespace {

using testing_support::TasksFixture;

// Sets a flag when destroyed, to show that a coroutine frame was destroyed.
struct TaskDestroyFlag {
    // Shared with the test, which reads it after the coroutine frame is gone.
    std::shared_ptr<bool> destroyed;
    ~TaskDestroyFlag() {
        if (destroyed)
            *destroyed = true;
    }
};

// The frame stores only the reference, so the caller's vector must outlive the task.
Task<void> Steps(std::vector<std::string>& log) {
    log.push_back("first");
    co_await NextFrame();
    log.push_back("second");
}

Task<int> Immediate(int value) {
    co_return value;
}

Task<int> AfterFrame(int value) {
    co_await NextFrame();
    co_return value;
}

// Suspends through AfterFrame and multiplies on resumption, so 21 gives 42 one frame later.
Task<int> Doubled(int value) {
    co_return 2 * co_await AfterFrame(value);
}

Task<int> ThrowsAfterFrame() {
    co_await NextFrame();
    throw std::runtime_error("boom");
}

// Awaits a task that is stored elsewhere and held here by reference, so that task must not be
// moved or destroyed while this one waits.
Task<int> AddOne(Task<int>& previous) {
    co_return 1 + co_await previous;
}

class TaskTest : public TasksFixture {};

TEST_F(TaskTest, FirstStepRunsInsideTheCallAndTheRestAfterAFrame) {
    std::vector<std::string> log;
    Task<void> task = Steps(log);
    EXPECT_EQ(log, std::vector<std::string>{"first"});
    EXPECT_FALSE(task.IsCompleted());
    frames_.Step();
    EXPECT_EQ(log, (std::vector<std::string>{"first", "second"}));
    EXPECT_TRUE(task.IsSucceeded());
}

TEST_F(TaskTest, ATaskThatNeverSuspendsIsFinishedWhenTheCallReturns) {
    Task<int> task = Immediate(5);
    ASSERT_TRUE(task.IsCompleted());
    EXPECT_EQ(task.Result(), 5);
}

TEST_F(TaskTest, AwaitingPassesTheValueUpTheChain) {
    Task<int> task = Doubled(21);
    EXPECT_FALSE(task.IsCompleted());
    frames_.Step();
    ASSERT_TRUE(task.IsSucceeded());
    EXPECT_EQ(std::move(task).Result(), 42);
}

TEST_F(TaskTest, AnExceptionReachesTheAwaiter) {
    std::string caught;
    auto outer = [&]() -> Task<void> {
        try {
            co_await ThrowsAfterFrame();
        } catch (const std::runtime_error& e) {
            caught = e.what();
        }
    };
    Task<void> task = outer();
    frames_.Step();
    EXPECT_EQ(caught, "boom");
    // The outer task caught the exception itself, so it counts as succeeded although the task it
    // awaited failed.
    EXPECT_TRUE(task.IsSucceeded());
}

TEST_F(TaskTest, ResultRethrowsTheTasksException) {
    Task<int> task = ThrowsAfterFrame();
    frames_.Step();
    ASSERT_TRUE(task.IsFaulted());
    EXPECT_THROW(task.Result(), std::runtime_error);
}

TEST_F(TaskTest, ResultOfAnUnfinishedTaskIsALogicError) {
    Task<int> task = AfterFrame(1);
    // Result does not wait for the value; asking too early throws.
    EXPECT_THROW(task.Result(), std::logic_error);
}

TEST_F(TaskTest, ALongChainOfAwaitersFinishesWithoutGrowingTheStack) {
    // Each task awaits the one before it; the first one's resumption finishes them all in one go.
    constexpr int kLength = 100000;
    std::vector<Task<int>> chain;
    // Room for all tasks is taken up front: a reallocation would move them and leave the
    // references held by the waiting AddOne calls dangling.
    chain.reserve(kLength + 1);
    chain.push_back(AfterFrame(0));
    for (int i = 0; i < kLength; ++i)
        chain.push_back(AddOne(chain.back()));
    // The first task yields 0 and each of the 100000 others adds 1, all within this frame. Nested
    // resumptions would need a stack that many calls deep.
    frames_.Step();
    ASSERT_TRUE(chain.back().IsSucceeded());
    EXPECT_EQ(chain.back().Result(), kLength);
}

TEST_F(TaskTest, DroppingAnUnfinishedTaskDestroysItsFrameAndNeverResumesIt) {
    auto destroyed = std::make_shared<bool>(false);
    bool resumed = false;
    auto body = [&]() -> Task<void> {
        TaskDestroyFlag flag{destroyed};
        co_await NextFrame();
        resumed = true;
    };
    {
        Task<void> task = body();
        EXPECT_FALSE(*destroyed);
    }
    // No frame has been stepped yet, so the frame must have been destroyed by the drop itself and
    // not by a later clean-up.
    EXPECT_TRUE(*destroyed);
    frames_.Step(2);
    EXPECT_FALSE(resumed);
}

TEST_F(TaskTest, DroppingAnOuterTaskCancelsTheTaskItAwaits) {
    auto innerDestroyed = std::make_shared<bool>(false);
    bool innerResumed = false;
    auto inner = [&]() -> Task<void> {
        TaskDestroyFlag flag{innerDestroyed};
        co_await NextFrame();
        innerResumed = true;
    };
    // The temporary returned by inner() lives in the outer coroutine's frame during the await, so
    // destroying that frame drops the inner task too.
    auto outer = [&]() -> Task<void> { co_await inner(); };
    { Task<void> task = outer(); }
    EXPECT_TRUE(*innerDestroyed);
    frames_.Step();
    EXPECT_FALSE(innerResumed);
}

TEST_F(TaskTest, AForgottenTaskRunsOnByItself) {
    std::vector<std::string> log;
    Steps(log).Forget();
    frames_.Step();
    EXPECT_EQ(log, (std::vector<std::string>{"first", "second"}));
    // The runtime keeps a forgotten task alive until it ends; a count of zero shows that it let go
    // of the finished one.
    EXPECT_EQ(detail::TaskRuntime::ForgottenTaskCount(), 0u);
}

TEST_F(TaskTest, AnUnobservedExceptionOfAForgottenTaskIsLogged) {
    LogCapture capture;
    Log::SetEchoToStderr(false);
    ThrowsAfterFrame().Forget();
    // Forget alone logs nothing, as the task has not failed yet; the throw comes with the next
    // frame and must be logged exactly once.
    EXPECT_EQ(capture.Count(LogLevel::Error), 0u);
    frames_.Step();
    Log::SetEchoToStderr(true);
    EXPECT_EQ(capture.Count(LogLevel::Error), 1u);
    EXPECT_TRUE(capture.Contains(LogLevel::Error, "boom"));
}

TEST_F(TaskTest, ForgettingAnAlreadyFailedTaskLogsAtOnce) {
    LogCapture capture;
    Log::SetEchoToStderr(false);
    // The co_return after the throw is never reached, but it makes the lambda a coroutine. Without
    // it the exception would leave the call directly instead of being stored in the task.
    auto failing = []() -> Task<void> {
        throw std::runtime_error("early failure");
        co_return;
    };
    // The body has already failed when Forget is called, so the error must be logged here, without
    // a frame being stepped.
    failing().Forget();
    Log::SetEchoToStderr(true);
    EXPECT_TRUE(capture.Contains(LogLevel::Error, "early failure"));
}

TEST_F(TaskTest, AForgottenTaskThatSucceedsLogsNothing) {
    LogCapture capture;
    AfterFrame(3).Forget();
    frames_.Step(2);
    EXPECT_EQ(capture.Count(LogLevel::Error), 0u);
}

// Leaves four kinds of work pending (a forgotten task, a held task, a routine and a timer) and
// expects the reset hooks to drop them all.
TEST_F(TaskTest, ResetHooksDropEveryPendingTask) {
    auto destroyed = std::make_shared<bool>(false);
    int resumed = 0;
    auto body = [&]() -> Task<void> {
        TaskDestroyFlag flag{destroyed};
        co_await DelaySeconds(1.0);
        ++resumed;
    };
    body().Forget();
    auto heldBody = [&]() -> Task<void> {
        co_await NextFrame();
        ++resumed;
    };
    Task<void> held = heldBody();
    // The empty braces start a routine that has no owner, so the reset is what has to end it.
    Routines::Start({}, [&]() -> Task<void> {
        co_await NextFrame();
        ++resumed;
    });
    Disposable timer = Timers::After(0.0, [&] { ++resumed; });

    FrameHooks::RunResetHooks();
    EXPECT_TRUE(*destroyed);
    EXPECT_EQ(detail::TaskRuntime::PendingWaitCount(), 0u);
    EXPECT_EQ(Routines::RunningCount(), 0u);
    EXPECT_EQ(Timers::ActiveCount(), 0u);
    // Eight frames are 2.0 s, past the 1.0 s delay and the other waits, so anything that survived
    // the reset would have raised the count.
    frames_.Step(8);
    EXPECT_EQ(resumed, 0);
}

}  // namespace
}  // namespace engine
