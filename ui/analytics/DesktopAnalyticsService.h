#pragma once

#include <filesystem>

#include "ui/analytics/IAnalyticsService.h"

// The analytics service of a desktop build: nothing is uploaded. Once the consent check passed, each
// event is appended as one JSON line ({"event", "params" in their order, "time" in UTC}) to
// "analytics.jsonl" in the data folder.
//
// Consent is the preference "AnalyticsConsent": 1 granted, 0 declined. When the player never chose,
// it counts as granted, since the events stay in a local file on the player's own machine; setting 0
// stops the recording from the next start on (the check fails, so nothing is ever written).
class DesktopAnalyticsService : public IAnalyticsService {
public:
    static constexpr const char* ConsentKey = "AnalyticsConsent";
    static constexpr const char* FileName = "analytics.jsonl";

    engine::Task<void> InitializeAsync() override;
    engine::Task<std::vector<std::string>> CheckForRequiredConsents() override;
    void CustomData(const std::string& eventName, const AnalyticsParameters& parameters) override;

    static std::filesystem::path FilePath();
    // The JSON line written for one event.
    static std::string EventLine(const std::string& eventName, const AnalyticsParameters& parameters);

private:
    bool consentGranted_ = false;
};
