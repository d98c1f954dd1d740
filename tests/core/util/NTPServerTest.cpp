/*
 * Checks the NTP client's byte handling without a network: the byte swap, the request, and a reply
 * built by hand. The reply case overrides the local UTC offset, so the expected hour does not
 * depend on the machine, and the fixture clears that shared override after each test.
 */
#include <gtest/gtest.h>

#include <array>

#include "core/util/NTPServer.h"
#include "engine/text/DateTime.h"
#include "engine/text/TimeSpan.h"

namespace {

class NTPServerTest : public ::testing::Test {
protected:
    void TearDown() override { engine::DateTime::SetLocalOffsetOverride(std::nullopt); }
};

TEST_F(NTPServerTest, SwapEndiannessReversesTheBytes) {
    EXPECT_EQ(NTPServer::SwapEndianness(0x11223344u), 0x44332211u);
    EXPECT_EQ(NTPServer::SwapEndianness(NTPServer::SwapEndianness(0xDEADBEEFu)), 0xDEADBEEFu);
}

TEST_F(NTPServerTest, RequestIsAVersion3ClientMessage) {
    const auto request = NTPServer::Request();
    EXPECT_EQ(request.size(), 48u);
    // In bits 00 011 011: leap indicator 0, version 3, mode 3 for a client.
    EXPECT_EQ(request[0], 0x1B);
    for (size_t i = 1; i < request.size(); ++i)
        EXPECT_EQ(request[i], 0) << i;
}

TEST_F(NTPServerTest, ReplyTransmitTimestampBecomesLocalTime) {
    engine::DateTime::SetLocalOffsetOverride(engine::TimeSpan::FromHours(8));
    std::array<uint8_t, 48> reply{};
    // 3 913 056 000 s after 1900 is 2024-01-01 00:00:00 UTC; a fraction of 2^31 is half a second.
    const uint32_t seconds = 3913056000u;
    // The transmit timestamp starts at byte 40, high byte first: four bytes of seconds, then four
    // of fraction.
    reply[40] = static_cast<uint8_t>(seconds >> 24);
    reply[41] = static_cast<uint8_t>(seconds >> 16);
    reply[42] = static_cast<uint8_t>(seconds >> 8);
    reply[43] = static_cast<uint8_t>(seconds);
    reply[44] = 0x80;
    const auto time = NTPServer::ParseReply(reply);
    ASSERT_TRUE(time);
    EXPECT_EQ(time->Year(), 2024);
    EXPECT_EQ(time->Month(), 1);
    EXPECT_EQ(time->Day(), 1);
    EXPECT_EQ(time->Hour(), 8);
    EXPECT_EQ(time->Millisecond(), 500);
    // One byte short of 48 gives no value.
    EXPECT_FALSE(NTPServer::ParseReply(std::span<const uint8_t>(reply.data(), 47)));
}

}  // namespace
