/*
 * Waits for a set of tasks through RaceAwaiter: one coroutine races repeatedly until nothing is
 * left unfinished, the other races once and looks up which task finished.
 */
#include "engine/tasks/TaskCombinators.h"

namespace engine::detail {

Task<void> WaitAllFinished(std::vector<std::shared_ptr<TaskControl>> tasks) {
    std::vector<std::shared_ptr<TaskControl>> unfinished;
    while (true) {
        unfinished.clear();
        for (const auto& task : tasks) {
            if (task->status == TaskStatus::Faulted)
                std::rethrow_exception(task->exception);
            if (task->status == TaskStatus::Cancelled)
                throw TaskCancelled();
            if (!task->Finished())
                unfinished.push_back(task);
        }
        if (unfinished.empty())
            co_return;
        // Only unfinished tasks go in: a finished one would make await_ready true at once and this
        // loop would spin. A negative timeout means none.
        co_await RaceAwaiter(unfinished, -1.0, DelayKind::Scaled);
    }
}

Task<size_t> WaitAnyFinished(std::vector<std::shared_ptr<TaskControl>> tasks) {
    if (tasks.empty())
        throw std::logic_error("WhenAny needs at least one task");
    co_await RaceAwaiter(tasks, -1.0, DelayKind::Scaled);
    for (size_t i = 0; i < tasks.size(); ++i) {
        if (tasks[i]->Finished())
            co_return i;
    }
    throw std::logic_error("no task finished");
}

}  // namespace engine::detail
