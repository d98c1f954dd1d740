#pragma once

#include "engine/tasks/Task.h"
#include "net/rpc/RpcCall.h"

namespace net {

// A connection to one server address over which unary calls run. Calls of one channel may overlap.
class IRpcChannel {
public:
    virtual ~IRpcChannel() = default;

    // Sends the call and completes on the main thread once `read` has taken the reply, or fails with
    // RpcError (transport failure, error status, deadline) or with what `read` threw. Dropping the
    // task before it completes cancels the call; a reply that comes later is dropped.
    virtual engine::Task<void> UnaryCall(RpcCall call, RpcReplyReader read) = 0;
};

}  // namespace net
