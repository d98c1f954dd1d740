/*
 * Asks a time server for the current time with a single UDP exchange. GetNetworkTime resolves the
 * host, connects, sends the request, waits for an answer and lets ParseReply turn its bytes into a
 * date. Each failing step returns at once with its own error text, while two small owner classes
 * release the socket and the address list. Only the first resolved address is tried, and nothing
 * is sent again.
 */
#include "core/util/NTPServer.h"

#include <netdb.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cstring>

namespace {

// 1 January 1900 00:00 UTC in ticks.
constexpr int64_t NtpEpochTicks = 599'266'080'000'000'000;

// Closes the socket however the query ends.
class SocketHandle {
public:
    // A negative descriptor is accepted, so the caller can wrap the result of socket() first and
    // test it afterwards.
    explicit SocketHandle(int descriptor) : descriptor_(descriptor) {}
    ~SocketHandle() {
        if (descriptor_ >= 0)
            close(descriptor_);
    }
    // A copy would close the same descriptor twice.
    SocketHandle(const SocketHandle&) = delete;
    SocketHandle& operator=(const SocketHandle&) = delete;
    int Get() const { return descriptor_; }

private:
    int descriptor_;
};

// Owns the list from getaddrinfo; pointers taken from it are valid only while this object lives.
class AddressList {
public:
    explicit AddressList(addrinfo* list) : list_(list) {}
    ~AddressList() {
        if (list_ != nullptr)
            freeaddrinfo(list_);
    }
    AddressList(const AddressList&) = delete;
    AddressList& operator=(const AddressList&) = delete;
    const addrinfo* Get() const { return list_; }

private:
    addrinfo* list_;
};

// The caller must ensure that four bytes follow `offset`. memcpy avoids an unaligned read.
uint32_t ReadWord(std::span<const uint8_t> bytes, size_t offset) {
    uint32_t word = 0;
    std::memcpy(&word, bytes.data() + offset, sizeof word);
    // The reply is big-endian.
    return NTPServer::SwapEndianness(word);
}

}  // namespace

// 0x11223344 becomes 0x44332211; a second call restores the value.
uint32_t NTPServer::SwapEndianness(uint32_t value) {
    return ((value & 0x000000FFu) << 24) | ((value & 0x0000FF00u) << 8) | ((value & 0x00FF0000u) >> 8) |
           ((value & 0xFF000000u) >> 24);
}

std::array<uint8_t, NTPServer::MessageSize> NTPServer::Request() {
    std::array<uint8_t, MessageSize> request{};
    request[0] = RequestHeader;
    return request;
}

std::optional<engine::DateTime> NTPServer::ParseReply(std::span<const uint8_t> reply) {
    if (reply.size() < MessageSize)
        return std::nullopt;
    const uint64_t seconds = ReadWord(reply, 40);
    const uint64_t fraction = ReadWord(reply, 44);
    // The fraction counts units of 1/2^32 second: 0x80000000 * 1000 / 2^32 gives 500 ms. Both
    // words are widened to 64 bits because the products exceed 32.
    const uint64_t milliseconds = seconds * 1000 + (fraction * 1000) / 0x100000000ull;
    const engine::DateTime utc(NtpEpochTicks, engine::DateTimeKind::Utc);
    return utc.AddTicks(static_cast<int64_t>(milliseconds) * engine::TimeSpan::TicksPerMillisecond)
        .ToLocalTime();
}

NetworkTimeResult NTPServer::GetNetworkTime() {
    addrinfo hints{};
    // Either IPv4 or IPv6 may come back, so the socket below takes its family from the result.
    hints.ai_family = AF_UNSPEC;
    hints.ai_socktype = SOCK_DGRAM;
    addrinfo* found = nullptr;
    const std::string port = std::to_string(Port);
    if (int status = getaddrinfo(host_.c_str(), port.c_str(), &hints, &found); status != 0)
        return {std::nullopt, std::string("name resolution failed: ") + gai_strerror(status)};
    AddressList addresses(found);
    const addrinfo* address = addresses.Get();
    SocketHandle socket(::socket(address->ai_family, address->ai_socktype, address->ai_protocol));
    if (socket.Get() < 0)
        return {std::nullopt, std::string("socket failed: ") + std::strerror(errno)};
    // On a UDP socket this sends nothing; it fixes the peer, so send and recv need no address and
    // datagrams from elsewhere are not delivered.
    if (connect(socket.Get(), address->ai_addr, address->ai_addrlen) != 0)
        return {std::nullopt, std::string("connect failed: ") + std::strerror(errno)};
    const auto request = Request();
    if (send(socket.Get(), request.data(), request.size(), 0) != static_cast<ssize_t>(request.size()))
        return {std::nullopt, std::string("send failed: ") + std::strerror(errno)};
    pollfd waiting{socket.Get(), POLLIN, 0};
    // A lost datagram is never reported, so recv alone could block forever.
    const int ready = poll(&waiting, 1, TimeoutMilliseconds);
    if (ready == 0)
        return {std::nullopt, "no reply within " + std::to_string(TimeoutMilliseconds) + " ms"};
    if (ready < 0)
        return {std::nullopt, std::string("poll failed: ") + std::strerror(errno)};
    std::array<uint8_t, MessageSize> reply{};
    const ssize_t received = recv(socket.Get(), reply.data(), reply.size(), 0);
    // A failed recv returns -1 and ends here too; the cast keeps the comparison signed.
    if (received < static_cast<ssize_t>(MessageSize))
        return {std::nullopt, "short reply"};
    return {ParseReply(reply), {}};
}
