#pragma once

#include <optional>

#include "core/settings/RemoteConfigDate.h"

// The game's own copy of the remote values, kept on the device under the preference "RemoteConfig"
// so the last known values are there at the next start. Static; main thread only.
class RemoteConfigSyetem {
public:
    static constexpr const char* ParseFailedWarning = "RemoteConfigDate格式錯誤";
    // Where an unreadable cache text is kept before the next refresh overwrites the cache.
    static constexpr const char* UnreadableBackupKey = "RemoteConfig.unreadable";
    // Suffix of the platform's version keys.
    static constexpr const char* PlatformSuffix = "G";

    // The values; made from the device cache on first use.
    static RemoteConfigDate& data();
    static void LoadCached();
    // Refreshes the values from the fetched configuration (a key the service lacks keeps its
    // value) and writes the cache.
    static void UpdateCached();

    static void Reset();

private:
    static void ApplyPlatformOverrides(RemoteConfigDate& values);
    static void EnsureResetHook();

    static inline std::optional<RemoteConfigDate> _data;
};
