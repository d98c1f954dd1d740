#pragma once

#include <stdexcept>
#include <string>

namespace net {

// A call that ended without a usable reply. `status` is the gRPC status code (0 never occurs here);
// the text is the transport's or the server's message.
class RpcError : public std::runtime_error {
public:
    // gRPC status codes the client tells apart.
    static constexpr int Cancelled = 1;
    static constexpr int Unknown = 2;
    static constexpr int InvalidArgument = 3;
    static constexpr int DeadlineExceeded = 4;
    static constexpr int Unauthenticated = 16;
    static constexpr int PermissionDenied = 7;
    static constexpr int Unimplemented = 12;
    static constexpr int Internal = 13;
    static constexpr int Unavailable = 14;

    RpcError(int status, const std::string& message) : std::runtime_error(message), status_(status) {}
    int Status() const { return status_; }

private:
    int status_;
};

// A reply that came but could not be read.
class UnreadableReplyError : public RpcError {
public:
    explicit UnreadableReplyError(const std::string& message) : RpcError(Internal, message) {}
};

}  // namespace net
