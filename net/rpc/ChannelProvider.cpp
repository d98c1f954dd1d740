/*
 * Decides how an address becomes a channel. Open asks the installed factory, or makes a gRPC
 * channel with default options when there is none. OpenGrpc does not throw for an address that
 * cannot be parsed but returns a RefusedChannel, so the error shows up in the calls.
 */
#include "net/rpc/ChannelProvider.h"

#include <mutex>
#include <utility>

#include "core/base/SingletonReset.h"
#include "engine/base/Log.h"
#include "net/rpc/ChannelTarget.h"
#include "net/rpc/GrpcChannel.h"
#include "net/rpc/RpcError.h"

namespace net {
namespace {

// Every call fails with the reason the address could not be used.
class RefusedChannel final : public IRpcChannel {
public:
    explicit RefusedChannel(std::string reason) : reason_(std::move(reason)) {}
    engine::Task<void> UnaryCall(RpcCall, RpcReplyReader) override {
        throw RpcError(RpcError::InvalidArgument, reason_);
        // Never reached, but it makes the function a coroutine, so the throw above fails the task
        // instead of escaping to the caller.
        co_return;
    }

private:
    std::string reason_;
};

ChannelProvider::Factory& FactorySlot() {
    static ChannelProvider::Factory slot;
    // Runs once, on the first use of the slot, so that a singleton reset also empties it and Open
    // falls back to gRPC.
    static const bool registered = [] {
        SingletonReset::Register([] { FactorySlot() = nullptr; });
        return true;
    }();
    (void)registered;
    return slot;
}

}  // namespace

std::shared_ptr<IRpcChannel> ChannelProvider::Open(const std::string& address) {
    if (const Factory& factory = FactorySlot())
        return factory(address);
    return OpenGrpc(address, ChannelOptions{});
}

void ChannelProvider::Install(Factory factory) {
    FactorySlot() = std::move(factory);
}

std::shared_ptr<IRpcChannel> ChannelProvider::OpenGrpc(const std::string& address,
                                                       const ChannelOptions& options) {
    std::string error;
    const std::optional<ChannelTarget> target = ChannelTarget::Parse(address, &error);
    if (!target) {
        engine::Log::Error("ChannelProvider: " + error);
        return std::make_shared<RefusedChannel>(error);
    }
    return MakeGrpcChannel(*target, options);
}

void RpcConfig::OnRuntimeInitialize() {
    ChannelOptions options;
    options.keepaliveTimeMs = 5000;
    options.keepaliveTimeoutMs = 5000;
    // The options are captured by value because the factory outlives this function. The message
    // limit keeps its default of 16 MiB.
    ChannelProvider::Install(
        [options](const std::string& address) { return ChannelProvider::OpenGrpc(address, options); });
}

}  // namespace net
