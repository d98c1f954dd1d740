#pragma once

#include <functional>
#include <memory>
#include <string>

#include "net/rpc/IRpcChannel.h"

namespace net {

// The options every game-server channel is made with.
struct ChannelOptions {
    int keepaliveTimeMs = 5000;
    int keepaliveTimeoutMs = 5000;
    // Largest request or reply message, either way.
    int maxMessageBytes = 16 * 1024 * 1024;
};

// How the service clients open their channels. Until something else is installed, channels are gRPC
// channels with the default options; an address that cannot be used gives a channel whose calls fail
// with the reason (logged once when it is opened).
class ChannelProvider {
public:
    using Factory = std::function<std::shared_ptr<IRpcChannel>(const std::string& address)>;

    static std::shared_ptr<IRpcChannel> Open(const std::string& address);
    // Null puts the gRPC default back.
    static void Install(Factory factory);
    // The gRPC channel of an address (what Open does by default).
    static std::shared_ptr<IRpcChannel> OpenGrpc(const std::string& address, const ChannelOptions& options);
};

// Start-up hook: installs the gRPC channel provider with the two keepalive options.
class RpcConfig {
public:
    static void OnRuntimeInitialize();
};

}  // namespace net
