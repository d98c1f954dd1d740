#pragma once

#include <chrono>
#include <condition_variable>
#include <cstddef>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace net_test {

// One call as the server received it.
struct ReceivedCall {
    std::string method;  // "/IAreaServiceApi/DoAreaExplore"
    std::vector<std::pair<std::string, std::string>> metadata;
    std::vector<std::byte> body;

    // The value of a header, or nothing.
    std::optional<std::string> Header(const std::string& key) const;
};

// What the server does with a call: reply with bytes, fail with a status, or never answer (until the
// client cancels the call or the server stops).
struct ScriptedAnswer {
    enum class Kind { Reply, Status, Hold };
    Kind kind = Kind::Reply;
    std::vector<std::byte> body;
    int status = 0;
    std::string message;

    static ScriptedAnswer Reply(std::vector<std::byte> body) { return {Kind::Reply, std::move(body), 0, {}}; }
    static ScriptedAnswer Fail(int status, std::string message) {
        return {Kind::Status, {}, status, std::move(message)};
    }
    static ScriptedAnswer Hold() { return {Kind::Hold, {}, 0, {}}; }
};

// A gRPC generic server on a free loopback port for the tests: records every call and answers it as
// the script says (an empty reply by default).
class LoopbackServer {
public:
    using Script = std::function<ScriptedAnswer(const ReceivedCall&)>;

    LoopbackServer();
    // Serving TLS with this certificate and key (PEM) instead of plain connections.
    LoopbackServer(const std::string& certificatePem, const std::string& keyPem);
    ~LoopbackServer();

    void SetScript(Script script);
    // "http://127.0.0.1:<port>" and the port.
    std::string BaseAddress() const { return "http://127.0.0.1"; }
    int Port() const { return port_; }
    std::string Address() const { return BaseAddress() + ":" + std::to_string(port_); }

    std::vector<ReceivedCall> Calls() const;
    size_t CallCount() const;
    // Calls the clients cancelled while the server held them.
    int CancelledCount() const;
    // Waits (real time) until `count` held calls were cancelled; false when the time ran out.
    bool WaitForCancelled(int count, std::chrono::milliseconds timeout) const;

    struct Impl;

private:
    void Start(bool tls, const std::string& certificatePem, const std::string& keyPem);

    std::unique_ptr<Impl> impl_;
    int port_ = 0;
};

}  // namespace net_test
