/*
 * Runs one GET through the engine's client and translates its result into the HttpResponse that
 * callers of IHttpClient read.
 */
#include "data/remote/DesktopHttpClient.h"

#include <utility>

engine::Task<HttpResponse> DesktopHttpClient::Get(std::string url, HttpRequestLimits limits) {
    engine::HttpClient::Options options;
    options.timeoutSeconds = limits.timeoutSeconds;
    options.maxBodyBytes = limits.maxBytes;
    engine::Task<engine::HttpClient::Result> pending = client_.Get(std::move(url), options);
    engine::HttpClient::Result result = co_await pending;

    HttpResponse response;
    response.status = result.status;
    response.error = std::move(result.error);
    // The body is handed over on success alone. A too-large answer keeps the client's status but
    // has an empty body, so a caller must test truncated as well as IsSuccessStatus; the remaining
    // failures count as no answer.
    switch (result.failure) {
        case engine::HttpClient::Failure::None:
            response.body = std::move(result.body);
            break;
        case engine::HttpClient::Failure::TooLarge:
            response.truncated = true;
            break;
        case engine::HttpClient::Failure::Refused:
        case engine::HttpClient::Failure::Connection:
        case engine::HttpClient::Failure::TimedOut:
        case engine::HttpClient::Failure::Cancelled:
            response.connectionError = true;
            break;
    }
    co_return response;
}
