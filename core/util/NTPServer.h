#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <string>

#include "engine/text/DateTime.h"

// Outcome of a network time query: the local date and time, or why there is none.
struct NetworkTimeResult {
    std::optional<engine::DateTime> time;
    std::string error;
    bool Ok() const { return time.has_value(); }
};

// A simple SNTP query (version 3, client mode) over UDP port 123. Nothing in the game calls it; it
// blocks the calling thread for up to 3 seconds.
class NTPServer {
public:
    static constexpr int Port = 123;
    static constexpr int TimeoutMilliseconds = 3000;
    static constexpr size_t MessageSize = 48;
    static constexpr uint8_t RequestHeader = 0x1B;  // no leap indicator, version 3, client mode
    static constexpr const char* DefaultHost = "pool.ntp.org";

    static void SetHost(std::string host) { host_ = std::move(host); }
    static const std::string& Host() { return host_; }

    static NetworkTimeResult GetNetworkTime();

    static std::array<uint8_t, MessageSize> Request();
    // The transmit timestamp of a reply (bytes 40 to 47) as local time; nothing for a short reply.
    static std::optional<engine::DateTime> ParseReply(std::span<const uint8_t> reply);
    static uint32_t SwapEndianness(uint32_t value);

private:
    static inline std::string host_ = DefaultHost;
};
