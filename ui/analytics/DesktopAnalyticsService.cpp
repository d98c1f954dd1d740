#include "ui/analytics/DesktopAnalyticsService.h"

#include <fstream>
#include <stdexcept>

#include "core/settings/PreferenceSystem.h"
#include "engine/base/Log.h"
#include "engine/storage/DataFolder.h"
#include "engine/text/DateTime.h"
#include "engine/text/FloatText.h"
#include "engine/text/JsonCodec.h"

engine::Task<void> DesktopAnalyticsService::InitializeAsync() {
    co_return;
}

engine::Task<std::vector<std::string>> DesktopAnalyticsService::CheckForRequiredConsents() {
    if (!PreferenceSystem::GetBool_DefaultTrue(ConsentKey)) {
        consentGranted_ = false;
        throw std::runtime_error(
            "Analytics consent declined (preference AnalyticsConsent is 0); nothing is recorded");
    }
    consentGranted_ = true;
    co_return std::vector<std::string>{};
}

std::filesystem::path DesktopAnalyticsService::FilePath() {
    return engine::DataFolder::Path() / FileName;
}

std::string DesktopAnalyticsService::EventLine(const std::string& eventName,
                                               const AnalyticsParameters& parameters) {
    engine::OrderedJson params = engine::OrderedJson::object();
    for (const auto& [key, value] : parameters) {
        if (const int* number = std::get_if<int>(&value))
            params[key] = *number;
        else if (const float* real = std::get_if<float>(&value))
            params[key] = engine::FloatText::ToJsonNumber(*real);
        else
            params[key] = std::get<std::string>(value);
    }
    engine::OrderedJson line = engine::OrderedJson::object();
    line["event"] = eventName;
    line["params"] = std::move(params);
    line["time"] = engine::DateTime::UtcNow().ToIsoString();
    return line.dump(-1, ' ', false, engine::OrderedJson::error_handler_t::replace);
}

void DesktopAnalyticsService::CustomData(const std::string& eventName,
                                         const AnalyticsParameters& parameters) {
    if (!consentGranted_)
        return;
    std::ofstream file(FilePath(), std::ios::app | std::ios::binary);
    if (!file) {
        engine::Log::Warning("Analytics: cannot open " + FilePath().string());
        return;
    }
    file << EventLine(eventName, parameters) << '\n';
}
