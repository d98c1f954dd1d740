#pragma once

#include <memory>
#include <string_view>

#include "ui/ads/RewardedCallBack.h"

// One rewarded-ad request: the caller's actions and whether its outcome has been delivered. Every
// request ends with exactly one close or failure; a failure raised after the end is dropped.
class RewardedRequest {
public:
    using Action = std::function<void()> RewardedCallBack::*;

    explicit RewardedRequest(std::shared_ptr<RewardedCallBack> callBack) : callBack_(std::move(callBack)) {}
    explicit RewardedRequest(RewardedCallBack callBack)
        : callBack_(std::make_shared<RewardedCallBack>(std::move(callBack))) {}

    RewardedCallBack& CallBack() { return *callBack_; }
    const std::shared_ptr<RewardedCallBack>& SharedCallBack() const { return callBack_; }

    bool Ended() const { return ended_; }
    // Marks the end; false when the request had ended already.
    bool End() {
        const bool first = !ended_;
        ended_ = true;
        return first;
    }
    // Ends the request with the failure action; nothing when it had ended already.
    void Fail(Action failure, std::string_view reason);

    // The ad of this request is on screen and has muted the music.
    bool MutedMusic = false;

private:
    std::shared_ptr<RewardedCallBack> callBack_;
    bool ended_ = false;
};
