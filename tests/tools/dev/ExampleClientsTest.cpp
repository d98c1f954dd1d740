// The example service clients: the arguments and headers of their calls, the lines their replies give,
// and where their settings come from.
#include <gtest/gtest.h>

#include <sys/stat.h>

#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/testing/HeadlessFixture.h"
#include "engine/testing/TestFolder.h"
#include "net/rpc/ChannelProvider.h"
#include "net/wire/EnvelopeRecords.h"
#include "net/wire/WireCodec.h"
#include "tests/net/support/NetFixture.h"
#include "tests/tools/dev/ChartFixtures.h"
#include "tools/dev/examples/ClientExample.h"
#include "tools/dev/examples/ClientExample_Adventure.h"
#include "tools/dev/examples/ExampleSettings.h"
#include "tools/dev/examples/WireJson.h"

namespace {

// Gives the value of the first header with exactly this key, or null when there is none, which
// lets a test tell a missing header from an empty one. The pointer leads into the call and is
// valid only as long as the call's headers are.
const std::string* Header(const net::RpcCall& call, const std::string& key) {
    for (const net::RpcHeader& header : call.headers)
        if (header.key == key)
            return &header.value;
    return nullptr;
}

// Runs the example clients without a server: each channel they ask for is the one recording
// channel, which keeps the calls and answers with the encoded reply. A test sets the reply, starts
// a client, makes its calls, steps frames and then reads the calls and the log.
class ExampleClientsTest : public engine::HeadlessFixture {
protected:
    void SetUp() override {
        engine::HeadlessFixture::SetUp();
        // The reply is encoded when a call arrives, not here, so a test can still fill it in after
        // SetUp.
        channel = std::make_shared<net_test::RecordingChannel>(
            [this](const net::RpcCall&) { return wire::Encode(reply); });
        // Hands out whatever the channel member holds at that moment, so a test may replace the
        // channel before it starts a client. The addresses are noted in the order they are asked
        // for.
        net::ChannelProvider::Install([this](const std::string& address) {
            addresses.push_back(address);
            return channel;
        });
    }
    void TearDown() override {
        // The installed function captures this fixture, so it must be gone before the fixture is.
        net::ChannelProvider::Install(nullptr);
        engine::HeadlessFixture::TearDown();
    }
    template <class T>
    T& Started() {
        // The user and tokens are set before the first frame is stepped, so they are in place when
        // the client starts.
        T& client = engine::GameObject::Create("Client").AddComponent<T>();
        client.UserId = "user-3";
        client.IdToken = "id-token";
        // Decided at compile time, so the helper also compiles for a client type that has no
        // RequestToken member.
        if constexpr (requires { client.RequestToken; })
            client.RequestToken = "request-1";
        StepFrame();
        return client;
    }
    // How many message lines are exactly this text.
    int Count(const std::string& text) {
        int count = 0;
        // Whole lines are compared, so "True" and "True " with a trailing space count as different
        // texts.
        for (const std::string& line : Log().Lines(engine::LogLevel::Message))
            count += line == text ? 1 : 0;
        return count;
    }

    std::shared_ptr<net_test::RecordingChannel> channel;
    std::vector<std::string> addresses;
    wire::ResponseResult reply;
};

TEST_F(ExampleClientsTest, TheAdventureCallsCarryTheUserTheTokenAndAnEmptyRequestToken) {
    reply.IsSuccess = true;
    ClientExample_Adventure& client = Started<ClientExample_Adventure>();
    client.DoAreaExplore();
    client.SkipExplore();
    client.DoMissionPoint();
    // The calls run as tasks; the frames let the replies arrive and their lines be logged.
    StepFrames(2);
    ASSERT_EQ(channel->calls.size(), 3u);
    EXPECT_EQ(channel->calls[0].method, "/IAreaServiceApi/DoAreaExplore");
    EXPECT_EQ(channel->calls[2].method, "/IMissionPointServiceApi/DoMissionPoint");
    for (const net::RpcCall& call : channel->calls) {
        ASSERT_NE(Header(call, "authorization"), nullptr);
        EXPECT_EQ(*Header(call, "authorization"), "Bearer id-token");
        EXPECT_EQ(*Header(call, "user-id"), "user-3");
        // The header must be present although its value is empty, so presence and value are
        // checked apart.
        ASSERT_NE(Header(call, "request-token"), nullptr);
        EXPECT_EQ(*Header(call, "request-token"), "");
    }
    // No call may be left waiting once the replies are in.
    EXPECT_EQ(client.Pending(), 0);
    EXPECT_EQ(Count("True"), 3);
    // Five clients, one channel each, all to the loopback development server.
    EXPECT_EQ(addresses, std::vector<std::string>(5, "http://127.0.0.1:50051"));
}

TEST_F(ExampleClientsTest, TheRequestTokenIsSentAsItStandsAndTheNicknameGoesWithAnEmptyOne) {
    reply.IsSuccess = false;
    reply.FailMessage = "not enough";
    Example::ClientExample& client = Started<Example::ClientExample>();
    client.TargetItemId = 100004;
    client.SellItem(7);
    // Sold twice on purpose: both calls must carry request-1, which shows that the client neither
    // renews nor clears the token after a call.
    client.SellItem(7);
    client.NickName = "Kai";
    client.SetPlayerNickName();
    StepFrames(2);
    ASSERT_EQ(channel->calls.size(), 3u);
    EXPECT_EQ(*Header(channel->calls[0], "request-token"), "request-1");
    EXPECT_EQ(*Header(channel->calls[1], "request-token"), "request-1");
    EXPECT_EQ(*Header(channel->calls[2], "request-token"), "");
    // The two sales log the flag and the failure message, while the nickname call logs the whole
    // reply as JSON.
    EXPECT_EQ(Count("False not enough"), 2);
    EXPECT_EQ(Count(wirejson::ToText(reply)), 1);
    EXPECT_NE(wirejson::ToText(reply).find("\"FailMessage\":\"not enough\""), std::string::npos);
    // The JSON has to stay on one line, as log lines are compared whole.
    EXPECT_EQ(wirejson::ToText(reply).find('\n'), std::string::npos);
}

TEST_F(ExampleClientsTest, ResultLinesAndTheItemTestCall) {
    // The space after the flag stays even when the message is empty.
    EXPECT_EQ(Example::ClientExample::ResultLine(true, ""), "True ");
    EXPECT_EQ(Example::ClientExample::ResultLine(false, "gone"), "False gone");
    // Replaced before the client starts, because this call is answered with a nullable string and
    // not with the result record the fixture encodes.
    channel = std::make_shared<net_test::RecordingChannel>(
        [](const net::RpcCall&) { return wire::Encode(wire::NullableString("items")); });
    Example::ClientExample& client = Started<Example::ClientExample>();
    client.TestItemDatas();
    StepFrames(2);
    ASSERT_EQ(channel->calls.size(), 1u);
    // This call goes out with no headers at all, so neither the user nor a token is sent.
    EXPECT_TRUE(channel->calls[0].headers.empty());
    EXPECT_EQ(Count("items"), 1);
}

TEST_F(ExampleClientsTest, ServerSettingsChangedAfterTheStartChangeNothing) {
    Example::ClientExample& client = Started<Example::ClientExample>();
    // Started has already stepped a frame, so the channels exist by now and later changes to the
    // address must not reach them.
    client.ServerUrl = "http://127.0.0.2";
    client.Port = 9;
    client.FinishMake();
    StepFrames(2);
    for (const std::string& address : addresses)
        EXPECT_EQ(address, "http://127.0.0.1:50051");
}

TEST(ExampleSettingsTest, AFileReadableByOthersIsRefusedAndAnOwnersFileIsRead) {
    const auto folder = engine::testing::FreshFolderFor(BRIM_TEST_OUTPUT_DIR, "example-settings");
    const auto file = folder / "client.json";
    // The mode is set explicitly after writing, so the result does not depend on the umask. With
    // 0644, group and others may read the file, and it must be refused with a hint at the right
    // mode and no token taken over.
    devtools_test::WriteFile(file, R"({"UserId": "u-1", "IdToken": "t-1", "Port": 6000})");
    ::chmod(file.c_str(), 0644);
    ExampleSettings settings;
    std::string error;
    EXPECT_FALSE(settings.ReadFile(file, &error));
    EXPECT_NE(error.find("chmod 600"), std::string::npos);
    EXPECT_TRUE(settings.IdToken.empty());
    ::chmod(file.c_str(), 0600);
    ASSERT_TRUE(settings.ReadFile(file, &error)) << error;
    EXPECT_EQ(settings.UserId, "u-1");
    EXPECT_EQ(settings.IdToken, "t-1");
    EXPECT_EQ(settings.Port, 6000);
    // The file names no server, so the default stays.
    EXPECT_EQ(settings.ServerUrl, "http://127.0.0.1");
    // A port above 65535, a token of the wrong type, JSON that is no object, and text that is no
    // JSON. Each file gets mode 0600, so the refusal comes from the content and not from the
    // permissions.
    for (const char* bad : {R"({"Port": 70000})", R"({"IdToken": 5})", "[1]", "not json"}) {
        devtools_test::WriteFile(file, bad);
        ::chmod(file.c_str(), 0600);
        // A fresh object for each round: the one above already holds port 6000 and could not show
        // that the default is kept.
        ExampleSettings kept;
        EXPECT_FALSE(kept.ReadFile(file, &error)) << bad;
        EXPECT_EQ(kept.Port, ExampleSettings::DefaultPort);
    }
}

// Environment variables belong to the whole process, so both are removed at the end to keep them
// from other tests.
TEST(ExampleSettingsTest, TheEnvironmentGoesOverTheDefaults) {
    ::setenv("BRIM_EXAMPLE_ID_TOKEN", "env-token", 1);
    ::setenv("BRIM_EXAMPLE_PORT", "6001", 1);
    ExampleSettings settings;
    std::string error;
    EXPECT_TRUE(settings.ReadEnvironment(&error)) << error;
    EXPECT_EQ(settings.IdToken, "env-token");
    EXPECT_EQ(settings.Port, 6001);
    ::setenv("BRIM_EXAMPLE_PORT", "0", 1);
    // Port 0 is refused, and the 6001 from the earlier read survives the failure.
    EXPECT_FALSE(settings.ReadEnvironment(&error));
    EXPECT_EQ(settings.Port, 6001);
    ::unsetenv("BRIM_EXAMPLE_ID_TOKEN");
    ::unsetenv("BRIM_EXAMPLE_PORT");
}

}  // namespace
