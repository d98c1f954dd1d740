#pragma once

// brim_devserver started as its own program for a test. The including target defines
// BRIM_DEVSERVER_PATH and BRIM_CONTENT_DIR and compiles ChildProcess.cpp and DevServerProcess.cpp.

#include <filesystem>
#include <memory>
#include <string>

#include "engine/text/DateTime.h"
#include "tests/net/e2e/ChildProcess.h"

namespace net_test {

// The server in a folder of the test's own: its settings (loopback, any free port, the users' states
// in `folder`/data, the game's content folder, the identity key), owner-only, and its log. It runs on
// the test's clock: started with --clock at `clock`, from where its clock runs on at the real pace. The
// constructor waits until the port file names the port it listens on; the destructor stops it.
class DevServerProcess {
public:
    DevServerProcess(std::filesystem::path folder, const std::string& identityKey, engine::DateTime clock);
    ~DevServerProcess();
    DevServerProcess(const DevServerProcess&) = delete;
    DevServerProcess& operator=(const DevServerProcess&) = delete;

    // The port it listens on; 0 when it did not start (the log tells why).
    int Port() const { return port_; }
    std::string Address() const { return "http://127.0.0.1:" + std::to_string(port_); }
    std::filesystem::path DataFolder() const { return folder_ / "data"; }
    std::string Log() const;
    // SIGTERM and the exit code (0 for a clean stop).
    int Stop();

private:
    std::filesystem::path folder_;
    std::unique_ptr<ChildProcess> process_;
    int port_ = 0;
};

}  // namespace net_test
