/*
 * Finds tokens by a linear search over a deque kept in the order of drawing.
 */
#include "net/api/RequestTokenBook.h"

#include <algorithm>

#include "net/api/RequestToken.h"

std::string RequestTokenBook::TokenFor(const std::string& requestKey, bool isRepeat) {
    auto known = std::find_if(entries_.begin(), entries_.end(),
                              [&](const auto& entry) { return entry.first == requestKey; });
    if (isRepeat && known != entries_.end())
        return known->second;
    // Erasing first keeps one entry per key and moves the key to the newest end; `known` is
    // invalid afterwards.
    if (known != entries_.end())
        entries_.erase(known);
    lastDrawn_ = RequestToken::New();
    entries_.emplace_back(requestKey, lastDrawn_);
    // A 257th entry pushes out the oldest, whose later repeat then draws a new token.
    while (entries_.size() > Capacity)
        entries_.pop_front();
    return lastDrawn_;
}

void RequestTokenBook::Clear() {
    entries_.clear();
    lastDrawn_.clear();
}
