#pragma once

#include "data/remote/IHttpClient.h"

// The desktop form until a real client is installed: every request fails as offline.
class OfflineHttpClient : public IHttpClient {
public:
    engine::Task<HttpResponse> Get(std::string, HttpRequestLimits) override {
        HttpResponse response;
        response.connectionError = true;
        response.error = "offline";
        co_return response;
    }
};
