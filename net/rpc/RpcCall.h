#pragma once

#include <cstddef>
#include <functional>
#include <span>
#include <string>
#include <vector>

namespace net {

// One metadata entry of a call. Keys are lower case; values are printable ASCII.
struct RpcHeader {
    std::string key;
    std::string value;
    friend bool operator==(const RpcHeader&, const RpcHeader&) = default;
};

// One unary call: the full method name ("/IAreaServiceApi/DoAreaExplore"), the headers in the order
// they were made, the request message and how long (real seconds) the transport waits for it.
struct RpcCall {
    static constexpr double DefaultDeadlineSeconds = 120.0;

    std::string method;
    std::vector<RpcHeader> headers;
    std::vector<std::byte> body;
    double deadlineSeconds = DefaultDeadlineSeconds;
};

// Reads the reply message; runs on the transport's thread and reports a bad reply by throwing.
using RpcReplyReader = std::function<void(std::span<const std::byte> reply)>;

}  // namespace net
