#pragma once

#include <functional>

// The outcome of one rewarded-ad request. Every action is optional; callers set the ones they need.
struct RewardedCallBack {
    std::function<void()> OnRewardAd_Load;
    // Loading failed; on mobile also when presenting failed, on a time-out or a cancelled request.
    std::function<void()> OnRewardAd_FailLoad;
    std::function<void()> OnRewardAd_Open;
    // Other back end: the ad cannot be shown (also on a time-out or a cancelled request).
    std::function<void()> OnRewardAd_FailShow;
    std::function<void()> OnRewardAd_Close;
    std::function<void()> OnRewardAd_EarnedReward;

    // Each raise is skipped when the action is unset. Runs a copy: the action may reassign its field.
    static void Raise(std::function<void()> action) {
        if (action)
            action();
    }
};
