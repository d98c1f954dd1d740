/*
 * Runs posted jobs on a small set of threads fed from one queue under one mutex. Post appends a
 * job and wakes a thread; Serve takes jobs from the front and runs them outside the lock. The
 * unfinished count covers queued and running jobs alike, and both WaitIdle and the end-of-frame
 * hook rely on it. The single Workers object is built on first use, its threads only at the first
 * post.
 */
#include "engine/tasks/WorkerPool.h"

#include <malloc.h>

#include <algorithm>
#include <condition_variable>
#include <deque>
#include <mutex>
#include <thread>
#include <vector>

#include "engine/base/FrameHooks.h"
#include "engine/base/MainThread.h"

namespace engine {
namespace {

class Workers {
public:
    Workers() {
        const int hardware = static_cast<int>(std::thread::hardware_concurrency());
        // An unknown hardware count is reported as 0, and 0 - 1 is raised to 1; 16 hardware
        // threads give 15, cut to 8.
        count_ = std::clamp(hardware - 1, 1, WorkerPool::MaxWorkers);
#ifdef __GLIBC__
        // The workers allocate from the one heap: what they decode is freed on the main thread, and a
        // heap per thread would keep that memory for good.
        mallopt(M_ARENA_MAX, 1);
#endif
        FrameHooks::Add(FramePhase::EndOfFrame, [this] {
            if (Unfinished() > 0 && MainThread::PendingCount() == 0)
                MainThread::WaitForPosted(WorkerPool::HandOffWait);
        });
    }
    ~Workers() {
        {
            std::lock_guard lock(mutex_);
            // Set under the mutex, so a thread about to sleep cannot miss the wake-up. Queued jobs
            // are dropped, while running ones finish before the join.
            stopping_ = true;
            queue_.clear();
        }
        wake_.notify_all();
        for (std::thread& thread : threads_)
            thread.join();
    }

    int Count() const {
        return count_;
    }

    void Post(std::function<void()> job) {
        {
            std::lock_guard lock(mutex_);
            if (threads_.empty()) {
                // New threads block on the mutex until the job below is queued, so they find it
                // even without the notification.
                for (int i = 0; i < count_; ++i)
                    threads_.emplace_back([this] { Serve(); });
            }
            queue_.push_back(std::move(job));
            ++unfinished_;
        }
        wake_.notify_one();
    }

    size_t Unfinished() {
        std::lock_guard lock(mutex_);
        return unfinished_;
    }

    void WaitIdle() {
        std::unique_lock lock(mutex_);
        // An empty queue is not enough, since a job already taken from it may still be running. A
        // job must not call this: it would wait for itself.
        idle_.wait(lock, [this] { return unfinished_ == 0; });
    }

private:
    void Serve() {
        std::unique_lock lock(mutex_);
        while (true) {
            wake_.wait(lock, [this] { return stopping_ || !queue_.empty(); });
            if (stopping_)
                return;
            std::function<void()> job = std::move(queue_.front());
            queue_.pop_front();
            // Unlocked, so other threads can take jobs meanwhile and the job itself may post more.
            lock.unlock();
            try {
                job();
            } catch (...) {
                // A job hands its failure back itself (WorkerPool::Run); anything else is dropped.
            }
            // Destroys the job's captures before it counts as finished, and outside the lock in
            // case their destructors post work.
            job = nullptr;
            lock.lock();
            if (--unfinished_ == 0)
                idle_.notify_all();
        }
    }

    int count_ = 1;
    std::mutex mutex_;
    std::condition_variable wake_;
    std::condition_variable idle_;
    std::deque<std::function<void()>> queue_;
    std::vector<std::thread> threads_;
    size_t unfinished_ = 0;
    bool stopping_ = false;
};

Workers& TheWorkers() {
    static Workers workers;
    return workers;
}

}  // namespace

void WorkerPool::Post(std::function<void()> job) {
    TheWorkers().Post(std::move(job));
}

int WorkerPool::WorkerCount() {
    return TheWorkers().Count();
}

void WorkerPool::WaitIdle() {
    TheWorkers().WaitIdle();
}

size_t WorkerPool::Unfinished() {
    return TheWorkers().Unfinished();
}

}  // namespace engine
