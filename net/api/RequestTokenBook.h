#pragma once

#include <cstddef>
#include <deque>
#include <string>
#include <utility>

// The request tokens of recent requests, by the request they were drawn for (the method and its
// request message). A new request draws a new token; a repeat of a request the book holds sends the
// token of its first attempt, whatever other requests drew tokens in between. The oldest entries go
// once the book is full.
class RequestTokenBook {
public:
    static constexpr size_t Capacity = 256;

    // The token to send: the first attempt's when `isRepeat` and the request is known, otherwise a
    // new one, which becomes the request's token.
    std::string TokenFor(const std::string& requestKey, bool isRepeat);
    // The last token drawn (empty before the first).
    const std::string& LastDrawn() const { return lastDrawn_; }
    void Clear();

private:
    std::deque<std::pair<std::string, std::string>> entries_;  // request key, token; newest last
    std::string lastDrawn_;
};
