/*
 * Reads the token signing key from a JSON file and refuses bad input with a message instead of an
 * exception. Load checks the file's kind and size before reading it, then Parse checks the JSON
 * and IsUsableKey the key.
 */
#include "account/identity/DevelopmentSettings.h"

#include <sys/stat.h>

#include <nlohmann/json.hpp>
#include <system_error>

#include "account/identity/IdentityToken.h"
#include "engine/storage/TextFile.h"

namespace {

// Callers may pass null when they do not want the reason.
bool Fail(std::string* error, std::string message) {
    if (error != nullptr)
        *error = std::move(message);
    return false;
}

}  // namespace

bool DevelopmentSettings::IsUsableKey(const std::string& key) {
    if (key.size() < IdentityToken::MinKeyLength || key.size() > MaxKeyLength)
        return false;
    for (char c : key) {
        // Space (0x20) is refused too. Bytes from 0x80 up fail either way: they are negative where
        // char is signed and above 0x7E where it is not.
        if (c < 0x21 || c > 0x7E)
            return false;
    }
    return true;
}

std::optional<DevelopmentSettings> DevelopmentSettings::Parse(const std::string& text, std::string* error) {
    // With exceptions switched off, malformed text yields a discarded value, which has to be
    // tested before any lookup.
    const nlohmann::json document = nlohmann::json::parse(text, nullptr, false);
    if (document.is_discarded() || !document.is_object()) {
        Fail(error, "the development settings are no JSON object");
        return std::nullopt;
    }
    const auto key = document.find("IdentityKey");
    if (key == document.end() || !key->is_string() || !IsUsableKey(key->get<std::string>())) {
        Fail(error, "the development settings need IdentityKey: 32 to 4096 printable ASCII characters");
        return std::nullopt;
    }
    return DevelopmentSettings{key->get<std::string>()};
}

std::optional<DevelopmentSettings> DevelopmentSettings::Load(const std::filesystem::path& file,
                                                             std::string* error) {
    std::error_code code;
    const auto size = std::filesystem::file_size(file, code);
    if (code || !std::filesystem::is_regular_file(file, code)) {
        Fail(error, "the development settings file " + file.string() + " cannot be read");
        return std::nullopt;
    }
    if (size > MaxFileBytes) {
        Fail(error, "the development settings file " + file.string() + " is larger than 64 KiB");
        return std::nullopt;
    }
    const std::optional<std::string> text = engine::TextFile::ReadText(file);
    if (!text) {
        Fail(error, "the development settings file " + file.string() + " cannot be read");
        return std::nullopt;
    }
    return Parse(*text, error);
}

bool DevelopmentSettings::ReadableByOthers(const std::filesystem::path& file) {
    struct stat info {};
    // The mask covers all group and other bits: mode 0640 leaves 040 and gives true, 0600 leaves 0
    // and gives false. A file that cannot be examined also gives false.
    return ::stat(file.c_str(), &info) == 0 && (info.st_mode & 077) != 0;
}
