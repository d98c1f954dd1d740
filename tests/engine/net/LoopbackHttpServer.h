#pragma once

#include <atomic>
#include <functional>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace net_test {

class TestTls;

// A tiny HTTP/1.1 server for tests on an ephemeral port of a loopback address, plain or over TLS.
// Each connection reads one request, gets one reply from the handler and is closed.
class LoopbackHttpServer {
public:
    struct Reply {
        // Written as they stand, then the connection closes.
        std::string bytes;
        // Reads the request and never answers.
        bool hang = false;
    };
    using Handler = std::function<Reply(const std::string& target)>;

    static Reply Respond(int status, const std::string& body, const std::string& headers = "");
    static Reply Redirect(const std::string& location);
    static Reply Hang();

    // address: an IPv4 or IPv6 literal. Throws when the address cannot be bound.
    explicit LoopbackHttpServer(Handler handler, std::string address = "127.0.0.1",
                                const TestTls* tls = nullptr);
    ~LoopbackHttpServer();
    LoopbackHttpServer(const LoopbackHttpServer&) = delete;
    LoopbackHttpServer& operator=(const LoopbackHttpServer&) = delete;

    int Port() const { return port_; }
    // scheme://address:port + path.
    std::string Url(const std::string& path) const;
    int Connections() const { return connections_; }
    // The request targets read so far, in arrival order.
    std::vector<std::string> Targets() const;

private:
    void AcceptLoop();
    void Serve(int socket);

    Handler handler_;
    std::string address_;
    const TestTls* tls_;
    int listener_ = -1;
    int port_ = 0;
    std::atomic<bool> stop_{false};
    std::atomic<int> connections_{0};
    mutable std::mutex mutex_;
    std::vector<std::string> targets_;
    std::vector<std::thread> workers_;
    std::thread acceptor_;
};

}  // namespace net_test
