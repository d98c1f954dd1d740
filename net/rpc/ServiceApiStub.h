#pragma once

#include <memory>
#include <optional>
#include <span>
#include <string>
#include <utility>

#include "engine/tasks/Task.h"
#include "net/rpc/HeaderSpec.h"
#include "net/rpc/IRpcChannel.h"
#include "net/rpc/ReplyReaders.h"
#include "net/rpc/RequestBody.h"

namespace net {

// The call stub of one service contract on one channel: turns a method call into one unary call on
// "/<contract>/<method>" whose request is the arguments' MessagePack value (EncodeRequest) and
// whose reply is decoded as the reply type. Copies share the channel.
class ServiceApiStub {
public:
    ServiceApiStub(std::string contract, std::shared_ptr<IRpcChannel> channel)
        : contract_(std::move(contract)), channel_(std::move(channel)) {}

    const std::string& Contract() const { return contract_; }
    // "/<contract>/<method>".
    std::string MethodName(std::string_view method) const {
        return "/" + contract_ + "/" + std::string(method);
    }

    // A copy whose calls wait at most this many real seconds (RpcCall's default otherwise).
    ServiceApiStub WithDeadline(double seconds) const {
        ServiceApiStub copy = *this;
        copy.deadlineSeconds_ = seconds;
        return copy;
    }

    // One call. Fails with std::invalid_argument for bad header values (nothing is sent), with
    // RpcError for a transport failure, an error status or a reply that does not decode.
    template <class Reply, class... Args>
    engine::Task<Reply> Call(HeaderSpec headers, std::string method, Args... args) const {
        RpcCall call;
        call.headers = headers.Make();
        call.method = MethodName(method);
        call.body = EncodeRequest(args...);
        if (deadlineSeconds_)
            call.deadlineSeconds = *deadlineSeconds_;
        auto reply = std::make_shared<std::optional<Reply>>();
        // Nothing of the stub is used after the first suspension: it may be a temporary.
        std::shared_ptr<IRpcChannel> channel = channel_;
        engine::Task<void> sent = channel->UnaryCall(std::move(call), ReplyReading<Reply>::Into(reply));
        co_await std::move(sent);
        co_return std::move(**reply);
    }

private:
    std::string contract_;
    std::shared_ptr<IRpcChannel> channel_;
    std::optional<double> deadlineSeconds_;
};

}  // namespace net
