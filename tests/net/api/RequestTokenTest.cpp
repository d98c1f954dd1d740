// Request tokens: their form, and that a repeat sends the token of its own first attempt.
#include <gtest/gtest.h>

#include <array>
#include <set>
#include <string>

#include "core/settings/BaseSetting.h"
#include "net/api/APIManager.h"
#include "net/api/RequestToken.h"
#include "net/rpc/ChannelProvider.h"
#include "net/services/AreaServiceClient.h"
#include "net/services/IAPServiceClient_v2_0.h"
#include "net/wire/WireCodec.h"
#include "tests/net/support/LoopbackServer.h"
#include "tests/net/support/NetFixture.h"

namespace {

using net_test::ScriptedAnswer;

class RequestTokenTest : public net_test::NetFixture {
protected:
    void SetUp() override {
        net_test::NetFixture::SetUp();
        auto settings = std::make_unique<BaseSetting>();
        // Short, because the repeat test has to sit through a whole time-out.
        settings->serverTimerOutSec = 0.2f;
        BaseSetting::SetInstance(std::move(settings));
        // Tokens are remembered between calls, so none may be left from an earlier test.
        APIManager::Reset();
    }
    void TearDown() override {
        BaseSetting::SetInstance(nullptr);
        net_test::NetFixture::TearDown();
    }
};

TEST_F(RequestTokenTest, ATokenIsTwentyOneCharactersOfTheAlphabet) {
    std::set<std::string> seen;
    // Each of the 21 characters carries 6 bits, 126 in all. Even one duplicate among 500 tokens
    // would therefore point to a broken random source, not to chance.
    for (int i = 0; i < 500; ++i) {
        const std::string token = RequestToken::New();
        ASSERT_EQ(token.size(), 21u);
        for (char c : token)
            ASSERT_NE(RequestToken::Alphabet.find(c), std::string_view::npos) << token;
        seen.insert(token);
    }
    EXPECT_EQ(seen.size(), 500u);
}

TEST_F(RequestTokenTest, EachByteGivesTheCharacterAtItsLowSixBits) {
    // Zero-filled first, so any bytes of the block beyond the 21 set below have a known value.
    std::array<uint8_t, RequestToken::BlockSize> block{};
    // The values sit at the edges of the alphabet's groups and around multiples of 64. For example
    // 127 & 63 is 63, the last character Z; 128 & 63 is 0, the first character _; and 200 & 63 is
    // 8, the character 6.
    const uint8_t bytes[21] = {0,   1,   2,   11,  12, 37, 38, 63,  64,  65, 127,
                               128, 191, 192, 255, 10, 36, 62, 100, 200, 3};
    std::copy(std::begin(bytes), std::end(bytes), block.begin());
    EXPECT_EQ(RequestToken::FromBytes(block), "_-09azAZ_-Z_Z_Z8yYy61");
}

TEST_F(RequestTokenTest, ARepeatSendsItsFirstTokenEvenAfterOtherRequestsDrewTheirs) {
    // The key joins the method with its arguments. The token is remembered under it, so a repeat
    // finds its own token by asking with the same values.
    const std::string explore = APIManager::RequestKeyOf("IAreaServiceApi/DoAreaExplore", 1, 4, 12, 3);
    const std::string finish = APIManager::RequestKeyOf("IAreaServiceApi/FinishExplore", 1, 4);
    // False means a new request, which draws a token and stores it under the key; true asks for
    // the stored one.
    const std::string first = APIManager::RequestTokenFor(false, explore);
    const std::string other = APIManager::RequestTokenFor(false, finish);
    EXPECT_NE(first, other);
    // This is the last token drawn for any key. After finish drew its own, it is the wrong one for
    // a repeat of explore, which is why repeats look up by key.
    EXPECT_EQ(APIManager::ServiceRequestToken(), other) << "the last drawn";
    EXPECT_EQ(APIManager::RequestTokenFor(true, explore), first);
    EXPECT_EQ(APIManager::RequestTokenFor(true, finish), other);
    // The new draw replaces the stored token, so from here on a repeat gets this one and no longer
    // the first.
    const std::string again = APIManager::RequestTokenFor(false, explore);
    EXPECT_NE(again, first) << "a new request from the screen draws a new token";
    EXPECT_EQ(APIManager::RequestTokenFor(true, explore), again);
}

// An operation of a server-mode manager as the managers make them: the token when it starts, the call
// under the wrapper.
engine::Task<wire::ResponseResult> Explore(Service::AreaServiceClient& client, bool isRepeatApi) {
    // Drawn before the wrapper is entered and copied into the lambda, so the call carries the
    // token fixed at the start of the operation.
    const std::string token = APIManager::RequestTokenFor(
        isRepeatApi, APIManager::RequestKeyOf("IAreaServiceApi/DoAreaExplore", 1, 4, 12, 3));
    co_return co_await APIManager::ApiHandler(client, [token](Service::AreaServiceClient& c) {
        return c.DoAreaExplore("player-7", "token", 1, 4, 12, 3, token);
    });
}

TEST_F(RequestTokenTest, ARepeatAfterATimeOutReachesTheServerWithTheFirstAttemptsToken) {
    net_test::LoopbackServer server;
    // While false, explore calls are held and run into the time-out; other methods are answered at
    // once. The script reads it by reference, so setting it later changes the running server.
    bool answer = false;
    server.SetScript([&](const net_test::ReceivedCall& call) {
        if (call.method == "/IAreaServiceApi/DoAreaExplore" && !answer)
            return ScriptedAnswer::Hold();
        wire::ResponseResult reply;
        // A code unlike 408, so the checks below can tell a reply of the server from a time-out.
        reply.FailCode = 7;
        return ScriptedAnswer::Reply(wire::Encode(reply));
    });
    Service::AreaServiceClient client(net::ChannelProvider::OpenGrpc(server.Address(), {}));

    engine::Task<wire::ResponseResult> first = Explore(client, false);
    EXPECT_EQ(Await(first).FailCode, 408);
    // Another operation starts in between and draws its own token.
    engine::Task<wire::ResponseResult> other =
        APIManager::ApiHandler(client, [](Service::AreaServiceClient& c) {
            const std::string token = APIManager::RequestTokenFor(
                false, APIManager::RequestKeyOf("IAreaServiceApi/FinishExplore", 1, 4));
            return c.FinishExplore("player-7", "token", 1, 4, token);
        });
    EXPECT_EQ(Await(other).FailCode, 7);
    answer = true;
    engine::Task<wire::ResponseResult> repeat = Explore(client, true);
    EXPECT_EQ(Await(repeat).FailCode, 7);
    engine::Task<wire::ResponseResult> fresh = Explore(client, false);
    EXPECT_EQ(Await(fresh).FailCode, 7);

    // The held call counts as well, since the server received it. The order is the timed-out
    // explore, the finish, the repeat and the fresh explore.
    const auto calls = server.Calls();
    ASSERT_EQ(calls.size(), 4u);
    const std::string firstToken = calls[0].Header("request-token").value_or("");
    EXPECT_EQ(firstToken.size(), 21u);
    EXPECT_NE(calls[1].Header("request-token"), firstToken);
    EXPECT_EQ(calls[2].Header("request-token"), firstToken) << "the repeat";
    EXPECT_NE(calls[3].Header("request-token"), firstToken) << "a new request";
}

TEST_F(RequestTokenTest, APurchaseSendsItsOwnTokenAndItsRepeatTheSame) {
    auto channel = std::make_shared<net_test::RecordingChannel>(
        [](const net::RpcCall&) { return wire::Encode(wire::ResponseResult{}); });
    Service::IAPServiceClient_v2_0 shop(channel);
    wire::IAP_TraData purchase;
    purchase.ProductID = "pack.1";
    purchase.TransactionID = "tx-9";
    // The purchase itself is part of the key, so the repeat must pass the same purchase data to
    // find its token.
    const std::string key = APIManager::RequestKeyOf("IIAPServiceApi_v2_0/BuySongPack", purchase);
    // The first turn draws and stores the token, the second looks it up, as a repeat does.
    for (bool repeat : {false, true}) {
        engine::Task<wire::ResponseResult> call =
            shop.BuySongPack("player-7", "token", purchase, APIManager::RequestTokenFor(repeat, key));
        Await(call);
    }
    ASSERT_EQ(channel->calls.size(), 2u);
    // The token is the third header of the call. With fewer headers, at() throws and the test
    // fails instead of reading past the end.
    const std::string token = channel->calls[0].headers.at(2).value;
    EXPECT_EQ(token.size(), 21u);
    EXPECT_EQ(channel->calls[1].headers.at(2).value, token);
}

}  // namespace
