// The call wrapper over gRPC to a loopback server: replies as they came, the real-time time-out with
// its cancellation, transport and status errors, replies that cannot be merged, bad header values.
#include <gtest/gtest.h>

#include <chrono>
#include <memory>
#include <string>

#include "core/settings/BaseSetting.h"
#include "data/profile/LocalSaveDataSystem.h"
#include "engine/base/Time.h"
#include "engine/tasks/TaskCompletionSource.h"
#include "net/api/APIManager.h"
#include "net/rpc/ChannelProvider.h"
#include "net/services/AreaServiceClient.h"
#include "net/wire/WireCodec.h"
#include "tests/net/support/LoopbackServer.h"
#include "tests/net/support/NetFixture.h"

namespace {

using net_test::ScriptedAnswer;

// The setting takes a float, and 0.3f is about 0.30000001, slightly above this double, so rounding
// cannot make the wrapper's wait shorter than the bound the time-out test checks.
constexpr double kTimeoutSeconds = 0.3;

// ResultData is filled as well as IsSuccess, because ApiHandler turns a success without it into a
// failure.
wire::ResponseResult Succeeded() {
    wire::ResponseResult reply;
    reply.IsSuccess = true;
    reply.ResultData = wire::ApiSaveData{};
    reply.ResultData->SID = "player-7";
    return reply;
}

// Gives each test its own settings with the short time-out, and sends calls through a real client
// so that the wrapper, the codec and the transport run together.
class ApiHandlerTest : public net_test::NetFixture {
protected:
    void SetUp() override {
        net_test::NetFixture::SetUp();
        auto settings = std::make_unique<BaseSetting>();
        settings->serverTimerOutSec = static_cast<float>(kTimeoutSeconds);
        BaseSetting::SetInstance(std::move(settings));
        // The flag is static. A time-out in one test raises it, and without this line the next
        // test that expects it to stay false would fail.
        LocalSaveDataSystem::IsNeedReFetchData = false;
    }
    void TearDown() override {
        BaseSetting::SetInstance(nullptr);
        net_test::NetFixture::TearDown();
    }

    Service::AreaServiceClient ClientOf(const net_test::LoopbackServer& server) {
        return Service::AreaServiceClient(net::ChannelProvider::OpenGrpc(server.Address(), {}));
    }

    // Makes one call under the wrapper and runs it to its end. The place arguments are fixed and
    // only the three strings that become headers vary. The lambda copies them, so they stay valid
    // whenever the wrapper calls it, while the client is passed by reference and has to live until
    // Await returns.
    wire::ResponseResult Explore(Service::AreaServiceClient& client, std::string userId = "player-7",
                                 std::string idToken = "token", std::string requestToken = "rq") {
        engine::Task<wire::ResponseResult> call =
            APIManager::ApiHandler(client, [=](Service::AreaServiceClient& c) {
                return c.DoAreaExplore(userId, idToken, 1, 4, 12, 3, requestToken);
            });
        return Await(call);
    }
};

TEST_F(ApiHandlerTest, AReplyInTimeComesBackAsItCameWhateverItsOutcome) {
    net_test::LoopbackServer server;
    wire::ResponseResult conflict;
    conflict.FailCode = 409;
    conflict.FailMessage = "conflicting request";
    // The second reply is a refusal with a code of the server's own. The wrapper must leave 409
    // alone and not replace it with one of the codes it makes itself, 408 or 0.
    for (const wire::ResponseResult& sent : {Succeeded(), conflict}) {
        // The script refers to this turn's reply, so it is set anew before each call.
        server.SetScript(
            [&](const net_test::ReceivedCall&) { return ScriptedAnswer::Reply(wire::Encode(sent)); });
        Service::AreaServiceClient client = ClientOf(server);
        EXPECT_EQ(Explore(client), sent);
    }
    // A refusal is a definite answer too, so neither reply asks for the save to be fetched again.
    EXPECT_FALSE(LocalSaveDataSystem::IsNeedReFetchData);
}

TEST_F(ApiHandlerTest, AServerThatNeverAnswersTimesOutInRealTimeAtTimeScaleZeroAndTheCallIsCancelled) {
    net_test::LoopbackServer server;
    // A held call gets no answer, which leaves the wrapper's own timer to end it.
    server.SetScript([](const net_test::ReceivedCall&) { return ScriptedAnswer::Hold(); });
    Service::AreaServiceClient client = ClientOf(server);
    // At scale zero the scaled clock stands still. A timer counting scaled time would never reach
    // 0.3 seconds and the call would stay open.
    engine::Time::SetTimeScale(0.0f);
    const auto start = std::chrono::steady_clock::now();
    const double scaledBefore = engine::Time::TimeSinceStart();

    const wire::ResponseResult reply = Explore(client);

    const double waited = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    EXPECT_FALSE(reply.IsSuccess);
    EXPECT_EQ(reply.FailCode, 408);
    EXPECT_EQ(reply.FailMessage, "Server Timeout");
    // Only the lower bound is checked, so a slow machine cannot fail the test.
    EXPECT_GE(waited, kTimeoutSeconds);
    EXPECT_EQ(engine::Time::TimeSinceStart(), scaledBefore) << "no scaled time passed";
    // The cancellation travels to the server separately from the reply handed back here, so the
    // test has to wait for it to arrive.
    EXPECT_TRUE(server.WaitForCancelled(1, std::chrono::seconds(10))) << "the server saw the call cancelled";
    EXPECT_TRUE(LocalSaveDataSystem::IsNeedReFetchData) << "the save is fetched again after a time-out";
}

// A channel whose reply the test hands over when it wants; it notes when its call was dropped.
class LateChannel final : public net::IRpcChannel {
public:
    // Keeps the reader and then suspends until Answer is called. A caller that gives up destroys
    // the suspended coroutine, and the two flags tell that end from a normal one.
    engine::Task<void> UnaryCall(net::RpcCall, net::RpcReplyReader read) override {
        // Its destructor runs whenever the coroutine's frame goes away. With finished still false,
        // the frame was destroyed at the co_await, and that counts as a drop.
        struct DropNote {
            bool* dropped;
            bool* finished;
            ~DropNote() {
                if (!*finished)
                    *dropped = true;
            }
        };
        // Moved into the channel so that it outlives the coroutine: Answer can still call it after
        // the call was dropped.
        read_ = std::move(read);
        // Must stand before the co_await, or a drop during the wait would leave no trace. It
        // points into the channel, which therefore has to outlive the coroutine.
        DropNote note{&dropped, &finished};
        co_await reply_.Task();
        // Set before the note is destroyed at the end of the body, so a normal end is not recorded
        // as a drop.
        finished = true;
    }
    // Hands over the bytes before completing the task, so a caller resumed by SetResult would find
    // the reply already read. The reader is empty if no call was ever made.
    void Answer(const wire::ResponseResult& reply) {
        if (read_)
            read_(wire::Encode(reply));
        reply_.SetResult();
    }

    bool dropped = false;
    bool finished = false;

private:
    net::RpcReplyReader read_;
    engine::TaskCompletionSource<void> reply_;
};

TEST_F(ApiHandlerTest, AReplyAfterTheTimeOutIsDroppedAndChangesNothing) {
    // The test keeps its own share of the channel, because it reads the flags and answers after
    // the call has ended.
    auto channel = std::make_shared<LateChannel>();
    Service::AreaServiceClient client(channel);
    engine::Task<wire::ResponseResult> call = APIManager::ApiHandler(
        client,
        [](Service::AreaServiceClient& c) { return c.DoAreaExplore("player-7", "t", 1, 4, 12, 3, "rq"); });
    // Nobody has answered yet, so this returns only through the 0.3 second time-out.
    const wire::ResponseResult reply = Await(call);
    EXPECT_EQ(reply.FailCode, 408);
    EXPECT_TRUE(channel->dropped) << "the abandoned call is cancelled";

    channel->Answer(Succeeded());
    // Gives anything the late answer might have queued a few frames to run before the checks.
    StepFrames(3);
    // The coroutine that would set this was destroyed at its co_await, so completing the task has
    // nothing to resume.
    EXPECT_FALSE(channel->finished);
    EXPECT_EQ(reply.FailCode, 408);
}

TEST_F(ApiHandlerTest, ATransportErrorGivesCodeZeroWithItsText) {
    std::string closedAddress;
    {
        // The inner scope ends the server before the client opens its address, so the address is
        // well formed but nobody answers there.
        net_test::LoopbackServer gone;
        closedAddress = gone.Address();
    }
    Service::AreaServiceClient client(net::ChannelProvider::OpenGrpc(closedAddress, {}));
    const wire::ResponseResult reply = Explore(client);
    EXPECT_FALSE(reply.IsSuccess);
    EXPECT_EQ(reply.FailCode, 0);
    ASSERT_TRUE(reply.FailMessage.has_value());
    // The wording belongs to the transport, so the test asks only that there is some text.
    EXPECT_FALSE(reply.FailMessage->empty());
    EXPECT_FALSE(reply.ResultData.has_value());
}

TEST_F(ApiHandlerTest, AnErrorStatusOfTheServerGivesCodeZeroWithTheServersText) {
    net_test::LoopbackServer server;
    server.SetScript(
        [](const net_test::ReceivedCall&) { return ScriptedAnswer::Fail(13, "the island is on fire"); });
    Service::AreaServiceClient client = ClientOf(server);
    const wire::ResponseResult reply = Explore(client);
    // The status number 13 is not passed on as the FailCode; only the server's text survives.
    EXPECT_EQ(reply.FailCode, 0);
    EXPECT_EQ(reply.FailMessage, "the island is on fire");
    EXPECT_FALSE(LocalSaveDataSystem::IsNeedReFetchData) << "the server said it changed nothing";
}

// Here the transport succeeds and the decoding fails. Unlike an error status, this leaves open
// what the server did, so the code differs from zero and the save is marked for fetching.
TEST_F(ApiHandlerTest, AReplyThatDoesNotDecodeGivesTheUnreadableReplysCode) {
    net_test::LoopbackServer server;
    server.SetScript([](const net_test::ReceivedCall&) {
        return ScriptedAnswer::Reply({std::byte{0x93}, std::byte{0x01}});
    });
    Service::AreaServiceClient client = ClientOf(server);
    const wire::ResponseResult reply = Explore(client);
    EXPECT_EQ(reply.FailCode, ServerAPIResult::UnreadableReplyCode);
    EXPECT_NE(reply.FailMessage.value_or("").find("the reply could not be read"), std::string::npos);
    EXPECT_TRUE(LocalSaveDataSystem::IsNeedReFetchData) << "the server may have made the change";
}

TEST_F(ApiHandlerTest, ASuccessfulReplyThatCannotBeMergedBecomesAFailureWithNothingToMerge) {
    net_test::LoopbackServer server;
    wire::ResponseResult unusable;
    unusable.IsSuccess = true;  // but no ResultData
    server.SetScript(
        [&](const net_test::ReceivedCall&) { return ScriptedAnswer::Reply(wire::Encode(unusable)); });
    Service::AreaServiceClient client = ClientOf(server);
    const wire::ResponseResult reply = Explore(client);
    EXPECT_FALSE(reply.IsSuccess);
    // The same code as for bytes that do not decode, so a caller can treat both kinds of unusable
    // reply alike.
    EXPECT_EQ(reply.FailCode, ServerAPIResult::UnreadableReplyCode);
    EXPECT_FALSE(reply.ResultData.has_value());
    // The message names the field that was missing.
    EXPECT_NE(reply.FailMessage.value_or("").find("ResultData"), std::string::npos);
    EXPECT_TRUE(LocalSaveDataSystem::IsNeedReFetchData) << "the server made the change";
}

// Sends the same reply as the test before, but through the wrapper that skips the merge check. Its
// callers get IsSuccess true with no ResultData and must look before they use it.
TEST_F(ApiHandlerTest, TheUncheckedWrapperHandsAnUnmergeableSuccessOverAsItCame) {
    net_test::LoopbackServer server;
    wire::ResponseResult unusable;
    unusable.IsSuccess = true;
    server.SetScript(
        [&](const net_test::ReceivedCall&) { return ScriptedAnswer::Reply(wire::Encode(unusable)); });
    Service::AreaServiceClient client = ClientOf(server);
    engine::Task<wire::ResponseResult> call =
        APIManager::UncheckedApiHandler(client, [](Service::AreaServiceClient& c) {
            return c.DoAreaExplore("player-7", "token", 1, 4, 12, 3, "rq");
        });
    EXPECT_EQ(Await(call), unusable);
}

TEST_F(ApiHandlerTest, BadHeaderValuesFailBeforeAnythingIsSent) {
    // Each case spoils one value and keeps the other two valid, so the expected text can only come
    // from the spoiled one.
    struct BadCase {
        const char* what;
        std::string userId;
        std::string idToken;
        std::string requestToken;
        // A part of the expected message, searched for rather than compared whole.
        const char* message;
    };
    // The hex escapes write bytes above 0x7F, outside ASCII. The newline is ASCII but a control
    // character, so a check for the high bit alone would let it pass.
    const std::vector<BadCase> cases = {
        {"empty user id", "", "token", "rq", "the user id is empty"},
        {"non-ASCII user id", "pl\xC3\xA4yer", "token", "rq", "the user-id header"},
        {"non-ASCII token", "player-7", "tok\xE2\x82\xAC", "rq", "the authorization header"},
        {"control character in the token", "player-7", "tok\nen", "rq", "the authorization header"},
        {"non-ASCII request token", "player-7", "token", "r\xC3\xA9q", "the request-token header"},
    };
    net_test::LoopbackServer server;
    // The server would answer with a success, so a bad value that slipped through would show up as
    // IsSuccess true.
    server.SetScript(
        [](const net_test::ReceivedCall&) { return ScriptedAnswer::Reply(wire::Encode(Succeeded())); });
    for (const BadCase& bad : cases) {
        SCOPED_TRACE(bad.what);
        Service::AreaServiceClient client = ClientOf(server);
        const wire::ResponseResult reply = Explore(client, bad.userId, bad.idToken, bad.requestToken);
        EXPECT_FALSE(reply.IsSuccess);
        EXPECT_EQ(reply.FailCode, 0);
        EXPECT_NE(reply.FailMessage.value_or("").find(bad.message), std::string::npos) << *reply.FailMessage;
    }
    // Counted after all five cases: none of them reached the server.
    EXPECT_EQ(server.CallCount(), 0u);
}

TEST_F(ApiHandlerTest, AFunctionThatThrowsGivesCodeZeroWithItsText) {
    net_test::LoopbackServer server;
    Service::AreaServiceClient client = ClientOf(server);
    // The lambda is no coroutine, so it throws while the wrapper is calling it, before any task
    // exists. Guarding only the await would let this exception escape.
    engine::Task<wire::ResponseResult> call =
        APIManager::ApiHandler(client, [](Service::AreaServiceClient&) -> engine::Task<wire::ResponseResult> {
            throw std::runtime_error("no settings asset");
        });
    const wire::ResponseResult reply = Await(call);
    EXPECT_EQ(reply.FailCode, 0);
    EXPECT_EQ(reply.FailMessage, "no settings asset");
}

TEST_F(ApiHandlerTest, AnUnusableTimeOutSettingFallsBackToTenSeconds) {
    // NaN needs its own case because every ordered comparison with it is false: a test for "zero
    // or less" would let it through.
    for (float bad : {0.0f, -1.0f, std::numeric_limits<float>::quiet_NaN()}) {
        BaseSetting::Instance().serverTimerOutSec = bad;
        EXPECT_EQ(APIManager::ServerTimeOutSeconds(), APIManager::DefaultTimeOutSeconds) << bad;
    }
    // A billion seconds is more than thirty years. It is a valid positive number, so it is cut to
    // the maximum and not replaced by the default.
    BaseSetting::Instance().serverTimerOutSec = 1e9f;
    EXPECT_EQ(APIManager::ServerTimeOutSeconds(), APIManager::MaximumTimeOutSeconds);
}

}  // namespace

namespace {

TEST_F(ApiHandlerTest, EveryCallCarriesAGenerousTransportDeadline) {
    auto channel = std::make_shared<net_test::RecordingChannel>(
        [](const net::RpcCall&) { return wire::Encode(wire::ResponseResult{}); });
    Service::AreaServiceClient client(channel);
    // Called without the wrapper, which shows that the deadline is put on the call by the client
    // itself.
    engine::Task<wire::ResponseResult> call = client.DoAreaExplore("player-7", "t", 1, 4, 12, 3, "rq");
    Await(call);
    ASSERT_EQ(channel->calls.size(), 1u);
    EXPECT_EQ(channel->calls[0].deadlineSeconds, net::RpcCall::DefaultDeadlineSeconds);
}

TEST_F(ApiHandlerTest, ACallWithoutTheWrapperStillEndsAtItsTransportDeadline) {
    net_test::LoopbackServer server;
    server.SetScript([](const net_test::ReceivedCall&) { return ScriptedAnswer::Hold(); });
    Service::AreaServiceClient client = ClientOf(server);
    // Shortens the transport deadline for this client only; the calls below through the same
    // client all carry it.
    client.mService = client.mService.WithDeadline(0.2);
    engine::Time::SetTimeScale(0.0f);
    engine::Task<wire::ResponseResult> direct = client.DoAreaExplore("player-7", "t", 1, 4, 12, 3, "rq");
    // Waits without taking the result, because Result throws the call's error and the test wants
    // to catch it itself.
    ASSERT_TRUE(RunUntilDone(direct));
    try {
        direct.Result();
        FAIL() << "a held call answered";
    } catch (const net::RpcError& error) {
        EXPECT_EQ(error.Status(), net::RpcError::DeadlineExceeded);
    }

    // Under the wrapper a transport deadline that runs out first counts as the time-out.
    BaseSetting::Instance().serverTimerOutSec = 30.0f;
    // The wrapper's timer now stands at 30 seconds and the deadline at 0.2, so this 408 comes from
    // the transport's DeadlineExceeded and not from the timer.
    EXPECT_EQ(Explore(client).FailCode, 408);
    EXPECT_TRUE(LocalSaveDataSystem::IsNeedReFetchData);
}

}  // namespace
