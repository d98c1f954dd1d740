/*
 * Runs posted jobs one after another on a single thread, with mutex_ guarding the queue and the
 * stop flag. Each posted job gets either its run or its dropped action, called outside the lock so
 * that it may post again.
 */
#include "account/identity/IdentityWorker.h"

#include <utility>

IdentityWorker::IdentityWorker() : thread_([this] { Loop(); }) {}

// The job already running is finished first, since join waits for it.
IdentityWorker::~IdentityWorker() {
    std::deque<Job> left;
    {
        std::lock_guard lock(mutex_);
        stopping_ = true;
        left.swap(jobs_);
    }
    wake_.notify_all();
    thread_.join();
    for (Job& job : left) {
        if (job.dropped)
            job.dropped();
    }
}

void IdentityWorker::Post(Job job) {
    bool refused = false;
    {
        std::lock_guard lock(mutex_);
        refused = stopping_;
        if (!refused)
            jobs_.push_back(std::move(job));
    }
    if (!refused) {
        wake_.notify_one();
        return;
    }
    if (job.dropped)
        job.dropped();
}

void IdentityWorker::Loop() {
    while (true) {
        Job job;
        {
            std::unique_lock lock(mutex_);
            wake_.wait(lock, [this] { return stopping_ || !jobs_.empty(); });
            // Stopping wins over waiting jobs; the destructor has already taken those.
            if (stopping_)
                return;
            job = std::move(jobs_.front());
            jobs_.pop_front();
        }
        if (job.run)
            job.run();
    }
}
