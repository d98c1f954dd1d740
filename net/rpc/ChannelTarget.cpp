/*
 * Splits a server address into scheme, host and port, and refuses what does not fit. Parse works
 * from left to right and stops at the first fault, leaving its reason in error. The loopback rule
 * comes last because it needs both the scheme and the checked host.
 */
#include "net/rpc/ChannelTarget.h"

#include <arpa/inet.h>

#include <charconv>
#include <string>

namespace net {
namespace {

bool Fail(std::string* error, std::string message) {
    // Callers may pass null when they do not want the reason.
    if (error != nullptr)
        *error = std::move(message);
    return false;
}

std::string Lower(std::string_view text) {
    std::string lower(text);
    for (char& c : lower) {
        if (c >= 'A' && c <= 'Z')
            c = static_cast<char>(c - 'A' + 'a');
    }
    return lower;
}

bool ValidHostCharacters(std::string_view host) {
    for (char c : host) {
        const bool ok = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') ||
                        c == '.' || c == '-' || c == '_' || c == ':' || c == '[' || c == ']';
        if (!ok)
            return false;
    }
    return true;
}

}  // namespace

bool IsLoopbackHost(std::string_view host) {
    const std::string lower = Lower(host);
    if (lower == "localhost")
        return true;
    std::string bare = lower;
    if (bare.size() >= 2 && bare.front() == '[' && bare.back() == ']')
        bare = bare.substr(1, bare.size() - 2);
    in6_addr v6{};
    if (inet_pton(AF_INET6, bare.c_str(), &v6) == 1)
        return IN6_IS_ADDR_LOOPBACK(&v6);
    in_addr v4{};
    if (inet_pton(AF_INET, bare.c_str(), &v4) == 1)
        return (ntohl(v4.s_addr) >> 24) == 127;
    return false;
}

std::optional<ChannelTarget> ChannelTarget::Parse(std::string_view address, std::string* error) {
    ChannelTarget target;
    // The lowered copy serves only to match the scheme; the host keeps its spelling.
    const std::string lower = Lower(address);
    std::string_view rest = address;
    if (lower.starts_with("https://")) {
        rest.remove_prefix(8);
        target.tls = true;
    } else if (lower.starts_with("http://")) {
        rest.remove_prefix(7);
        target.tls = false;
    } else {
        Fail(error, "the server address needs the https scheme: " + std::string(address));
        return std::nullopt;
    }
    if (rest.find_first_of("/?#@") != std::string_view::npos) {
        Fail(error, "the server address has more than a host and a port: " + std::string(address));
        return std::nullopt;
    }
    const size_t colon = rest.rfind(':');
    const size_t bracket = rest.rfind(']');
    // A colon inside the brackets belongs to the address. In "[::1]" the last colon is at 2 and
    // the bracket at 4, so there is no port; in "[::1]:443" the colon at 5 follows the bracket and
    // splits off 443.
    if (colon == std::string_view::npos || (bracket != std::string_view::npos && colon < bracket)) {
        Fail(error, "the server address has no port: " + std::string(address));
        return std::nullopt;
    }
    target.host = std::string(rest.substr(0, colon));
    const std::string_view portText = rest.substr(colon + 1);
    int port = 0;
    const auto [end, parseError] = std::from_chars(portText.data(), portText.data() + portText.size(), port);
    // The number must fill the whole text: "443x" stops early, an empty port gives a parse error,
    // and "70000" parses but is out of range.
    if (parseError != std::errc() || end != portText.data() + portText.size() || port < 1 || port > 65535) {
        Fail(error, "the server address has no valid port: " + std::string(address));
        return std::nullopt;
    }
    target.port = port;
    if (target.host.empty() || !ValidHostCharacters(target.host)) {
        Fail(error, "the server address has no valid host: " + std::string(address));
        return std::nullopt;
    }
    if (!target.tls && !IsLoopbackHost(target.host)) {
        Fail(error, "plain connections are allowed to loopback addresses only: " + std::string(address));
        return std::nullopt;
    }
    return target;
}

}  // namespace net
