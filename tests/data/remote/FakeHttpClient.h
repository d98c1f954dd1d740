#pragma once

#include <string>
#include <vector>

#include "data/remote/IHttpClient.h"
#include "engine/tasks/TaskCompletionSource.h"

namespace remote_test {

// Answers every GET with the scripted response, or never when `hang` is set; records the requests.
class FakeHttpClient : public IHttpClient {
public:
    HttpResponse response;
    bool hang = false;
    std::vector<std::string> urls;
    std::vector<HttpRequestLimits> limits;

    engine::Task<HttpResponse> Get(std::string url, HttpRequestLimits requestLimits) override {
        urls.push_back(url);
        limits.push_back(requestLimits);
        if (hang) {
            engine::TaskCompletionSource<HttpResponse> never = never_;
            co_return co_await never.Task();
        }
        co_return response;
    }

private:
    engine::TaskCompletionSource<HttpResponse> never_;
};

}  // namespace remote_test
