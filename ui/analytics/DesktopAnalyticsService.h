#pragma once

#include <cstddef>
#include <filesystem>
#include <string>

#include "ui/analytics/IAnalyticsService.h"

// The analytics service of a desktop build: nothing is uploaded. Once the consent check passed, each
// event is appended as one JSON line ({"event", "params" in their order, "time" in UTC}) to
// "analytics.jsonl" in the data folder, readable by its owner only. A line that would take the file
// past MaxFileBytes first renames it to "analytics.jsonl.1" (dropping the one there), so the events
// never take more than twice that. Something other than a regular file in its place gets nothing.
//
// Consent is the preference "AnalyticsConsent": 1 granted, 0 declined. When the player never chose,
// it counts as granted, since the events stay in a local file on the player's own machine; setting 0
// stops the recording from the next start on (the check fails, so nothing is ever written).
class DesktopAnalyticsService : public IAnalyticsService {
public:
    static constexpr const char* ConsentKey = "AnalyticsConsent";
    static constexpr const char* FileName = "analytics.jsonl";
    static constexpr const char* OlderSuffix = ".1";
    static constexpr size_t MaxFileBytes = size_t{4} * 1024 * 1024;
    static constexpr unsigned FileMode = 0600;

    engine::Task<void> InitializeAsync() override;
    engine::Task<std::vector<std::string>> CheckForRequiredConsents() override;
    void CustomData(const std::string& eventName, const AnalyticsParameters& parameters) override;

    static std::filesystem::path FilePath();
    // The JSON line written for one event.
    static std::string EventLine(const std::string& eventName, const AnalyticsParameters& parameters);

private:
    // False (errno set) when the line could not be appended.
    static bool Append(const std::filesystem::path& file, const std::string& line);

    bool consentGranted_ = false;
    // A failure is logged once per service.
    bool warned_ = false;
};
