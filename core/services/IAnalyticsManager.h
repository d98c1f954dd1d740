#pragma once

#include <string>

// Custom analytics events.
// Implemented by ui/ (AnalyticsManager), registered in CoreServices at start-up.
class IAnalyticsManager {
public:
    virtual ~IAnalyticsManager() = default;
    // Fire-and-forget set-up of the service with its consent check.
    virtual void InitializeAsync() = 0;
    // The "InProcess" event with the name of the scene being entered.
    virtual void AnalyticsInProcess(const std::string& process) = 0;
};
