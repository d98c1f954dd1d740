#pragma once

#include <string_view>
#include <vector>

#include "net/rpc/RpcCall.h"

namespace net {

// The identity and request-token headers of a game-server call. Each fails (std::invalid_argument,
// before anything is sent) for an empty user id or a value with a character outside printable ASCII;
// the message names the header, never its value.
class CallHeaders {
public:
    // "user-id", "authorization" ("Bearer " and the identity token) and "request-token", in that order.
    static std::vector<RpcHeader> AllThree(std::string_view userId, std::string_view idToken,
                                           std::string_view requestToken);
    // "user-id" and "authorization" only.
    static std::vector<RpcHeader> Identity(std::string_view userId, std::string_view idToken);

    // True when every character is printable ASCII (space to tilde).
    static bool IsPrintableAscii(std::string_view value);
};

}  // namespace net
