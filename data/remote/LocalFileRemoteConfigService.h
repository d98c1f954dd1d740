#pragma once

#include <filesystem>
#include <optional>
#include <string>

#include "data/remote/IRemoteConfigService.h"

// The hosted service's desktop form: the values of an optional local JSON object in the
// data folder. A fetch completes at once: with the file's values (origin remote) or, when the file
// is absent or unreadable, with no values (origin default).
class LocalFileRemoteConfigService : public IRemoteConfigService {
public:
    static constexpr const char* FileName = "RemoteConfigValues.json";

    // Without a path, the file in the current data folder.
    explicit LocalFileRemoteConfigService(std::optional<std::filesystem::path> file = std::nullopt);

    bool HasInternetConnection() const override { return true; }
    engine::Task<void> InitializeAsync(const std::string& environmentName) override;
    bool IsSignedIn() const override { return signedIn_; }
    engine::Task<void> SignInAnonymouslyAsync() override;
    void FetchConfigs(FetchCompleted completed) override;
    const engine::OrderedJson& Config() const override { return config_; }

private:
    std::filesystem::path FilePath() const;

    std::optional<std::filesystem::path> file_;
    engine::OrderedJson config_ = engine::OrderedJson::object();
    bool signedIn_ = false;
};
