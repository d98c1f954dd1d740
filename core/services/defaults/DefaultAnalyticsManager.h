#pragma once

#include "core/services/IAnalyticsManager.h"

#include <string>

// Until analytics exist: events are only logged.
class DefaultAnalyticsManager : public IAnalyticsManager {
public:
    void InitializeAsync() override;
    void AnalyticsInProcess(const std::string& process) override;
};
