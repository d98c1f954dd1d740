/*
 * Carries callbacks from posting threads to the thread that runs the frame loop. One queue guarded
 * by a mutex is shared by the methods here. Post appends and wakes a waiter, WaitForPosted sleeps
 * until the queue is non-empty, and RunPending takes the whole batch and runs it in posting order.
 */
#include "engine/base/MainThread.h"

#include <condition_variable>
#include <exception>
#include <mutex>
#include <vector>

#include "engine/base/Log.h"

namespace engine {
namespace {

struct Queue {
    std::mutex mutex;
    std::condition_variable posted;
    std::vector<std::function<void()>> actions;
    // Until BindToCurrentThread is called, this is whichever thread first touched the queue.
    std::thread::id mainId = std::this_thread::get_id();
};

Queue& TheQueue() {
    static Queue queue;
    return queue;
}

}  // namespace

void MainThread::Post(std::function<void()> action) {
    Queue& q = TheQueue();
    {
        std::lock_guard lock(q.mutex);
        q.actions.push_back(std::move(action));
    }
    q.posted.notify_one();
}

bool MainThread::WaitForPosted(std::chrono::microseconds timeout) {
    Queue& q = TheQueue();
    std::unique_lock lock(q.mutex);
    // The predicate covers spurious wakeups and actions posted before the wait began.
    return q.posted.wait_for(lock, timeout, [&] { return !q.actions.empty(); });
}

int MainThread::RunPending() {
    Queue& q = TheQueue();
    std::vector<std::function<void()>> batch;
    {
        std::lock_guard lock(q.mutex);
        // Swapping lets the actions run with the mutex released, so an action may call Post
        // without deadlock; what it posts waits for the next RunPending.
        batch.swap(q.actions);
    }
    for (auto& action : batch) {
        try {
            action();
        } catch (const std::exception& e) {
            Log::Error(std::string("MainThread action threw: ") + e.what());
        }
    }
    return static_cast<int>(batch.size());
}

void MainThread::BindToCurrentThread() {
    TheQueue().mainId = std::this_thread::get_id();
}

bool MainThread::IsMainThread() {
    return std::this_thread::get_id() == TheQueue().mainId;
}

size_t MainThread::PendingCount() {
    Queue& q = TheQueue();
    std::lock_guard lock(q.mutex);
    return q.actions.size();
}

void MainThread::Clear() {
    Queue& q = TheQueue();
    std::lock_guard lock(q.mutex);
    q.actions.clear();
}

}  // namespace engine
