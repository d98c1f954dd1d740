#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/tasks/Task.h"

namespace engine {

// HTTP GET on libcurl for downloads of outside content. Only https addresses are fetched, with the
// certificate and host checked; plain http is allowed to the loopback host alone (127.0.0.1, ::1,
// localhost). Redirects are followed a few times and only to https. Each transfer has a time limit
// and a body limit, and is stopped as soon as the body goes past it.
//
// Transfers run on one worker thread of the client; Get returns at once and its task resumes on the
// main thread (through MainThread::Post) when the transfer ended. Destroying the client stops the
// transfers still running; their tasks end with Failure::Cancelled.
class HttpClient {
public:
    static constexpr double DefaultTimeoutSeconds = 10.0;
    static constexpr double MaxTimeoutSeconds = 300.0;
    static constexpr size_t DefaultMaxBodyBytes = 16u * 1024u * 1024u;
    static constexpr int DefaultMaxRedirects = 3;
    static constexpr size_t MaxUrlLength = 8192;

    struct Options {
        // The whole transfer, connecting included; not above MaxTimeoutSeconds, default when not positive.
        double timeoutSeconds = DefaultTimeoutSeconds;
        // 0: DefaultMaxBodyBytes.
        size_t maxBodyBytes = DefaultMaxBodyBytes;
        int maxRedirects = DefaultMaxRedirects;
    };

    enum class Failure {
        None,
        // The address or a redirect target is not allowed; a refused address is never connected to.
        Refused,
        // No answer: unknown host, connection refused or cut, TLS failure.
        Connection,
        TimedOut,
        // The body went past maxBodyBytes; the transfer was stopped there.
        TooLarge,
        // The client was destroyed before the transfer ended.
        Cancelled,
    };

    struct Result {
        Failure failure = Failure::None;
        // The HTTP status when an answer came (also with TooLarge).
        int status = 0;
        // Empty unless the transfer completed.
        std::vector<uint8_t> body;
        std::string error;

        bool Succeeded() const { return failure == Failure::None && status >= 200 && status < 300; }
    };

    // Only for tests: the certificate authority (PEM) trusted instead of the system's.
    struct Trust {
        std::string caPem;
    };

    HttpClient();
    explicit HttpClient(Trust trust);
    ~HttpClient();
    HttpClient(const HttpClient&) = delete;
    HttpClient& operator=(const HttpClient&) = delete;

    // Main thread. A refused address completes at once, without touching the network.
    Task<Result> Get(std::string url, Options options);
    Task<Result> Get(std::string url);

    // Why an address would be refused; empty when it may be fetched.
    static std::string RefusalReason(const std::string& url);

private:
    class Worker;

    Trust trust_;
    std::unique_ptr<Worker> worker_;  // started with the first transfer
};

}  // namespace engine
