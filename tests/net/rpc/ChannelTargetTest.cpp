// Server addresses: TLS by default, plain only to loopback hosts, nothing but a host and a port.
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "net/rpc/ChannelProvider.h"
#include "net/rpc/ChannelTarget.h"
#include "net/rpc/RpcError.h"
#include "tests/net/support/NetFixture.h"

namespace {

// Checks which addresses become a channel target and what a refused one leads to. A table drives
// the parser: a usable address must give its authority and TLS flag, a refused one no target and a
// reason. The last test opens a channel on a refused address and expects that reason in the log at
// once and in the RpcError of a later call.
struct TargetCase {
    const char* address;
    bool usable;
    const char* authority;
    bool tls;
};

TEST(ChannelTargetTest, AddressesGiveTheirTargetOrAReason) {
    const std::vector<TargetCase> cases = {
        {"https://game.example:443", true, "game.example:443", true},
        {"HTTPS://Game.Example:8443", true, "Game.Example:8443", true},
        {"http://127.0.0.1:50051", true, "127.0.0.1:50051", false},
        {"http://127.9.8.7:1", true, "127.9.8.7:1", false},
        {"http://localhost:5", true, "localhost:5", false},
        {"http://[::1]:5", true, "[::1]:5", false},
        {"https://[2001:db8::1]:443", true, "[2001:db8::1]:443", true},
        {"http://10.0.0.1:50051", false, "", false},
        {"http://game.example:80", false, "", false},
        {"http://128.0.0.1:80", false, "", false},
        {"game.example:443", false, "", false},
        {"ftp://game.example:21", false, "", false},
        {"https://game.example", false, "", false},
        {"https://game.example:0", false, "", false},
        {"https://game.example:65536", false, "", false},
        {"https://game.example:44x", false, "", false},
        {"https://game.example:443/path", false, "", false},
        {"https://user@game.example:443", false, "", false},
        {"https://:443", false, "", false},
        {"https://game example:443", false, "", false},
    };
    for (const TargetCase& example : cases) {
        SCOPED_TRACE(example.address);
        std::string error;
        const std::optional<net::ChannelTarget> target = net::ChannelTarget::Parse(example.address, &error);
        ASSERT_EQ(target.has_value(), example.usable) << error;
        if (target) {
            EXPECT_EQ(target->Authority(), example.authority);
            EXPECT_EQ(target->tls, example.tls);
        } else {
            EXPECT_FALSE(error.empty());
        }
    }
}

class RefusedChannelTest : public net_test::NetFixture {};

TEST_F(RefusedChannelTest, ACallOnAnUnusableAddressFailsWithTheReason) {
    // A refused address still gives a channel object, so the caller sees the failure only when it
    // makes a call.
    std::shared_ptr<net::IRpcChannel> channel = net::ChannelProvider::OpenGrpc("http://10.1.2.3:50051", {});
    EXPECT_TRUE(Log().Contains("plain connections are allowed to loopback addresses only"));
    engine::Task<void> call = channel->UnaryCall(net::RpcCall{}, [](std::span<const std::byte>) {});
    ASSERT_TRUE(RunUntilDone(call));
    try {
        // The task ends normally and keeps the exception, which Result throws. FAIL is reached
        // only if nothing was thrown.
        call.Result();
        FAIL() << "the call went through";
    } catch (const net::RpcError& error) {
        EXPECT_NE(std::string(error.what()).find("loopback"), std::string::npos);
    }
}

}  // namespace
