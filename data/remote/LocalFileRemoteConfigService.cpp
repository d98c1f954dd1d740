/*
 * Serves remote values from a JSON file, read afresh at each fetch. Set-up and sign-in finish
 * without waiting for anything.
 */
#include "data/remote/LocalFileRemoteConfigService.h"

#include "engine/base/Log.h"
#include "engine/storage/DataFolder.h"
#include "engine/storage/TextFile.h"
#include "engine/text/JsonText.h"

LocalFileRemoteConfigService::LocalFileRemoteConfigService(std::optional<std::filesystem::path> file)
    : file_(std::move(file)) {}

std::filesystem::path LocalFileRemoteConfigService::FilePath() const {
    return file_ ? *file_ : engine::DataFolder::Path() / FileName;
}

engine::Task<void> LocalFileRemoteConfigService::InitializeAsync(const std::string&) {
    co_return;
}

engine::Task<void> LocalFileRemoteConfigService::SignInAnonymouslyAsync() {
    signedIn_ = true;
    co_return;
}

void LocalFileRemoteConfigService::FetchConfigs(FetchCompleted completed) {
    int origin = Origin_Default;
    // The old values go first, so a file that has vanished or broken since the last fetch leaves
    // an empty object instead of stale values.
    config_ = engine::OrderedJson::object();
    if (auto text = engine::TextFile::ReadText(FilePath())) {
        auto json = engine::JsonText::Parse(*text);
        if (json && json->is_object()) {
            config_ = std::move(*json);
            origin = Origin_Remote;
        } else {
            engine::Log::Warning("LocalFileRemoteConfigService: " + FilePath().string() +
                                 " is no JSON object");
        }
    }
    // Runs inside this call and after config_ is set, so the callback can already read the new
    // values through Config.
    if (completed)
        completed(origin);
}
