#pragma once

#include <filesystem>
#include <optional>
#include <string>

// A user of the development game server and its development token, read from a JSON file
// {"UserId": "...", "Token": "..."} so that no token is part of the build. The token stands in for
// the identity service's tokens until sign-in is built; it is never logged.
struct DevelopmentIdentity {
    static constexpr size_t MaxFileBytes = 64 * 1024;
    static constexpr size_t MinTokenLength = 16;
    static constexpr size_t MaxTokenLength = 4096;
    static constexpr size_t MaxUserIdLength = 128;

    std::string UserId;
    std::string Token;

    // The identity of the file, or nothing with `error` set: missing or too large, no JSON object, a
    // user id that is empty, too long or not of letters, digits, '-' and '_', a token shorter than 16
    // or longer than 4096 characters or with a character outside printable ASCII.
    static std::optional<DevelopmentIdentity> Load(const std::filesystem::path& file, std::string* error);
    // The same checks on text.
    static std::optional<DevelopmentIdentity> Parse(const std::string& text, std::string* error);
    // True for 1 to 128 letters, digits, '-' and '_' (also a folder name).
    static bool IsValidUserId(const std::string& userId);
};
