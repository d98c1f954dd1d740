#pragma once

#include <atomic>
#include <string>
#include <thread>

typedef struct _GMainContext GMainContext;

namespace data_test {

// A Secret Service of the test's own on a bus (a thread of the test process with a connection of its
// own): it opens sessions and takes every item it is given, and never gives one back. Items stored
// counts what it took.
class FakeSecretService {
public:
    explicit FakeSecretService(const std::string& address);
    ~FakeSecretService();
    FakeSecretService(const FakeSecretService&) = delete;
    FakeSecretService& operator=(const FakeSecretService&) = delete;

    // Empty once it owns the service's name on the bus; else what failed.
    const std::string& Failure() const { return failure_; }
    int ItemsTaken() const { return taken_; }

    // For the bus's calls.
    void Took() { ++taken_; }

private:
    void Run(const std::string& address);

    std::string failure_;
    std::atomic<int> taken_{0};
    std::atomic<bool> ready_{false};
    std::atomic<bool> stopping_{false};
    GMainContext* context_ = nullptr;
    std::thread thread_;
};

}  // namespace data_test
