#pragma once

#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "tests/net/e2e/ChildProcess.h"

namespace data_test {

// Sets an environment variable (or unsets it, for nothing) for one test and puts the old value back.
class ScopedEnvironment {
public:
    ScopedEnvironment(std::string name, const std::optional<std::string>& value);
    ~ScopedEnvironment();
    ScopedEnvironment(const ScopedEnvironment&) = delete;
    ScopedEnvironment& operator=(const ScopedEnvironment&) = delete;

private:
    std::string name_;
    std::optional<std::string> old_;
};

// A session bus of the test's own (dbus-daemon on an abstract socket, no service activation) and,
// unless told otherwise, a keyring daemon on it (gnome-keyring's Secret Service, its login keyring
// unlocked), both with their home and XDG folders in the given folder. The test process's session
// bus address points at this bus while it lives; the destructor stops both daemons and reaps them.
class PrivateKeyring {
public:
    enum class Service { Keyring, None };

    explicit PrivateKeyring(const std::filesystem::path& folder, Service service = Service::Keyring);
    ~PrivateKeyring();
    PrivateKeyring(const PrivateKeyring&) = delete;
    PrivateKeyring& operator=(const PrivateKeyring&) = delete;

    // Empty when both daemons run and the keyring's default collection answers; else what failed.
    const std::string& Failure() const { return failure_; }
    const std::string& Address() const { return address_; }
    // Where the keyring daemon keeps its keyrings.
    std::filesystem::path KeyringFolder() const { return folder_ / "data" / "keyrings"; }
    // How many items of the given schema and entry the Secret Service holds (-1 when it cannot say).
    int ItemsOf(const std::string& schema, const std::string& entry) const;
    // Starts the keyring daemon on the bus (again), its login keyring unlocked; false when its default
    // collection does not answer.
    bool StartKeyring();
    // Stops the keyring daemon (the bus stays).
    void StopKeyring();
    // Stops the keyring daemon in its tracks: the bus takes the calls, nobody answers them.
    void StallKeyring();
    void ResumeKeyring();
    // Locks the default collection (unlocking it again takes a prompt that nobody answers here).
    bool LockDefaultCollection();
    // Stops the bus: its connections close.
    void StopBus();

private:
    bool WaitForBus();
    std::vector<std::pair<std::string, std::string>> DaemonEnvironment() const;
    bool WaitForDefaultCollection();

    std::filesystem::path folder_;
    std::filesystem::path runtimeLink_;
    std::string address_;
    std::unique_ptr<ScopedEnvironment> busAddress_;
    std::unique_ptr<net_test::ChildProcess> bus_;
    std::unique_ptr<net_test::ChildProcess> keyring_;
    std::string failure_;
};

}  // namespace data_test
