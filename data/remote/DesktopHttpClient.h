#pragma once

#include "data/remote/IHttpClient.h"
#include "engine/net/HttpClient.h"

// The desktop client for outside content: GETs through the engine's libcurl client (https only, plain
// http to loopback alone, with its time and size limits).
class DesktopHttpClient : public IHttpClient {
public:
    DesktopHttpClient() = default;
    // Tests: trust this certificate authority instead of the system's.
    explicit DesktopHttpClient(engine::HttpClient::Trust trust) : client_(std::move(trust)) {}

    engine::Task<HttpResponse> Get(std::string url, HttpRequestLimits limits) override;

private:
    engine::HttpClient client_;
};
