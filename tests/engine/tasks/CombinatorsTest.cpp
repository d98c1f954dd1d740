/*
 * Checks WithTimeout, WhenAll, WhenAny, FromResult and CompletedTask against a clock driven by
 * hand: time moves only when a test calls frames_.Step, by 0.25 s a frame. The small coroutines at
 * the top supply inner tasks that finish, fail or hang at a known time, so a test can name the
 * frame on which the combined task must complete. Cancellation is seen through a shared flag that
 * a local object sets when the hanging coroutine's frame is destroyed.
 */
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <stdexcept>
#include <tuple>
#include <variant>
#include <vector>

#include "engine/base/Time.h"
#include "engine/tasks/Awaitables.h"
#include "engine/tasks/Task.h"
#include "engine/tasks/TaskCombinators.h"
#include "tests/engine/tasks/FrameStepper.h"

namespace engine {
namespace {

using testing_support::TasksFixture;

// Meant to be a local of a coroutine: its destructor runs when the frame is destroyed, even at a
// suspended wait. The bool is shared so that a test can still read it after the frame is gone.
struct DestroyFlag {
    std::shared_ptr<bool> destroyed;
    ~DestroyFlag() {
        if (destroyed)
            *destroyed = true;
    }
};

Task<int> ValueAfter(int value, double seconds) {
    co_await DelaySeconds(seconds);
    co_return value;
}

Task<void> DoneAfter(double seconds) {
    co_await DelaySeconds(seconds);
}

Task<int> FailAfter(double seconds) {
    co_await DelaySeconds(seconds);
    throw std::runtime_error("failed call");
}

class CombinatorsTest : public TasksFixture {};

// An inner task that never finishes by itself; tells whether it was destroyed or ran on.
class Hanging {
public:
    // A member coroutine keeps only the this pointer in its frame, so the Hanging object must
    // outlive the task it returns.
    Task<int> Start() {
        DestroyFlag flag{destroyed};
        co_await WaitUntil([] { return false; });
        ranOn = true;
        co_return 0;
    }
    std::shared_ptr<bool> destroyed = std::make_shared<bool>(false);
    bool ranOn = false;
};

TEST_F(CombinatorsTest, WithTimeoutGivesUpAfterTheScaledSecondsAndCancelsTheInnerTask) {
    Hanging inner;
    Task<std::optional<int>> call = WithTimeout(inner.Start(), 1.0);
    frames_.Step(3);  // 0.75 s
    EXPECT_FALSE(call.IsCompleted());
    frames_.Step();  // 1.0 s
    ASSERT_TRUE(call.IsSucceeded());
    EXPECT_EQ(call.Result(), std::nullopt);
    EXPECT_TRUE(*inner.destroyed);
    // The wait's predicate stays false, so ranOn could turn true only if something resumed the
    // cancelled body; the extra frames give a leftover wait the chance to do that.
    frames_.Step(2);
    EXPECT_FALSE(inner.ranOn);
}

TEST_F(CombinatorsTest, WithTimeoutGivesTheValueWhenTheTaskFinishesFirst) {
    Task<std::optional<int>> call = WithTimeout(ValueAfter(7, 0.5), 1.0);
    frames_.Step(2);
    ASSERT_TRUE(call.IsSucceeded());
    EXPECT_EQ(call.Result(), std::optional<int>(7));
    frames_.Step(4);  // the abandoned timeout must not fire into the finished task
    EXPECT_EQ(call.Result(), std::optional<int>(7));
}

TEST_F(CombinatorsTest, WithTimeoutStandsStillAtTimeScaleZero) {
    Hanging inner;
    // A hundred frames at scale 0 add 25 s of real time but no scaled time, so the 1.0 s limit
    // gets no closer.
    Time::SetTimeScale(0.0f);
    Task<std::optional<int>> call = WithTimeout(inner.Start(), 1.0);
    frames_.Step(100);
    EXPECT_FALSE(call.IsCompleted());
    Time::SetTimeScale(1.0f);
    // Four frames of 0.25 s make up the whole limit, which shows that the frozen frames counted
    // for nothing.
    frames_.Step(4);
    EXPECT_TRUE(call.IsCompleted());
}

TEST_F(CombinatorsTest, WithTimeoutPassesTheTasksFailureOn) {
    Task<std::optional<int>> call = WithTimeout(FailAfter(0.25), 1.0);
    // The failure comes at 0.25 s, before the limit. It is kept as the outer task's own failure
    // and is not turned into an empty optional.
    frames_.Step();
    ASSERT_TRUE(call.IsFaulted());
    EXPECT_THROW(call.Result(), std::runtime_error);
}

TEST_F(CombinatorsTest, WithTimeoutOfAFinishedTaskDoesNotWait) {
    auto immediate = []() -> Task<int> { co_return 3; };
    // No frame is stepped here: the inner task is finished before WithTimeout sees it, so the
    // result must be there when the call returns.
    Task<std::optional<int>> call = WithTimeout(immediate(), 1.0);
    ASSERT_TRUE(call.IsCompleted());
    EXPECT_EQ(call.Result(), std::optional<int>(3));
}

TEST_F(CombinatorsTest, WithTimeoutOfATaskWithoutValueTellsWhetherItFinishedInTime) {
    // A task without a value has nothing to put in an optional, so the result is a bool: true for
    // finished, false for timed out.
    Task<bool> inTime = WithTimeout(DoneAfter(0.25), 1.0);
    Task<bool> late = WithTimeout(DoneAfter(2.0), 1.0);
    // Four frames reach 1.0 s: the first task ended at 0.25 s, while the second hits its limit
    // with another second of its own delay to go.
    frames_.Step(4);
    ASSERT_TRUE(inTime.IsSucceeded());
    ASSERT_TRUE(late.IsSucceeded());
    EXPECT_TRUE(inTime.Result());
    EXPECT_FALSE(late.Result());
}

TEST_F(CombinatorsTest, WhenAllWaitsForEveryTaskAndKeepsTheOrder) {
    std::vector<Task<int>> tasks;
    // The tasks finish in the order 2, 3, 1, on frames 3, 1 and 2 for the values 1, 2 and 3, so
    // the expected {1, 2, 3} can only come from their places in the vector.
    tasks.push_back(ValueAfter(1, 0.75));
    tasks.push_back(ValueAfter(2, 0.25));
    tasks.push_back(ValueAfter(3, 0.5));
    Task<std::vector<int>> all = WhenAll(std::move(tasks));
    frames_.Step(2);
    EXPECT_FALSE(all.IsCompleted());
    frames_.Step();
    ASSERT_TRUE(all.IsSucceeded());
    EXPECT_EQ(all.Result(), (std::vector<int>{1, 2, 3}));
}

TEST_F(CombinatorsTest, WhenAllOfMixedTasksGivesATuple) {
    // The tuple keeps one slot for each task; std::monostate fills the slot of the task that has
    // no value.
    Task<std::tuple<int, std::monostate>> all = WhenAll(ValueAfter(4, 0.5), DoneAfter(0.25));
    frames_.Step();
    EXPECT_FALSE(all.IsCompleted());
    frames_.Step();
    ASSERT_TRUE(all.IsSucceeded());
    EXPECT_EQ(std::get<0>(all.Result()), 4);
}

TEST_F(CombinatorsTest, WhenAllFailsAsSoonAsOneTaskFailsAndCancelsTheRest) {
    Hanging slow;
    std::vector<Task<int>> tasks;
    tasks.push_back(slow.Start());
    tasks.push_back(FailAfter(0.25));
    Task<std::vector<int>> all = WhenAll(std::move(tasks));
    frames_.Step();
    ASSERT_TRUE(all.IsFaulted());
    EXPECT_THROW(all.Result(), std::runtime_error);
    // Assigning an empty task drops the combined one; the hanging task's frame must be gone by
    // then at the latest.
    all = Task<std::vector<int>>();
    EXPECT_TRUE(*slow.destroyed);
}

TEST_F(CombinatorsTest, WhenAllOfNoTasksFinishesAtOnce) {
    Task<void> all = WhenAll(std::vector<Task<void>>{});
    EXPECT_TRUE(all.IsSucceeded());
}

TEST_F(CombinatorsTest, WhenAnyGivesTheFirstToFinishAndCancelsTheOthers) {
    Hanging slow;
    std::vector<Task<int>> tasks;
    tasks.push_back(slow.Start());
    tasks.push_back(ValueAfter(9, 0.5));
    tasks.push_back(ValueAfter(8, 0.75));
    Task<WhenAnyResult<int>> any = WhenAny(std::move(tasks));
    frames_.Step(2);
    ASSERT_TRUE(any.IsSucceeded());
    // The index is the task's place in the input vector. The value 9 is due at 0.5 s, on frame 2,
    // while 8 would need a third frame.
    EXPECT_EQ(any.Result().index, 1u);
    EXPECT_EQ(any.Result().value, 9);
    any = Task<WhenAnyResult<int>>();
    EXPECT_TRUE(*slow.destroyed);
}

TEST_F(CombinatorsTest, FromResultAndCompletedTaskAreFinishedAtOnce) {
    Task<std::vector<int>> values = FromResult(std::vector<int>{1, 2});
    Task<void> done = CompletedTask();
    ASSERT_TRUE(values.IsSucceeded());
    EXPECT_EQ(values.Result().size(), 2u);
    EXPECT_TRUE(done.IsSucceeded());
}

TEST_F(CombinatorsTest, AwaitingWithTimeoutInsideATaskReadsLikeACall) {
    std::optional<int> reply;
    bool timedOut = false;
    // The captures live in the closure and not in the coroutine frame, so the lambda is a named
    // local that outlives the task.
    auto caller = [&]() -> Task<void> {
        reply = co_await WithTimeout(ValueAfter(5, 0.25), 1.0);
        Hanging never;
        timedOut = !(co_await WithTimeout(never.Start(), 0.5)).has_value();
    };
    Task<void> task = caller();
    // The reply arrives on frame 1 and only then does the 0.5 s timeout start, so it ends on frame
    // 3, at 0.75 s.
    frames_.Step(3);
    ASSERT_TRUE(task.IsSucceeded());
    EXPECT_EQ(reply, std::optional<int>(5));
    EXPECT_TRUE(timedOut);
}

}  // namespace
}  // namespace engine
