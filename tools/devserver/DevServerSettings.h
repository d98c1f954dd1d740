#pragma once

#include <filesystem>
#include <optional>
#include <string>

// The development game server's settings file (JSON):
//   {"Host": "127.0.0.1", "Port": 50051, "DataFolder": "devserver-data",
//    "ActivityTaskTable": "GData/ActivityTaskDataGroup.json", "Content": "content",
//    "IdentityKey": "<32 or more printable ASCII characters>"}
// Relative paths are taken from the settings file's folder. The host must be a loopback address; the
// port may be 0 (any free port). IdentityKey is the development key the game's local identity service
// signs its identity tokens with (the game's development settings hold the same key).
struct DevServerSettings {
    static constexpr size_t MaxFileBytes = 1024 * 1024;

    std::string host = "127.0.0.1";
    int port = 50051;
    std::filesystem::path dataFolder = "devserver-data";
    std::optional<std::filesystem::path> activityTaskTable;
    // The game's content folder, whose data tables the item, character and work rules read.
    std::optional<std::filesystem::path> content;
    std::string identityKey;

    // The settings of the file, or nothing with `error` set (an unreadable or oversized file, no JSON
    // object, a host that is not loopback, a port outside 0..65535, a missing or unusable key).
    static std::optional<DevServerSettings> Load(const std::filesystem::path& file, std::string* error);
    static std::optional<DevServerSettings> Parse(const std::string& text, const std::filesystem::path& base,
                                                  std::string* error);
    // True for 1 to 128 letters, digits, '-' and '_' (a user's folder name).
    static bool IsValidUserId(const std::string& userId);
};
