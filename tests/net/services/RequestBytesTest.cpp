// Request messages written out byte by byte: each argument in its shortest form, no array around a
// single argument, nil for none.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "net/services/AchievementServiceClient.h"
#include "net/services/ActivityTaskServiceClient.h"
#include "net/services/AreaServiceClient.h"
#include "net/services/BaseServiceClient.h"
#include "net/services/BuildingMakeServiceClient.h"
#include "net/services/BuildingServiceClient.h"
#include "net/services/BuildingStorageServiceClient.h"
#include "net/services/BuildingWorkPlaceServiceClient.h"
#include "net/services/FestivalServiceClient.h"
#include "net/services/GameTaskServiceClient.h"
#include "net/services/HuntAreaServiceClient.h"
#include "net/services/MissionPointServiceClient.h"
#include "net/services/PlayerInfoServiceClient.h"
#include "net/services/SongLibRecordServiceClient.h"
#include "net/services/TableSyncServiceClient.h"
#include "net/services/WorkServiceClient.h"
#include "net/wire/WireCodec.h"
#include "tests/net/support/NetFixture.h"
#include "tests/net/wire/WireTestSupport.h"

namespace {

using Channel = std::shared_ptr<net_test::RecordingChannel>;

// One row of the byte table. `what` only labels a failure, `bytes` is the expected message body in
// the exact text that HexOf gives (lower-case pairs with one space between), and `call` starts the
// request on whichever channel the test hands in.
struct BytesCase {
    const char* what;
    const char* bytes;
    std::function<engine::Task<wire::ResponseResult>(const Channel&)> call;
};

// Wraps a generic lambda so that rows for different client classes share one std::function type.
// Only Client is named at the call site; Call is deduced. The client is built when the row runs,
// on the channel given then, not when the table is filled.
template <class Client, class Call>
std::function<engine::Task<wire::ResponseResult>(const Channel&)> On(Call call) {
    // `call` is captured by value because the returned function outlives On's parameter.
    return [call](const Channel& channel) {
        // This pointer is released as the lambda returns, before the test awaits the task, while
        // the channel stays held by the test body.
        auto client = std::make_shared<Client>(channel);
        return call(*client);
    };
}

// Three bytes are enough because they are compared verbatim and not unpacked here: the rows expect
// the bin marker c4, the length 03, then 1f 8b 08.
wire::Bytes Gzip() {
    return {std::byte{0x1F}, std::byte{0x8B}, std::byte{0x08}};
}

class RequestBytesTest : public net_test::NetFixture {};

// The expected bytes are typed in by hand, so they do not depend on any packer agreeing with the
// client's encoder.
TEST_F(RequestBytesTest, EachCallSendsTheBytesOfItsArguments) {
    using namespace Service;
    // To read a row, take SkipUpgrade(12, -90): 92 opens an array of two, 0c is 12 in a single
    // byte, and -90 is below -32, the limit of the one-byte negative form, so it takes d0 and a6
    // (256 - 90 = 166). In SellItem, 300 is above 255 and becomes cd 01 2c. The user, token and
    // request token "u", "t", "r" are in none of the bytes.
    const std::vector<BytesCase> cases = {
        {"DailyMusicCoinLevelUp", "c0",
         On<BaseServiceClient>([](auto& c) { return c.DailyMusicCoinLevelUp("u", "t", "r"); })},
        {"DailyRefresh(false)", "c2",
         On<BaseServiceClient>([](auto& c) { return c.DailyRefresh("u", "t", false, "r"); })},
        {"FinishUpgrade_Song(12)", "0c",
         On<BuildingServiceClient>([](auto& c) { return c.FinishUpgrade_Song("u", "t", 12, "r"); })},
        {"SkipUpgrade(12, -90)", "92 0c d0 a6",
         On<BuildingServiceClient>([](auto& c) { return c.SkipUpgrade("u", "t", 12, -90, "r"); })},
        {"SellItem(1, 300, 3)", "93 01 cd 01 2c 03",
         On<BuildingStorageServiceClient>([](auto& c) { return c.SellItem("u", "t", 1, 300, 3, "r"); })},
        {"DoAreaExplore(1, 4, 12, 3)", "94 01 04 0c 03",
         On<AreaServiceClient>([](auto& c) { return c.DoAreaExplore("u", "t", 1, 4, 12, 3, "r"); })},
        {"FinishExplore_Song(12)", "0c",
         On<AreaServiceClient>([](auto& c) { return c.FinishExplore_Song("u", "t", 12, "r"); })},
        {"FinishMake(1, 5)", "92 01 05",
         On<BuildingWorkPlaceServiceClient>([](auto& c) { return c.FinishMake("u", "t", 1, 5, "r"); })},
        {"MakeItem(2, 7, 301)", "93 02 07 cd 01 2d",
         On<BuildingWorkPlaceServiceClient>([](auto& c) { return c.MakeItem("u", "t", 2, 7, 301, "r"); })},
        {"FinishHuntArea_Song(12, false)", "92 0c c2",
         On<HuntAreaServiceClient>([](auto& c) { return c.FinishHuntArea_Song("u", "t", 12, false, "r"); })},
        {"DoFestival(1, 2, 3, 12, 0, 7)", "96 01 02 03 0c 00 07",
         On<FestivalServiceClient>([](auto& c) { return c.DoFestival("u", "t", 1, 2, 3, 12, 0, 7, "r"); })},
        {"StartFestival(12, true)", "92 0c c3",
         On<FestivalServiceClient>([](auto& c) { return c.StartFestival("u", "t", 12, true, "r"); })},
        {"DoGameTask(1, \"t\", 12, 3, [5, 9])", "95 01 a1 74 0c 03 92 05 09",
         On<GameTaskServiceClient>([](auto& c) {
             // The list is one element of the outer array: 95 counts five arguments, and the last
             // of them is 92 05 09.
             return c.DoGameTask("u", "t", 1, "t", 12, 3, std::vector<int32_t>{5, 9}, "r");
         })},
        {"DoActivityTask with no songs", "96 01 a2 61 31 02 0c 03 90",
         On<ActivityTaskServiceClient>([](auto& c) {
             // An empty list still takes its place as 90, an array of length zero, so the outer
             // count stays at six (96) and nothing turns into nil.
             return c.DoActivityTask("u", "t", 1, "a1", 2, 12, 3, std::vector<int32_t>{}, "r");
         })},
        {"GetReward(\"a1\")", "a2 61 31",
         On<AchievementServiceClient>([](auto& c) { return c.GetReward("u", "t", "a1", "r"); })},
        {"GetReward_Singer(\"a1\", 2)", "92 a2 61 31 02",
         On<AchievementServiceClient>([](auto& c) { return c.GetReward_Singer("u", "t", "a1", 2, "r"); })},
        {"DoMissionPoint(1, \"mp\", 12, 3, 7)", "95 01 a2 6d 70 0c 03 07",
         On<MissionPointServiceClient>(
             [](auto& c) { return c.DoMissionPoint("u", "t", 1, "mp", 12, 3, 7, "r"); })},
        {"DoAllEventList(gzip)", "c4 03 1f 8b 08",
         On<BuildingMakeServiceClient>([](auto& c) { return c.DoAllEventList("u", "t", Gzip(), "r"); })},
        {"ExchangeNotEnoughItem(1, gzip)", "92 01 c4 03 1f 8b 08",
         On<BaseServiceClient>([](auto& c) { return c.ExchangeNotEnoughItem("u", "t", 1, Gzip(), "r"); })},
        {"BuyChartUnlock(5, 3, 2)", "93 05 03 02",
         On<PlayerInfoServiceClient>([](auto& c) { return c.BuyChartUnlock("u", "t", 5, 3, 2, "r"); })},
        {"ResetDailyMusicCoin_Ads", "c0",
         On<PlayerInfoServiceClient>([](auto& c) { return c.ResetDailyMusicCoin_Ads("u", "t", "r"); })},
        {"DoSPChallengeResult(12, true)", "92 0c c3",
         On<WorkServiceClient>([](auto& c) { return c.DoSPChallengeResult("u", "t", 12, true, "r"); })},
        {"DoSPEventResult(12, 1)", "92 0c 01",
         On<WorkServiceClient>([](auto& c) { return c.DoSPEventResult("u", "t", 12, 1, "r"); })},
    };
    for (const BytesCase& example : cases) {
        SCOPED_TRACE(example.what);
        // A new recorder for each row keeps calls[0] the row's own request. It answers with a
        // default ResponseResult so that the client has a reply to decode; the reply's content is
        // not checked.
        auto channel = std::make_shared<net_test::RecordingChannel>(
            [](const net::RpcCall&) { return wire::Encode(wire::ResponseResult{}); });
        engine::Task<wire::ResponseResult> call = example.call(channel);
        Await(call);
        // Stops the test here if nothing was recorded, since calls[0] below would read past the
        // end.
        ASSERT_EQ(channel->calls.size(), 1u);
        EXPECT_EQ(wire::test::HexOf(channel->calls[0].body), example.bytes);
    }
}

// These methods return other reply records than ResponseResult, so they do not fit BytesCase::call
// and get a test of their own.
TEST_F(RequestBytesTest, TheSongRecordsGoAsOneBinValueAndTheReadsAsNil) {
    auto channel = std::make_shared<net_test::RecordingChannel>(
        [](const net::RpcCall&) { return wire::Encode(wire::ResponseResult_SongLibRecord{}); });
    Service::SongLibRecordServiceClient songs(channel);
    // The send is awaited before the fetch starts, which fixes calls[0] as the send and calls[1]
    // as the fetch.
    engine::Task<wire::ResponseResult_SongLibRecord> send = songs.SendNewRecord("u", "t", Gzip(), "r");
    Await(send);
    engine::Task<wire::ResponseResult_SongLibRecord> fetch = songs.AsnycRecord("u", "t", "r");
    Await(fetch);
    ASSERT_EQ(channel->calls.size(), 2u);
    EXPECT_EQ(wire::test::HexOf(channel->calls[0].body), "c4 03 1f 8b 08");
    // The spelling AsnycRecord is part of the path that goes to the transport, so it has to stay
    // as it is.
    EXPECT_EQ(channel->calls[1].method, "/ISongLibRecordServiceApi/AsnycRecord");
    EXPECT_EQ(wire::test::HexOf(channel->calls[1].body), "c0");

    // A second recorder is needed because this client decodes a ResponseResult_TableData, not the
    // song record that the first one answers with.
    auto tables = std::make_shared<net_test::RecordingChannel>(
        [](const net::RpcCall&) { return wire::Encode(wire::ResponseResult_TableData{}); });
    Service::TableSyncServiceClient sync(tables);
    engine::Task<wire::ResponseResult_TableData> table = sync.SyncActivityTaskTable("u", "t", "");
    Await(table);
    EXPECT_EQ(wire::test::HexOf(tables->calls[0].body), "c0");
    // The request token is expected as the last header, carrying the value passed to the call.
    EXPECT_EQ(tables->calls[0].headers.back(), (net::RpcHeader{"request-token", ""}));
}

}  // namespace
