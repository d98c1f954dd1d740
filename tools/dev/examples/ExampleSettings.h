#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>

// What the example clients call with: the server (scheme and host; the port apart), the user id, the
// identity token and the request token. The defaults are the development server on loopback and no
// identity. A settings file is JSON, {"ServerUrl", "Port", "UserId", "IdToken", "RequestToken",
// "NickName", "TargetEquipageId", "TargetItemId", "IdentityKey"} (each optional), and readable by its
// owner only; with the development signing key "IdentityKey" and no "IdToken" the client signs a token
// for its user itself, as the local identity service would. The
// environment (BRIM_EXAMPLE_SERVER_URL, BRIM_EXAMPLE_PORT, BRIM_EXAMPLE_USER_ID, BRIM_EXAMPLE_ID_TOKEN,
// BRIM_EXAMPLE_REQUEST_TOKEN) goes over the file. The identity token is never written to a log.
struct ExampleSettings {
    static constexpr const char* DefaultServerUrl = "http://127.0.0.1";
    static constexpr int32_t DefaultPort = 50051;
    static constexpr size_t MaxFileBytes = 64 * 1024;
    static constexpr size_t MaxFieldLength = 4096;

    std::string ServerUrl = DefaultServerUrl;
    int32_t Port = DefaultPort;
    std::string UserId;
    std::string IdToken;
    std::string RequestToken;
    std::string NickName;
    std::string TargetEquipageId;
    int32_t TargetItemId = 0;
    std::string IdentityKey;

    // The file's values over these; false with `error` set (and nothing changed) when the file cannot
    // be read, is too large, can be read by others, is no JSON object or holds a value of the wrong
    // kind or size.
    bool ReadFile(const std::filesystem::path& file, std::string* error);
    // The environment's values over these; false with `error` set for an unusable port or an oversized
    // value (nothing changed).
    bool ReadEnvironment(std::string* error);
    // Whether others than the owner may read the file.
    static bool ReadableByOthers(const std::filesystem::path& file);
};
