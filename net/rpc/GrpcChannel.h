#pragma once

#include <memory>

#include "net/rpc/ChannelProvider.h"
#include "net/rpc/ChannelTarget.h"
#include "net/rpc/IRpcChannel.h"

namespace net {

// A gRPC channel to the target: generic unary calls whose messages are the raw bytes. The reply is
// read on gRPC's thread; the caller resumes on the main thread.
std::shared_ptr<IRpcChannel> MakeGrpcChannel(const ChannelTarget& target, const ChannelOptions& options);

}  // namespace net
