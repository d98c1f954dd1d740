/*
 * Builds the headers that tell the server who is calling and which request this is.
 * HeaderSpec::Make picks the set by its kind, and AllThree and Identity share AddIdentity, so the
 * user id and the bearer token come first in both. Each value passes through Checked before it
 * enters the list.
 */
#include "net/rpc/CallHeaders.h"

#include <stdexcept>
#include <string>

namespace net {
namespace {

RpcHeader Checked(std::string key, std::string value) {
    // The test comes before the moves below, as the message still needs the key.
    if (!CallHeaders::IsPrintableAscii(value))
        throw std::invalid_argument("the " + key + " header holds a character that is not printable ASCII");
    return RpcHeader{std::move(key), std::move(value)};
}

void AddIdentity(std::vector<RpcHeader>& headers, std::string_view userId, std::string_view idToken) {
    // Only the user id is refused when empty. An empty identity token or request token passes,
    // since IsPrintableAscii is true for empty text.
    if (userId.empty())
        throw std::invalid_argument("the user id is empty");
    headers.push_back(Checked("user-id", std::string(userId)));
    headers.push_back(Checked("authorization", "Bearer " + std::string(idToken)));
}

}  // namespace

bool CallHeaders::IsPrintableAscii(std::string_view value) {
    for (char c : value) {
        // Read as unsigned, a UTF-8 byte such as 0xC3 is 195 on every platform and fails the upper
        // bound.
        const auto byte = static_cast<unsigned char>(c);
        if (byte < 0x20 || byte > 0x7E)
            return false;
    }
    return true;
}

std::vector<RpcHeader> CallHeaders::AllThree(std::string_view userId, std::string_view idToken,
                                             std::string_view requestToken) {
    std::vector<RpcHeader> headers;
    headers.reserve(3);
    AddIdentity(headers, userId, idToken);
    headers.push_back(Checked("request-token", std::string(requestToken)));
    return headers;
}

std::vector<RpcHeader> CallHeaders::Identity(std::string_view userId, std::string_view idToken) {
    std::vector<RpcHeader> headers;
    headers.reserve(2);
    AddIdentity(headers, userId, idToken);
    return headers;
}

}  // namespace net

#include "net/rpc/HeaderSpec.h"

namespace net {

std::vector<RpcHeader> HeaderSpec::Make() const {
    switch (kind) {
        case Kind::None:
            return {};
        case Kind::Identity:
            return CallHeaders::Identity(userId, idToken);
        case Kind::AllThree:
            return CallHeaders::AllThree(userId, idToken, requestToken);
    }
    // Reached only if kind holds a value outside the enum.
    return {};
}

}  // namespace net
