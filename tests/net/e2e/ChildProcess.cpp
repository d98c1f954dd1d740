/*
 * Starts a program with its output sent to a file, and later waits for it, signals it or stops it.
 * The constructor forks and execs; every later call goes through pid_ and exitCode_. Once WaitFor
 * has collected the child, exitCode_ is set and no further signal is sent, because the system may
 * give that pid to another process.
 */
#include "tests/net/e2e/ChildProcess.h"

#include <fcntl.h>
#include <signal.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <stdexcept>
#include <thread>

namespace net_test {

ChildProcess::ChildProcess(const std::vector<std::string>& argv,
                           const std::vector<std::pair<std::string, std::string>>& env,
                           const std::filesystem::path& output) {
    // Holds pointers into argv's strings, ended by the null that execv requires.
    std::vector<char*> args;
    for (const std::string& argument : argv)
        args.push_back(const_cast<char*>(argument.c_str()));
    args.push_back(nullptr);
    // O_CLOEXEC closes this descriptor at exec; the copies made by dup2 stay open.
    const int out = ::open(output.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
    if (out < 0)
        throw std::runtime_error("cannot open " + output.string());
    pid_ = ::fork();
    if (pid_ < 0) {
        ::close(out);
        throw std::runtime_error("fork failed");
    }
    if (pid_ == 0) {
        // Ended with the test even when the test itself dies.
        ::prctl(PR_SET_PDEATHSIG, SIGTERM);
        ::dup2(out, STDOUT_FILENO);
        ::dup2(out, STDERR_FILENO);
        for (const auto& [name, value] : env)
            ::setenv(name.c_str(), value.c_str(), 1);
        ::execv(args[0], args.data());
        ::_exit(127);
    }
    ::close(out);
}

ChildProcess::~ChildProcess() {
    if (pid_ > 0 && !exitCode_)
        Stop(std::chrono::seconds(5));
}

bool ChildProcess::Running() {
    return !WaitFor(std::chrono::milliseconds(0)).has_value();
}

std::optional<int> ChildProcess::WaitFor(std::chrono::milliseconds timeout) {
    if (exitCode_)
        return exitCode_;
    const auto end = std::chrono::steady_clock::now() + timeout;
    while (true) {
        int status = 0;
        const pid_t done = ::waitpid(pid_, &status, WNOHANG);
        if (done == pid_) {
            // A child killed by a signal has no exit status and gives -1.
            exitCode_ = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
            return exitCode_;
        }
        if (done < 0) {
            exitCode_ = -1;
            return exitCode_;
        }
        // Checked after waitpid, so a timeout of zero still polls once, as Running needs.
        if (std::chrono::steady_clock::now() >= end)
            return std::nullopt;
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
}

void ChildProcess::Signal(int signal) {
    if (pid_ > 0 && !exitCode_)
        ::kill(pid_, signal);
}

int ChildProcess::Stop(std::chrono::milliseconds grace) {
    if (exitCode_)
        return *exitCode_;
    ::kill(pid_, SIGTERM);
    if (std::optional<int> code = WaitFor(grace))
        return *code;
    ::kill(pid_, SIGKILL);
    // SIGKILL cannot be caught, but the child must still be collected.
    return WaitFor(std::chrono::seconds(30)).value_or(-1);
}

}  // namespace net_test
