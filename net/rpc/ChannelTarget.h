#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace net {

// Where a channel connects: "https://host:port" is a TLS connection that checks the server's
// certificate and name; "http://host:port" a plain one, allowed for loopback hosts only.
struct ChannelTarget {
    std::string host;  // an IPv6 literal keeps its brackets
    int port = 0;
    bool tls = true;

    // "host:port", as gRPC names a target (an IPv6 literal in brackets).
    std::string Authority() const {
        const bool bareIpv6 = host.find(':') != std::string::npos && !host.starts_with('[');
        return (bareIpv6 ? "[" + host + "]" : host) + ":" + std::to_string(port);
    }

    // The target of an address, or nothing with `error` set: no https or http scheme, no host, a port
    // outside 1..65535, a path, or the plain scheme for a host that is not a loopback one.
    static std::optional<ChannelTarget> Parse(std::string_view address, std::string* error = nullptr);
};

// "localhost", 127.0.0.0/8 and ::1 (with or without brackets).
bool IsLoopbackHost(std::string_view host);

}  // namespace net
