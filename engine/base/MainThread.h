#pragma once

#include <chrono>
#include <functional>
#include <thread>

namespace engine {

// Hands work from other threads (network, identity) back to the main thread. The frame loop
// runs the posted actions once per frame, before updates.
class MainThread {
public:
    static void Post(std::function<void()> action);
    // Frame loop only. Runs what was posted so far; returns how many ran.
    static int RunPending();
    // Blocks until something is posted or the time is up (a loop that has nothing else to do while it
    // waits for a reply); true when something waits to run.
    static bool WaitForPosted(std::chrono::microseconds timeout);
    // Marks the calling thread as the main thread (the frame loop does this at start).
    static void BindToCurrentThread();
    static bool IsMainThread();
    static size_t PendingCount();
    // Drops everything posted and not yet run (between tests).
    static void Clear();
};

}  // namespace engine
