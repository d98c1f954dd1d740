// The connectivity check: no request without network reachability, one GET of the configured page with
// a real time limit of 5 s, and only a completed request with a success status means online.
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "account/login/LoginManager.h"
#include "data/profile/services/DesktopNetworkReachability.h"
#include "data/profile/services/ProfileServices.h"
#include "data/remote/DesktopHttpClient.h"
#include "data/remote/OfflineHttpClient.h"
#include "tests/account/support/AccountFixture.h"
#include "tests/engine/net/LoopbackHttpServer.h"
#include "tests/net/support/NetFixture.h"

namespace account_test {
namespace {

// Answers without a network: every Get notes its url and limits and returns 204 at once, so a
// check that gets as far as a request comes out online, and urls tells whether it did. The
// fixture's Check drives LoginManager's check to its end and hands back the one answer.
class RecordingHttp final : public IHttpClient {
public:
    engine::Task<HttpResponse> Get(std::string url, HttpRequestLimits limits) override {
        urls.push_back(url);
        // The parameter has the same name as the member and hides it, so this-> is needed to reach
        // the vector.
        this->limits.push_back(limits);
        HttpResponse response;
        response.status = 204;
        co_return response;
    }
    std::vector<std::string> urls;
    std::vector<HttpRequestLimits> limits;
};

class ConnectivityCheckTest : public net_test::NetFixture {
protected:
    void SetUp() override {
        net_test::NetFixture::SetUp();
        network = std::make_shared<SwitchNetwork>();
        ProfileServices::SetNetwork(network);
    }
    std::optional<bool> Check() {
        // Starts empty, so a check that never calls back returns nullopt, which equals neither
        // true nor false in the tests' comparisons.
        std::optional<bool> answer;
        int calls = 0;
        engine::Task<void> check = LoginManager::CheckInternetConnection([&](bool online) {
            answer = online;
            ++calls;
        });
        // The callback refers to locals of this method, so the task has to be finished before the
        // method returns.
        EXPECT_TRUE(RunUntilDone(check));
        EXPECT_EQ(calls, 1) << "called once";
        return answer;
    }

    std::shared_ptr<SwitchNetwork> network;
};

TEST_F(ConnectivityCheckTest, WithoutReachabilityItAnswersOfflineWithoutARequest) {
    auto http = std::make_shared<RecordingHttp>();
    // No time limit is passed, so the 5 s checked below is the default.
    LoginManager::Configure(http, "https://connect.example/204");
    network->reachable = false;
    EXPECT_EQ(Check(), false);
    EXPECT_TRUE(http->urls.empty());
    network->reachable = true;
    EXPECT_EQ(Check(), true);
    ASSERT_EQ(http->urls.size(), 1u);
    EXPECT_EQ(http->urls[0], "https://connect.example/204");
    EXPECT_DOUBLE_EQ(http->limits[0].timeoutSeconds, 5.0) << "a real time limit";
    EXPECT_GT(http->limits[0].maxBytes, 0u) << "the body is not kept";
}

TEST_F(ConnectivityCheckTest, OnlyACompletedRequestWithASuccessStatusMeansOnline) {
    net_test::LoopbackHttpServer server([](const std::string& target) {
        if (target == "/ok")
            return net_test::LoopbackHttpServer::Respond(204, "");
        if (target == "/error")
            return net_test::LoopbackHttpServer::Respond(500, "down");
        // None of the cases asks the server for another path, so no case has to sit out the time
        // limit.
        return net_test::LoopbackHttpServer::Hang();
    });
    auto http = std::make_shared<DesktopHttpClient>();
    struct Case {
        std::string url;
        bool online;
    };
    // The two served cases differ in their status, 204 against 500. The closed port and the plain
    // http address outside loopback yield no status at all, and these too must end as a plain
    // offline answer.
    const std::vector<Case> cases = {
        {server.Url("/ok"), true},
        {server.Url("/error"), false},
        {"http://127.0.0.1:1/closed", false},
        {"http://connect.example/plain-http-is-for-loopback-only", false},
    };
    for (const Case& c : cases) {
        LoginManager::Configure(http, c.url);
        EXPECT_EQ(Check(), c.online) << c.url;
    }
}

TEST_F(ConnectivityCheckTest, APageThatNeverAnswersIsOfflineOnceTheTimeLimitPassed) {
    net_test::LoopbackHttpServer server(
        [](const std::string&) { return net_test::LoopbackHttpServer::Hang(); });
    // The server never answers, so only the time limit can end this check. With 0.5 s in place of
    // the default the test stays short.
    LoginManager::Configure(std::make_shared<DesktopHttpClient>(), server.Url("/hang"), 0.5);
    EXPECT_EQ(Check(), false);
}

// The desktop's reachability is the latest check's answer (reachable before any): a failed check makes
// the screens that ask see no network, and a later check still runs and can bring it back.
TEST_F(ConnectivityCheckTest, TheDesktopsReachabilityIsTheLatestChecksAnswer) {
    ProfileServices::SetNetwork(std::make_shared<DesktopNetworkReachability>());
    EXPECT_TRUE(ProfileServices::Network().IsReachable()) << "before any check";
    LoginManager::Configure(std::make_shared<OfflineHttpClient>(), "https://connect.example/204");
    EXPECT_EQ(Check(), false);
    EXPECT_FALSE(ProfileServices::Network().IsReachable());
    auto http = std::make_shared<RecordingHttp>();
    // The failed check has left the reachability at false. If the next check took that as a reason
    // to skip its request, as it does with the switch network in the first test, the desktop could
    // never come back online.
    LoginManager::Configure(http, "https://connect.example/204");
    EXPECT_EQ(Check(), true);
    EXPECT_EQ(http->urls.size(), 1u) << "the check ran although the last one failed";
    EXPECT_TRUE(ProfileServices::Network().IsReachable());
}

}  // namespace
}  // namespace account_test
