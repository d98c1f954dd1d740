#pragma once

// The platform's game services (achievements and leaderboards).
// Implemented by missions/ (SocialManager), registered in CoreServices at start-up.
class ISocialManager {
public:
    virtual ~ISocialManager() = default;
    // Creates the service and starts its sign-in; the outcome is only logged.
    virtual void Init() = 0;
};
