#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "net/dev/DevelopmentIdentity.h"

// The development game server's settings file (JSON):
//   {"Host": "127.0.0.1", "Port": 50051, "DataFolder": "devserver-data",
//    "ActivityTaskTable": "GData/ActivityTaskDataGroup.json", "Content": "content",
//    "Users": [{"UserId": "dev-player", "Token": "<at least 16 characters>"}]}
// Relative paths are taken from the settings file's folder. The host must be a loopback address; the
// port may be 0 (any free port). Each user's token is the development token the game signs in with.
struct DevServerSettings {
    static constexpr size_t MaxFileBytes = 1024 * 1024;

    std::string host = "127.0.0.1";
    int port = 50051;
    std::filesystem::path dataFolder = "devserver-data";
    std::optional<std::filesystem::path> activityTaskTable;
    // The game's content folder, whose data tables the item, character and work rules read.
    std::optional<std::filesystem::path> content;
    std::vector<DevelopmentIdentity> users;

    // The settings of the file, or nothing with `error` set (an unreadable or oversized file, no JSON
    // object, a host that is not loopback, a port outside 0..65535, a bad user or token, two users
    // with one id or one token).
    static std::optional<DevServerSettings> Load(const std::filesystem::path& file, std::string* error);
    static std::optional<DevServerSettings> Parse(const std::string& text, const std::filesystem::path& base,
                                                  std::string* error);
};
