#pragma once

#include <sys/types.h>

#include <chrono>
#include <filesystem>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace net_test {

// A program run by a test, with its output (stdout and stderr) in a file. The destructor ends it
// if it still runs (SIGTERM, then SIGKILL after a grace period) and reaps it, and the program gets
// SIGTERM when the test process dies, so no test leaves a process behind.
class ChildProcess {
public:
    ChildProcess(const std::vector<std::string>& argv,
                 const std::vector<std::pair<std::string, std::string>>& env,
                 const std::filesystem::path& output);
    ~ChildProcess();
    ChildProcess(const ChildProcess&) = delete;
    ChildProcess& operator=(const ChildProcess&) = delete;

    bool Running();
    // The exit code once it ended within the time (-1 when a signal ended it); nothing when it still
    // runs after `timeout`.
    std::optional<int> WaitFor(std::chrono::milliseconds timeout);
    // Sends the signal while it runs (SIGSTOP and SIGCONT stall and resume it).
    void Signal(int signal);
    // SIGTERM, up to `grace` for it to end, then SIGKILL; the exit code.
    int Stop(std::chrono::milliseconds grace = std::chrono::seconds(5));

private:
    pid_t pid_ = -1;
    std::optional<int> exitCode_;
};

}  // namespace net_test
