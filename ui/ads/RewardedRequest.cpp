/*
 * Delivers a request's failure; End() lets just the first ending through, so later failures raise
 * nothing.
 */
#include "ui/ads/RewardedRequest.h"

#include <string>

#include "engine/base/Log.h"

void RewardedRequest::Fail(Action failure, std::string_view reason) {
    if (!End())
        return;
    engine::Log::Warning("RewardedAd request ended: " + std::string(reason));
    RewardedCallBack::Raise((*callBack_).*failure);
}
