#pragma once

#include <chrono>
#include <functional>
#include <stdexcept>
#include <thread>
#include <utility>
#include <vector>

#include "engine/tasks/Task.h"
#include "engine/testing/HeadlessFixture.h"
#include "net/rpc/IRpcChannel.h"
#include "net/rpc/RpcError.h"

namespace net_test {

// Frames of the headless engine run while the tests wait (in real time) for network replies.
template <class Base>
class NetWaiting : public Base {
protected:
    static constexpr double DefaultWaitSeconds = 20.0;

    // Steps frames (with a short sleep between them) until the task finished; false when
    // `seconds` of real time passed first.
    template <class T>
    bool RunUntilDone(const engine::Task<T>& task, double seconds = DefaultWaitSeconds) {
        return RunUntil([&] { return task.IsCompleted(); }, seconds);
    }
    bool RunUntil(const std::function<bool()>& done, double seconds = DefaultWaitSeconds) {
        const auto end = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
        while (!done()) {
            if (std::chrono::steady_clock::now() > end)
                return false;
            this->StepFrame();
            std::this_thread::sleep_for(std::chrono::microseconds(500));
        }
        return true;
    }
    template <class T>
    T Await(engine::Task<T>& task, double seconds = DefaultWaitSeconds) {
        if (!RunUntilDone(task, seconds))
            throw std::runtime_error("the task did not finish in time");
        return std::move(task).Result();
    }
};

using NetFixture = NetWaiting<engine::HeadlessFixture>;

// A channel that records what it is handed and answers at once with what `answer` gives for the
// call (or the exception it throws).
class RecordingChannel final : public net::IRpcChannel {
public:
    using Answer = std::function<std::vector<std::byte>(const net::RpcCall&)>;

    explicit RecordingChannel(Answer answer) : answer_(std::move(answer)) {}

    engine::Task<void> UnaryCall(net::RpcCall call, net::RpcReplyReader read) override {
        calls.push_back(call);
        const std::vector<std::byte> reply = answer_(calls.back());
        read(reply);
        co_return;
    }

    std::vector<net::RpcCall> calls;

private:
    Answer answer_;
};

}  // namespace net_test
