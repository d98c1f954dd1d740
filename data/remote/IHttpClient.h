#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "engine/tasks/Task.h"

// What one GET may cost: the client stops reading past maxBytes.
struct HttpRequestLimits {
    double timeoutSeconds = 10.0;
    size_t maxBytes = 0;
};

struct HttpResponse {
    // No answer came (no network, refused, cut off).
    bool connectionError = false;
    // The HTTP status when an answer came.
    int status = 0;
    std::vector<uint8_t> body;
    // The body went past the limit and was cut off.
    bool truncated = false;
    std::string error;

    bool IsSuccessStatus() const { return !connectionError && status >= 200 && status < 300; }
};

// HTTP GET for downloads of outside content.
class IHttpClient {
public:
    virtual ~IHttpClient() = default;
    virtual engine::Task<HttpResponse> Get(std::string url, HttpRequestLimits limits) = 0;
};
