#pragma once

#include <filesystem>
#include <optional>
#include <string>

// The development settings of the game (a JSON file given on the command line, readable by its
// owner only): {"IdentityKey": "<32 to 4096 printable ASCII characters>"}, the key the local identity
// service signs its tokens with and the development server checks them with. No key is part of the
// build; the key is never logged.
struct DevelopmentSettings {
    static constexpr size_t MaxFileBytes = 64 * 1024;
    static constexpr size_t MaxKeyLength = 4096;

    std::string IdentityKey;

    // The settings of the file, or nothing with `error` set (unreadable, too large, no JSON object, a
    // key that is missing, too short or too long, or holds other than printable ASCII).
    static std::optional<DevelopmentSettings> Load(const std::filesystem::path& file, std::string* error);
    static std::optional<DevelopmentSettings> Parse(const std::string& text, std::string* error);
    // Whether a text serves as a signing key.
    static bool IsUsableKey(const std::string& key);
    // Whether others than the owner may read the file.
    static bool ReadableByOthers(const std::filesystem::path& file);
};
