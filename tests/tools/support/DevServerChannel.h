#pragma once

#include <cstddef>
#include <functional>
#include <utility>
#include <vector>

#include "net/rpc/IRpcChannel.h"
#include "net/rpc/RpcError.h"
#include "tools/devserver/DevRequestHandler.h"

namespace devserver_test {

// A call of the game as the development server's handler takes it.
inline DevCall DevCallOf(const net::RpcCall& call) {
    DevCall devCall;
    devCall.path = call.method.substr(1);
    for (const net::RpcHeader& header : call.headers)
        devCall.metadata.emplace_back(header.key, header.value);
    devCall.body = call.body;
    return devCall;
}

// The handler's reply to a call as a channel hands it on; a refusal throws its status.
inline std::vector<std::byte> Served(DevRequestHandler& handler, const net::RpcCall& call) {
    DevAnswer reply = handler.Handle(DevCallOf(call));
    if (reply.status != DevAnswer::Ok)
        throw net::RpcError(reply.status, reply.message);
    return std::move(reply.body);
}

// The game's channel to the development server's handler in this process, without the transport:
// every call is handled at once; `seen`, when given, hears each call first.
class DevServerChannel final : public net::IRpcChannel {
public:
    explicit DevServerChannel(DevRequestHandler& handler, std::function<void(const net::RpcCall&)> seen = {})
        : handler_(handler), seen_(std::move(seen)) {}

    engine::Task<void> UnaryCall(net::RpcCall call, net::RpcReplyReader read) override {
        if (seen_)
            seen_(call);
        read(Served(handler_, call));
        co_return;
    }

private:
    DevRequestHandler& handler_;
    std::function<void(const net::RpcCall&)> seen_;
};

}  // namespace devserver_test
