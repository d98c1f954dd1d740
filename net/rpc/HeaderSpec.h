#pragma once

#include <string>
#include <vector>

#include "net/rpc/RpcCall.h"

namespace net {

// Which headers a call carries, made into the header list when the call starts (so that a bad value
// fails the call's task rather than its caller).
struct HeaderSpec {
    enum class Kind { None, Identity, AllThree };

    Kind kind = Kind::None;
    std::string userId;
    std::string idToken;
    std::string requestToken;

    // No headers at all.
    static HeaderSpec None() { return {}; }
    // "user-id" and "authorization".
    static HeaderSpec Identity(std::string userId, std::string idToken) {
        return {Kind::Identity, std::move(userId), std::move(idToken), {}};
    }
    // "user-id", "authorization" and "request-token".
    static HeaderSpec AllThree(std::string userId, std::string idToken, std::string requestToken) {
        return {Kind::AllThree, std::move(userId), std::move(idToken), std::move(requestToken)};
    }

    // The header list (CallHeaders' checks apply).
    std::vector<RpcHeader> Make() const;
};

}  // namespace net
