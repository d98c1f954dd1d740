#pragma once

#include <string>
#include <vector>

#include "engine/tasks/Task.h"
#include "ui/analytics/AnalyticsParameters.h"

// The custom-event analytics service. Tasks complete on the main thread.
class IAnalyticsService {
public:
    virtual ~IAnalyticsService() = default;
    virtual engine::Task<void> InitializeAsync() = 0;
    // The identifiers of the consents the service still needs; fails when a required consent was declined.
    virtual engine::Task<std::vector<std::string>> CheckForRequiredConsents() = 0;
    virtual void CustomData(const std::string& eventName, const AnalyticsParameters& parameters) = 0;
};
