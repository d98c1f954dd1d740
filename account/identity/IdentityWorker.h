#pragma once

#include <condition_variable>
#include <deque>
#include <functional>
#include <mutex>
#include <thread>

// One thread that runs jobs in the order they were posted. Jobs still queued when the worker is
// destroyed are not run: their `dropped` action runs instead (on the destroying thread).
class IdentityWorker {
public:
    struct Job {
        std::function<void()> run;
        std::function<void()> dropped;
    };

    IdentityWorker();
    ~IdentityWorker();
    IdentityWorker(const IdentityWorker&) = delete;
    IdentityWorker& operator=(const IdentityWorker&) = delete;

    void Post(Job job);

private:
    void Loop();

    std::mutex mutex_;
    std::condition_variable wake_;
    std::deque<Job> jobs_;
    bool stopping_ = false;
    std::thread thread_;
};
