#pragma once

#include <functional>
#include <memory>
#include <string>

#include "data/remote/IRemoteConfigService.h"
#include "engine/tasks/Task.h"

// Wraps the remote-configuration service: sets it up once, fetches, and answers typed look-ups
// with defaults. Static; main thread only.
class RemoteSyetem {
public:
    static constexpr const char* EnvironmentName = "production";
    static constexpr const char* ForceUpdateLog = "ForceUpdate";
    static constexpr const char* RemoteValuesLog = "Remote Values changed";
    static constexpr const char* CachedValuesLog = "Remote Cached values loaded";
    static constexpr const char* DefaultValuesLog = "Remote Default values will be returned";

    static inline bool initialized = false;
    static inline bool Updating = false;
    static inline std::function<void()> ForceUpdateEvent;

    // The service (LocalFileRemoteConfigService on the desktop, filled by RemoteConfigService::Register);
    // reading it unfilled stops the program with the slot's name.
    static IRemoteConfigService& Service();
    static void SetService(std::shared_ptr<IRemoteConfigService> service);

    // Sets the service up (once) and fetches; an action given replaces ForceUpdateEvent.
    static engine::Task<void> InitializeRemoteConfigAsync(std::function<void()> forceUpdateEvent);
    static void ForceUpdate();
    static void ApplyRemoteSettings(int origin);

    static bool GetBool(const std::string& key, bool defaultValue);
    static float GetFloat(const std::string& key, float defaultValue);
    static int GetInt(const std::string& key, int defaultValue);
    static std::string GetString(const std::string& key, const std::string& defaultValue);
    // The key's JSON value as text (a string value as it stands).
    static std::string GetJson(const std::string& key, const std::string& defaultValue);
    static bool HasKey(const std::string& key);

    static void Reset();

private:
    static const engine::OrderedJson* Find(const std::string& key);
    static engine::Task<void> Initialize();
    static void EnsureResetHook();

    static inline bool initializing_ = false;
};
