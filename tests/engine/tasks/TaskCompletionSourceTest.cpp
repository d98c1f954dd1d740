/*
 * Checks how outside code completes a task: a source is given a result, an exception or a
 * cancellation, and the tasks taken from it end the same way. A task that is already waiting is
 * not resumed by the setting thread; it continues when the main thread calls
 * MainThread::RunPending, which the tests do by hand instead of stepping frames. Workers are
 * joined first, so the order of events is fixed.
 */
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <thread>

#include "engine/base/MainThread.h"
#include "engine/tasks/Task.h"
#include "engine/tasks/TaskCompletionSource.h"
#include "tests/engine/tasks/FrameStepper.h"

namespace engine {
namespace {

using testing_support::TasksFixture;

class TaskCompletionSourceTest : public TasksFixture {};

TEST_F(TaskCompletionSourceTest, AResultSetOnAnotherThreadResumesTheTaskOnTheMainThread) {
    TaskCompletionSource<std::string> source;
    std::thread::id resumedOn;
    std::string received;
    auto waiter = [&]() -> Task<void> {
        received = co_await source.Task();
        resumedOn = std::this_thread::get_id();
    };
    Task<void> task = waiter();
    // The worker holds a copy of the source, and both copies share one completion; otherwise the
    // waiter would never see the reply.
    std::thread worker([source]() mutable { EXPECT_TRUE(source.SetResult("reply")); });
    worker.join();
    EXPECT_FALSE(task.IsCompleted());  // nothing runs before the main thread picks it up
    // Exactly one action was posted, the waiter's resumption, and it runs inside this call.
    EXPECT_EQ(MainThread::RunPending(), 1);
    ASSERT_TRUE(task.IsSucceeded());
    EXPECT_EQ(received, "reply");
    EXPECT_EQ(resumedOn, std::this_thread::get_id());
}

TEST_F(TaskCompletionSourceTest, AnExceptionSetOnAnotherThreadIsThrownToTheAwaiter) {
    TaskCompletionSource<int> source;
    Task<int> task = source.Task();
    std::thread worker([source]() mutable {
        // An exception_ptr can carry the exception across threads; Result rethrows it with its
        // type intact.
        source.SetException(std::make_exception_ptr(std::runtime_error("network down")));
    });
    worker.join();
    MainThread::RunPending();
    ASSERT_TRUE(task.IsFaulted());
    EXPECT_THROW(task.Result(), std::runtime_error);
}

TEST_F(TaskCompletionSourceTest, OnlyTheFirstCompletionCounts) {
    TaskCompletionSource<int> source;
    // The return value tells whether this call completed the source, so a later result or
    // cancellation gets false and leaves the 1 in place.
    EXPECT_TRUE(source.SetResult(1));
    EXPECT_FALSE(source.SetResult(2));
    EXPECT_FALSE(source.SetCancelled());
    Task<int> task = source.Task();
    ASSERT_TRUE(task.IsCompleted());  // already set: no suspension, nothing posted
    EXPECT_EQ(task.Result(), 1);
    EXPECT_EQ(MainThread::PendingCount(), 0u);
}

TEST_F(TaskCompletionSourceTest, EveryAwaiterOfOneSourceGetsTheResult) {
    TaskCompletionSource<int> source;
    Task<int> first = source.Task();
    Task<int> second = source.Task();
    source.SetResult(6);
    // Both tasks were waiting before the single SetResult, so each must receive its own 6, which
    // adds up to 12.
    MainThread::RunPending();
    ASSERT_TRUE(first.IsSucceeded());
    ASSERT_TRUE(second.IsSucceeded());
    EXPECT_EQ(first.Result() + second.Result(), 12);
}

TEST_F(TaskCompletionSourceTest, AVoidSourceAndCancellation) {
    // With the template argument left out the source carries no value: it hands out Task<void> and
    // SetResult takes no argument.
    TaskCompletionSource<> done;
    TaskCompletionSource<> cancelled;
    Task<void> a = done.Task();
    Task<void> b = cancelled.Task();
    done.SetResult();
    cancelled.SetCancelled();
    MainThread::RunPending();
    EXPECT_TRUE(a.IsSucceeded());
    ASSERT_TRUE(b.IsCancelled());
    EXPECT_THROW(b.Result(), TaskCancelled);
}

TEST_F(TaskCompletionSourceTest, AResultArrivingAfterTheTaskWasDroppedIsIgnored) {
    TaskCompletionSource<int> source;
    bool resumed = false;
    auto waiter = [&]() -> Task<void> {
        co_await source.Task();
        resumed = true;
    };
    { Task<void> task = waiter(); }
    // The waiter's frame is already destroyed here, but the source lives on and may still be
    // completed; the late result must not resume that frame.
    std::thread worker([source]() mutable { source.SetResult(3); });
    worker.join();
    MainThread::RunPending();
    EXPECT_FALSE(resumed);
}

}  // namespace
}  // namespace engine
