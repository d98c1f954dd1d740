#pragma once

#include <functional>

#include "core/services/ServerAPIResult.h"

// A refused call that would have paid a reward: the reward callback hears false, and the refusal goes
// back as it came.
class RewardRefusal {
public:
    RewardRefusal() = delete;

    static ServerAPIResult Refuse(const ServerAPIResult& refusal,
                                  const std::function<void(bool)>& rewardCallBack) {
        if (rewardCallBack)
            rewardCallBack(false);
        return refusal;
    }
};
