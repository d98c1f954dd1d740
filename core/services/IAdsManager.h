#pragma once

// Rewarded-video advertising.
// Implemented by ui/ (AdsManager), registered in CoreServices at start-up.
class IAdsManager {
public:
    virtual ~IAdsManager() = default;
    // Creates the platform's ad back end and initialises it.
    virtual void Init() = 0;
};
