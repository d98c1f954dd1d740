#pragma once

#include <chrono>
#include <cstddef>
#include <functional>
#include <memory>
#include <type_traits>
#include <utility>

#include "engine/tasks/Task.h"
#include "engine/tasks/TaskCompletionSource.h"

namespace engine {

// A few threads for work that would stall the frame (decoding pictures). A job touches nothing of
// the engine: it gets its input by value and hands its result back by value; the task that awaits it
// resumes on the main thread. The threads start on first use and live until exit. While jobs are
// unfinished and nothing waits to run on the main thread, the end of each frame waits up to
// HandOffWait for a result, so that a frame loop with nothing else to do sleeps instead of spinning.
class WorkerPool {
public:
    static constexpr int MaxWorkers = 8;
    static constexpr std::chrono::microseconds HandOffWait{8000};

    // Runs `job` on a worker thread; jobs start in the order they were posted.
    static void Post(std::function<void()> job);
    // The hardware threads less the main one, from 1 to MaxWorkers.
    static int WorkerCount();
    // Blocks until every job posted so far has finished.
    static void WaitIdle();
    // Jobs posted and not finished yet.
    static size_t Unfinished();

    // `work()` runs on a worker thread; the task resumes on the main thread with its value (moved,
    // never shared) or rethrows what it threw.
    template <typename Work>
    static Task<std::invoke_result_t<Work>> Run(Work work);
};

template <typename Work>
Task<std::invoke_result_t<Work>> WorkerPool::Run(Work work) {
    using Result = std::invoke_result_t<Work>;
    if constexpr (std::is_void_v<Result>) {
        TaskCompletionSource<> done;
        Post([done, work = std::move(work)]() mutable {
            try {
                work();
                done.SetResult();
            } catch (...) {
                done.SetException(std::current_exception());
            }
        });
        co_await done.Task();
    } else {
        TaskCompletionSource<std::shared_ptr<Result>> done;
        Post([done, work = std::move(work)]() mutable {
            try {
                done.SetResult(std::make_shared<Result>(work()));
            } catch (...) {
                done.SetException(std::current_exception());
            }
        });
        std::shared_ptr<Result> result = co_await done.Task();
        co_return std::move(*result);
    }
}

}  // namespace engine
