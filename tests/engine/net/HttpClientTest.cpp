/*
 * Runs the HTTP client against small servers on the loopback interface and checks replies, size
 * and time limits, refused addresses, redirects, cancellation and TLS. A request returns a task at
 * once, the transfer proceeds on another thread, and the result is handed over through the main
 * thread queue when a frame is stepped. Waiting for a result therefore means stepping frames while
 * polling. The servers record targets and connections, which lets a test prove that something was
 * never requested.
 */
#include <gtest/gtest.h>

#include <cctype>
#include <chrono>
#include <functional>
#include <memory>
#include <optional>
#include <ostream>
#include <string>
#include <thread>

#include "engine/base/MainThread.h"
#include "engine/net/HttpClient.h"
#include "engine/testing/HeadlessFixture.h"
#include "tests/engine/net/LoopbackHttpServer.h"
#include "tests/engine/net/TestTls.h"

namespace net_test {
namespace {

using engine::HttpClient;
using Failure = HttpClient::Failure;
using Server = LoopbackHttpServer;

// Waits on the wall clock for something another thread does; the bound only keeps a broken test from
// hanging.
bool WaitFor(const std::function<bool()>& done) {
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(30);
    // The condition is tested before the deadline, so one that already holds returns true without
    // sleeping. It may have side effects: several callers step a frame in it on each poll.
    while (!done()) {
        if (std::chrono::steady_clock::now() > deadline)
            return false;
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    return true;
}

std::vector<uint8_t> Bytes(const std::string& text) {
    return {text.begin(), text.end()};
}

class HttpClientTest : public engine::HeadlessFixture {
protected:
    // Steps frames until the GET ended.
    HttpClient::Result Fetch(HttpClient& http, const std::string& url,
                             HttpClient::Options options = HttpClient::Options()) {
        auto task = http.Get(url, options);
        EXPECT_TRUE(WaitFor([&] {
            // The task is completed from within a frame, so waiting without stepping would never
            // end.
            StepFrame();
            return task.IsCompleted();
        }));
        // Covers a wait that ran out as well as a task that ended otherwise. The made-up result
        // lets the caller's expectations fail with a message instead of reading a result that is
        // not there.
        if (!task.IsSucceeded())
            return {Failure::Cancelled, 0, {}, "the task did not succeed"};
        return task.Result();
    }
    HttpClient::Result Fetch(const std::string& url, HttpClient::Options options = HttpClient::Options()) {
        return Fetch(client, url, options);
    }

    // Has no additional trusted certificate, so the HTTPS tests that expect success create a
    // client of their own.
    HttpClient client;
};

TEST_F(HttpClientTest, AnOkReplyGivesItsStatusAndBody) {
    Server server([](const std::string&) { return Server::Respond(200, "picture bytes"); });
    const auto result = Fetch(server.Url("/news/a.png?v=2"));
    EXPECT_EQ(result.failure, Failure::None) << result.error;
    EXPECT_TRUE(result.Succeeded());
    EXPECT_EQ(result.status, 200);
    EXPECT_EQ(result.body, Bytes("picture bytes"));
    // The query has to reach the server unchanged along with the path.
    EXPECT_EQ(server.Targets(), (std::vector<std::string>{"/news/a.png?v=2"}));
}

TEST_F(HttpClientTest, ANotFoundReplyIsAnAnswerButNoSuccess) {
    Server server([](const std::string&) { return Server::Respond(404, "missing"); });
    const auto result = Fetch(server.Url("/gone.png"));
    // Failure describes the transfer, not the answer: a 404 was delivered properly, so there is no
    // failure, yet Succeeded is false because of the status.
    EXPECT_EQ(result.failure, Failure::None);
    EXPECT_EQ(result.status, 404);
    EXPECT_FALSE(result.Succeeded());
}

TEST_F(HttpClientTest, TheLoopbackHostIsReachedByNameAndOverIpv6) {
    Server server([](const std::string&) { return Server::Respond(200, "ok"); });
    EXPECT_TRUE(Fetch("http://localhost:" + std::to_string(server.Port()) + "/").Succeeded());

    // Built inside the try because the constructor throws where the address cannot be used. The
    // check by host name above has already run by then, so skipping loses only the IPv6 part.
    std::optional<Server> v6;
    try {
        v6.emplace([](const std::string&) { return Server::Respond(200, "ok6"); }, "::1");
    } catch (const std::exception& error) {
        GTEST_SKIP() << "no IPv6 loopback here: " << error.what();
    }
    const auto result = Fetch(v6->Url("/"));
    EXPECT_TRUE(result.Succeeded()) << result.error;
    EXPECT_EQ(result.body, Bytes("ok6"));
}

TEST_F(HttpClientTest, AServerThatNeverAnswersTimesOut) {
    Server server([](const std::string&) { return Server::Hang(); });
    HttpClient::Options options;
    options.timeoutSeconds = 0.3;
    const auto result = Fetch(server.Url("/slow.png"), options);
    EXPECT_EQ(result.failure, Failure::TimedOut) << result.error;
    // One connection means that the timed out request was not tried again.
    EXPECT_EQ(server.Connections(), 1);
    EXPECT_TRUE(Log().Contains(engine::LogLevel::Warning, "HttpClient: GET from 127.0.0.1 failed"));
}

struct SizeCase {
    const char* name;
    // The complete raw response, headers included, so a case can control how the length is
    // announced.
    std::string reply;
    // The size expected in the result, not the size sent: it is 0 where the transfer is stopped.
    size_t bodyBytes;
    Failure failure;
};

// GoogleTest finds this overload when it prints a parameter. Without it a failure could dump the
// reply, which is up to 4 MiB long.
void PrintTo(const SizeCase& size, std::ostream* out) {
    *out << size.name;
}

class HttpClientSizeTest : public HttpClientTest, public ::testing::WithParamInterface<SizeCase> {};

TEST_P(HttpClientSizeTest, TheBodyIsCappedAndTheTransferStopsPastTheCap) {
    constexpr size_t Cap = 64 * 1024;
    const SizeCase& size = GetParam();
    Server server([&](const std::string&) { return Server::Reply{size.reply, false}; });
    HttpClient::Options options;
    options.maxBodyBytes = Cap;
    const auto result = Fetch(server.Url("/big"), options);
    EXPECT_EQ(result.failure, size.failure) << result.error;
    // A body that goes past the cap is dropped entirely; the caller never gets the first part of
    // it.
    EXPECT_EQ(result.body.size(), size.bodyBytes);
    if (size.failure == Failure::TooLarge) {
        // The status line arrived before the limit was hit, so it is kept, and the error text
        // names the limit, here 65536.
        EXPECT_EQ(result.status, 200);
        EXPECT_NE(result.error.find(std::to_string(Cap)), std::string::npos) << result.error;
    }
}

// Each header passed in must end with its own CRLF; the CRLF added here is the blank line that
// closes the header block. With no length given, the end of the connection marks the end of the
// body.
std::string Head(const std::string& headers) {
    return "HTTP/1.1 200 OK\r\nConnection: close\r\n" + headers + "\r\n";
}

// The cap is inclusive: 65536 bytes pass and 65537 fail. The chunk size is hexadecimal, so 20000
// announces 131072 bytes, twice the cap. The cases differ in whether the client can know the size
// beforehand or has to count while receiving.
INSTANTIATE_TEST_SUITE_P(
    Bodies, HttpClientSizeTest,
    ::testing::Values(SizeCase{"exactly the cap", Server::Respond(200, std::string(64 * 1024, 'x')).bytes,
                               64 * 1024, Failure::None},
                      SizeCase{"declared above the cap",
                               Head("Content-Length: 65537\r\n") + std::string(65537, 'x'), 0,
                               Failure::TooLarge},
                      SizeCase{"a declared length within the cap",
                               Head("Content-Length: 100\r\n") + std::string(100, 'x'), 100, Failure::None},
                      SizeCase{"no length, streamed past the cap",
                               Head("") + std::string(4 * 1024 * 1024, 'x'), 0, Failure::TooLarge},
                      SizeCase{"chunked past the cap",
                               Head("Transfer-Encoding: chunked\r\n") + "20000\r\n" +
                                   std::string(0x20000, 'x') + "\r\n0\r\n\r\n",
                               0, Failure::TooLarge}),
    [](const auto& info) {
        std::string name = info.param.name;
        // GoogleTest accepts only letters, digits and underscores in test names, so "exactly the
        // cap" becomes "exactly_the_cap". The cast matters because isalnum is undefined for
        // negative char values.
        for (char& c : name)
            c = std::isalnum(static_cast<unsigned char>(c)) ? c : '_';
        return name;
    });

class HttpClientRefusedTest : public HttpClientTest, public ::testing::WithParamInterface<const char*> {};

TEST_P(HttpClientRefusedTest, IsRefusedAtOnceWithoutAnyConnection) {
    const std::string url = GetParam();
    // The reason is available without a client or a request, and must agree with what Get does
    // below.
    EXPECT_FALSE(HttpClient::RefusalReason(url).empty());
    auto task = client.Get(url);
    // Completed inside the call: no frame ran, nothing went to the worker.
    ASSERT_TRUE(task.IsSucceeded());
    EXPECT_EQ(task.Result().failure, Failure::Refused);
    EXPECT_FALSE(task.Result().error.empty());
    EXPECT_EQ(engine::MainThread::PendingCount(), 0u);
}

INSTANTIATE_TEST_SUITE_P(Addresses, HttpClientRefusedTest,
                         ::testing::Values("http://example.org/a.png", "HTTP://cdn.example.org/a.png",
                                           "http://127.0.0.1.example.org/", "http://localhost.example.org/",
                                           "http://127.0.0.1@example.org/", "http://[::2]/",
                                           "http://10.0.0.1/", "ftp://127.0.0.1/a.png", "file:///etc/passwd",
                                           "javascript:alert(1)", "https://", "cdn.example.org/a.png", "",
                                           "https://exa mple.org/", "https://example.org/\r\nHost: other"));

TEST_F(HttpClientTest, AddressesThatMayBeFetched) {
    // Scheme and host are compared without regard to case, and plain http is accepted for the
    // loopback hosts with or without a port.
    for (const char* url : {"https://example.org/a.png", "HTTPS://Example.ORG/a", "http://127.0.0.1:8080/x",
                            "http://localhost/x", "http://LOCALHOST:1/", "http://[::1]:8/"})
        EXPECT_EQ(HttpClient::RefusalReason(url), "") << url;
    // The prefix is 20 characters long, so this address exceeds the limit by 20.
    EXPECT_FALSE(
        HttpClient::RefusalReason("https://example.org/" + std::string(HttpClient::MaxUrlLength, 'a'))
            .empty());
}

TEST_F(HttpClientTest, PlainHttpToAnotherLoopbackAddressIsRefusedEvenWhenItWouldAnswer) {
    Server server([](const std::string&) { return Server::Respond(200, "answer"); }, "127.0.0.2");
    const auto result = Fetch(server.Url("/a.png"));
    EXPECT_EQ(result.failure, Failure::Refused);
    EXPECT_EQ(server.Connections(), 0);
}

TEST_F(HttpClientTest, ARedirectToPlainHttpIsNotFollowed) {
    // The port is known only once the server exists, so the handler captures this string by
    // reference and it is filled in before the first request.
    std::string target;
    Server server([&](const std::string& path) {
        return path == "/a" ? Server::Redirect(target) : Server::Respond(200, "followed");
    });
    target = server.Url("/b");
    const auto result = Fetch(server.Url("/a"));
    // The redirect leads to an address that could have been fetched directly, but as the target of
    // a redirect plain http is refused, even on loopback.
    EXPECT_EQ(result.failure, Failure::Refused) << result.error;
    EXPECT_TRUE(result.body.empty());
    EXPECT_EQ(server.Targets(), (std::vector<std::string>{"/a"}));
}

TEST_F(HttpClientTest, TheResultArrivesThroughTheMainThreadQueue) {
    Server server([](const std::string&) { return Server::Respond(200, "late"); });
    auto task = client.Get(server.Url("/a"));
    EXPECT_FALSE(task.IsCompleted()) << "Get must not wait for the network";
    // No frame is stepped during this wait. The result can reach the queue but not the task, which
    // the next check confirms; the step after it delivers the result.
    ASSERT_TRUE(WaitFor([] { return engine::MainThread::PendingCount() > 0; }));
    EXPECT_FALSE(task.IsCompleted()) << "resumed off the main thread";
    StepFrame();
    ASSERT_TRUE(task.IsSucceeded());
    EXPECT_EQ(task.Result().body, Bytes("late"));
}

TEST_F(HttpClientTest, ClosingTheClientEndsTransfersInFlight) {
    Server server([](const std::string&) { return Server::Hang(); });
    auto http = std::make_unique<HttpClient>();
    auto task = http->Get(server.Url("/slow"));
    // Makes sure the request is in flight before the client goes away; otherwise the test might
    // close it before anything was sent.
    ASSERT_TRUE(WaitFor([&] { return server.Targets().size() == 1; }));
    http.reset();
    // The client no longer exists here, but its task still has to finish with a result through the
    // main thread instead of staying open forever.
    ASSERT_TRUE(WaitFor([&] {
        StepFrame();
        return task.IsCompleted();
    }));
    ASSERT_TRUE(task.IsSucceeded());
    EXPECT_EQ(task.Result().failure, Failure::Cancelled);
}

TEST_F(HttpClientTest, SeveralTransfersRunAtOnce) {
    Server slow([](const std::string&) { return Server::Hang(); });
    Server fast([](const std::string&) { return Server::Respond(200, "fast"); });
    HttpClient::Options options;
    // Longer than the 30 seconds WaitFor allows, so the stuck transfer cannot end through its own
    // timeout while the fast one is awaited.
    options.timeoutSeconds = 60;
    auto stuck = client.Get(slow.Url("/"), options);
    ASSERT_TRUE(WaitFor([&] { return slow.Targets().size() == 1; }));
    EXPECT_TRUE(Fetch(fast.Url("/")).Succeeded());
    EXPECT_FALSE(stuck.IsCompleted());
}

// Over TLS, with a certificate made for the test.
class HttpsClientTest : public HttpClientTest {
protected:
    TestTls tls;
};

TEST_F(HttpsClientTest, AnHttpsServerWithATrustedCertificateAnswers) {
    Server server([](const std::string&) { return Server::Respond(200, "secure"); }, "127.0.0.1", &tls);
    // The test certificate is passed as trusted, since no public authority has signed it.
    HttpClient trusting(HttpClient::Trust{tls.CertificatePem()});
    const auto result = Fetch(trusting, server.Url("/a.png"));
    EXPECT_TRUE(result.Succeeded()) << result.error;
    EXPECT_EQ(result.body, Bytes("secure"));
}

TEST_F(HttpsClientTest, AnUntrustedCertificateIsRefused) {
    Server server([](const std::string&) { return Server::Respond(200, "secure"); }, "127.0.0.1", &tls);
    const auto result = Fetch(client, server.Url("/a.png"));
    EXPECT_EQ(result.failure, Failure::Connection) << result.error;
    EXPECT_TRUE(result.body.empty());
    // The connection failed before any request was sent, so the server has not seen the path.
    EXPECT_TRUE(server.Targets().empty());
}

TEST_F(HttpsClientTest, ACertificateForAnotherHostIsRefused) {
    TestTls other("DNS:other.example");
    Server server([](const std::string&) { return Server::Respond(200, "secure"); }, "127.0.0.1", &other);
    // The certificate itself is trusted here, which leaves the host name as the only reason to
    // fail: it names other.example while the connection goes to 127.0.0.1.
    HttpClient trusting(HttpClient::Trust{other.CertificatePem()});
    const auto result = Fetch(trusting, server.Url("/a.png"));
    EXPECT_EQ(result.failure, Failure::Connection) << result.error;
    EXPECT_TRUE(server.Targets().empty());
}

TEST_F(HttpsClientTest, RedirectsToHttpsAreFollowedFromLoopbackHttp) {
    Server secure([](const std::string&) { return Server::Respond(200, "moved here"); }, "127.0.0.1", &tls);
    // The redirect target is read when a request comes in. Going from loopback http to https is
    // allowed, and the certificate is checked for the second server.
    Server plain([&](const std::string&) { return Server::Redirect(secure.Url("/new.png")); });
    HttpClient trusting(HttpClient::Trust{tls.CertificatePem()});
    const auto result = Fetch(trusting, plain.Url("/old.png"));
    EXPECT_TRUE(result.Succeeded()) << result.error;
    EXPECT_EQ(result.body, Bytes("moved here"));
    EXPECT_EQ(secure.Targets(), (std::vector<std::string>{"/new.png"}));
}

TEST_F(HttpsClientTest, AnHttpsRedirectToPlainHttpIsRefused) {
    Server plain([](const std::string&) { return Server::Respond(200, "plain"); });
    Server secure([&](const std::string&) { return Server::Redirect(plain.Url("/b")); }, "127.0.0.1", &tls);
    HttpClient trusting(HttpClient::Trust{tls.CertificatePem()});
    const auto result = Fetch(trusting, secure.Url("/a"));
    EXPECT_EQ(result.failure, Failure::Refused) << result.error;
    // The plain server would have answered, so zero connections shows that the client stopped
    // before contacting it.
    EXPECT_EQ(plain.Connections(), 0);
}

TEST_F(HttpsClientTest, RedirectsStopAfterTheLimit) {
    std::string self;
    // Every path redirects to the same address, so only the client's limit can end the chain.
    Server secure([&](const std::string&) { return Server::Redirect(self); }, "127.0.0.1", &tls);
    self = secure.Url("/again");
    HttpClient trusting(HttpClient::Trust{tls.CertificatePem()});
    HttpClient::Options options;
    options.maxRedirects = 2;
    const auto result = Fetch(trusting, secure.Url("/start"), options);
    EXPECT_EQ(result.failure, Failure::Refused) << result.error;
    // With a limit of 2 the requests are /start, /again and /again; the redirect in the third
    // reply is refused.
    EXPECT_EQ(secure.Targets().size(), 3u);
}

}  // namespace
}  // namespace net_test
