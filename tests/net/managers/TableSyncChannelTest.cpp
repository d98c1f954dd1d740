// The table sync's transport: the download under the call time-out in real time.
#include <gtest/gtest.h>

#include <memory>

#include "core/settings/BaseSetting.h"
#include "engine/base/Time.h"
#include "net/managers/TableSyncServiceChannel.h"
#include "net/rpc/ChannelProvider.h"
#include "net/wire/WireCodec.h"
#include "tests/net/support/LoopbackServer.h"
#include "tests/net/support/NetFixture.h"

namespace {

using net_test::ScriptedAnswer;

// Downloads the activity task table over a loopback channel and checks both ends of the call: the
// bytes and headers of a good reply, and the 408 of a server that stays silent. Each test scripts
// its own server and hands it to Sync, which opens a channel for a single call. The 0.3 s time-out
// lives in the global settings, so it is installed before the call and removed in TearDown.
class TableSyncChannelTest : public net_test::NetFixture {
protected:
    void SetUp() override {
        net_test::NetFixture::SetUp();
        auto settings = std::make_unique<BaseSetting>();
        settings->serverTimerOutSec = 0.3f;
        BaseSetting::SetInstance(std::move(settings));
    }
    void TearDown() override {
        BaseSetting::SetInstance(nullptr);
        net_test::NetFixture::TearDown();
    }

    TableSyncReply Sync(const net_test::LoopbackServer& server, std::string idToken = "token") {
        TableSyncServiceChannel channel(std::make_unique<Service::TableSyncServiceClient>(
            net::ChannelProvider::OpenGrpc(server.Address(), {})));
        // The channel is a local that the task works on, so the call must be awaited before this
        // function returns.
        engine::Task<TableSyncReply> call = channel.SyncActivityTaskTable("player-7", std::move(idToken), "");
        return Await(call);
    }
};

TEST_F(TableSyncChannelTest, TheTableComesBackWithItsBytes) {
    net_test::LoopbackServer server;
    // A success with code 0, no message and two bytes of payload, which must arrive unchanged and
    // in order.
    const wire::ResponseResult_TableData reply{true, 0, std::nullopt,
                                               wire::Bytes{std::byte{0x1F}, std::byte{0x8B}}};
    server.SetScript(
        [&](const net_test::ReceivedCall&) { return ScriptedAnswer::Reply(wire::Encode(reply)); });
    const TableSyncReply synced = Sync(server, "");
    EXPECT_TRUE(synced.IsSuccess);
    EXPECT_EQ(synced.ResultData, (std::vector<uint8_t>{0x1F, 0x8B}));
    EXPECT_EQ(server.Calls().at(0).Header("request-token"), "") << "an empty header, not a missing one";
    EXPECT_EQ(server.Calls().at(0).Header("authorization"), "Bearer ") << "an empty identity token";
}

TEST_F(TableSyncChannelTest, AServerThatNeverAnswersGives408InRealTimeAtTimeScaleZero) {
    net_test::LoopbackServer server;
    server.SetScript([](const net_test::ReceivedCall&) { return ScriptedAnswer::Hold(); });
    // Stops scaled time, so the 408 can only come from a time-out that counts real seconds.
    engine::Time::SetTimeScale(0.0f);
    const TableSyncReply synced = Sync(server);
    EXPECT_FALSE(synced.IsSuccess);
    EXPECT_EQ(synced.FailCode, 408);
    EXPECT_EQ(synced.FailMessage, "Server Timeout");
    EXPECT_TRUE(server.WaitForCancelled(1, std::chrono::seconds(10)));
}

}  // namespace
