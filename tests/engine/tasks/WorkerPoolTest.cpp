/*
 * Checks that the worker pool runs jobs off the main thread and hands their results, or their
 * exceptions, back to the awaiting task. A finished job's continuation waits in the main thread's
 * queue, so the fixture's helper alternates between letting the workers drain and running that
 * queue. Tests that look at a task call the helper first and read the result afterwards.
 */
#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <memory>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

#include "engine/base/MainThread.h"
#include "engine/tasks/Task.h"
#include "engine/tasks/WorkerPool.h"
#include "tests/engine/tasks/FrameStepper.h"

namespace engine {
namespace {

using testing_support::TasksFixture;

class WorkerPoolTest : public TasksFixture {
protected:
    // Lets the workers finish, then runs what they posted to the main thread, until the task has
    // finished.
    template <typename T>
    bool RunUntilDone(const Task<T>& task) {
        // A resumed task may start more work, so one round is not always enough. The limit of ten
        // rounds makes a task that never completes return false, which fails the test instead of
        // looping on.
        for (int i = 0; i < 10 && !task.IsCompleted(); ++i) {
            WorkerPool::WaitIdle();
            MainThread::RunPending();
        }
        return task.IsCompleted();
    }
};

TEST_F(WorkerPoolTest, TheWorkRunsOffTheMainThreadAndTheTaskResumesOnIt) {
    const std::thread::id main = std::this_thread::get_id();
    std::thread::id workedOn;
    std::thread::id resumedOn;
    // The coroutine body reaches its captures through this lambda object, so run must stay alive
    // until the task has finished.
    auto run = [&]() -> Task<std::string> {
        std::string text = co_await WorkerPool::Run([&workedOn] {
            workedOn = std::this_thread::get_id();
            return std::string(4096, 'x');
        });
        resumedOn = std::this_thread::get_id();
        co_return text;
    };
    Task<std::string> task = run();
    ASSERT_TRUE(RunUntilDone(task));
    ASSERT_TRUE(task.IsSucceeded());
    EXPECT_EQ(task.Result().size(), 4096u);
    EXPECT_NE(workedOn, main);
    EXPECT_EQ(resumedOn, main);
}

TEST_F(WorkerPoolTest, WhatTheWorkThrowsIsThrownToTheAwaiter) {
    // The explicit return type is needed: a body that only throws would be deduced as returning
    // void.
    Task<int> task = WorkerPool::Run([]() -> int { throw std::runtime_error("no picture"); });
    ASSERT_TRUE(RunUntilDone(task));
    ASSERT_TRUE(task.IsFaulted());
    EXPECT_THROW(task.Result(), std::runtime_error);
}

TEST_F(WorkerPoolTest, AResultThatCannotBeCopiedIsMovedToTheAwaiter) {
    Task<std::unique_ptr<int>> task = WorkerPool::Run([] { return std::make_unique<int>(7); });
    ASSERT_TRUE(RunUntilDone(task));
    ASSERT_TRUE(task.IsSucceeded());
    EXPECT_EQ(*task.Result(), 7);
}

TEST_F(WorkerPoolTest, SeveralJobsRunAtOnce) {
    if (WorkerPool::WorkerCount() < 2)
        GTEST_SKIP() << "one worker thread on this machine";
    // Each of two jobs waits for the other to have started: run side by side, both see it. Run one after
    // the other, the first would wait for good; the test lets it go after a bound instead, and fails.
    auto started = std::make_shared<std::atomic<int>>(0);
    auto letGo = std::make_shared<std::atomic<bool>>(false);
    auto job = [started, letGo] {
        started->fetch_add(1);
        while (started->load() < 2 && !letGo->load())
            std::this_thread::yield();
        // Looks at the start count again rather than at letGo, so a job released by the bound
        // while still alone returns false.
        return started->load() >= 2;
    };
    std::vector<Task<bool>> tasks;
    tasks.push_back(WorkerPool::Run(job));
    tasks.push_back(WorkerPool::Run(job));
    const auto bound = std::chrono::steady_clock::now() + std::chrono::seconds(30);
    while (started->load() < 2 && std::chrono::steady_clock::now() < bound)
        std::this_thread::yield();
    EXPECT_EQ(started->load(), 2) << "the second job did not start while the first ran";
    // Must come before RunUntilDone, whose WaitIdle would otherwise block on a job that is still
    // spinning.
    letGo->store(true);
    for (Task<bool>& task : tasks) {
        ASSERT_TRUE(RunUntilDone(task));
        EXPECT_TRUE(task.Result()) << "a job ran while no other did";
    }
}

TEST_F(WorkerPoolTest, WaitIdleReturnsOnceEveryPostedJobHasFinished) {
    auto done = std::make_shared<std::atomic<int>>(0);
    for (int i = 0; i < 32; ++i)
        WorkerPool::Post([done] { done->fetch_add(1); });
    // No main thread queue has to be run here, because the posted jobs do their counting on the
    // workers.
    WorkerPool::WaitIdle();
    EXPECT_EQ(done->load(), 32);
}

}  // namespace
}  // namespace engine
