#pragma once

#include <memory>
#include <string>

#include "tools/devserver/DevRequestHandler.h"

// The development game server's gRPC side: one generic service that hands every unary call (the
// method name, the metadata and the request message) to the handler and answers with its reply or
// status. Loopback addresses only, plain connections.
class DevGameServer {
public:
    static constexpr int MaxMessageBytes = 16 * 1024 * 1024;

    explicit DevGameServer(DevRequestHandler& handler);
    ~DevGameServer();
    DevGameServer(const DevGameServer&) = delete;
    DevGameServer& operator=(const DevGameServer&) = delete;

    // Listens on host:port (port 0: a free one). The port listened on, or 0 (with `error`) when the
    // host is not a loopback one or the server could not start.
    int Start(const std::string& host, int port, std::string* error);
    // Stops taking calls, ends the running ones and waits for them.
    void Shutdown();

private:
    struct Running;
    DevRequestHandler& handler_;
    std::unique_ptr<Running> running_;
};
