/*
 * Turns a JSON settings file into a DevServerSettings, or into nothing plus a message in error.
 * Load checks the file's kind and size, reads it whole and passes the text to Parse with the
 * file's folder as base. Parse takes the keys one after another and stops at the first bad one, so
 * a caller never gets half-filled settings. IsValidUserId stands apart and tests a user id's
 * length and characters.
 */
#include "tools/devserver/DevServerSettings.h"

#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>
#include <system_error>

#include "account/identity/DevelopmentSettings.h"
#include "net/rpc/ChannelTarget.h"

namespace {

bool Fail(std::string* error, std::string message) {
    // A caller that passes no error string still learns of the failure from the empty result.
    if (error != nullptr)
        *error = std::move(message);
    return false;
}

// With base /srv/dev, the path data becomes /srv/dev/data, while /var/data stays as it is.
std::filesystem::path Resolved(const std::filesystem::path& base, const std::string& path) {
    const std::filesystem::path given(path);
    return given.is_absolute() ? given : base / given;
}

}  // namespace

bool DevServerSettings::IsValidUserId(const std::string& userId) {
    if (userId.empty() || userId.size() > 128)
        return false;
    for (char c : userId) {
        // Plain ASCII ranges, so the locale plays no part: a-b_1 passes, while a dot, a slash, a
        // space or an accented letter fails.
        const bool ok = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') ||
                        c == '-' || c == '_';
        if (!ok)
            return false;
    }
    return true;
}

std::optional<DevServerSettings> DevServerSettings::Parse(const std::string& text,
                                                          const std::filesystem::path& base,
                                                          std::string* error) {
    // The last argument turns exceptions off: text that is not JSON comes back as a discarded
    // value, which the next line tests.
    const nlohmann::json document = nlohmann::json::parse(text, nullptr, false);
    if (document.is_discarded() || !document.is_object()) {
        Fail(error, "the settings are no JSON object");
        return std::nullopt;
    }
    DevServerSettings settings;
    // The default folder is placed under base first, so it also holds when the text has no
    // DataFolder key.
    settings.dataFolder = base / settings.dataFolder;
    if (auto host = document.find("Host"); host != document.end()) {
        if (!host->is_string()) {
            Fail(error, "Host must be a string");
            return std::nullopt;
        }
        settings.host = host->get<std::string>();
    }
    // Outside the block above on purpose of coverage: the default host goes through the same test
    // as a given one.
    if (!net::IsLoopbackHost(settings.host)) {
        Fail(error, "the development server listens on loopback addresses only, not " + settings.host);
        return std::nullopt;
    }
    if (auto port = document.find("Port"); port != document.end()) {
        // The range is tested on the wide type before the value is narrowed to int: 70000 is
        // refused, 0 is accepted, and 8080.0 fails because it is not an integer in JSON.
        if (!port->is_number_integer() || port->get<long long>() < 0 || port->get<long long>() > 65535) {
            Fail(error, "Port must be a whole number from 0 to 65535");
            return std::nullopt;
        }
        settings.port = port->get<int>();
    }
    if (auto folder = document.find("DataFolder"); folder != document.end()) {
        if (!folder->is_string() || folder->get<std::string>().empty()) {
            Fail(error, "DataFolder must be a folder");
            return std::nullopt;
        }
        settings.dataFolder = Resolved(base, folder->get<std::string>());
    }
    if (auto table = document.find("ActivityTaskTable"); table != document.end()) {
        if (!table->is_string() || table->get<std::string>().empty()) {
            Fail(error, "ActivityTaskTable must be a file");
            return std::nullopt;
        }
        settings.activityTaskTable = Resolved(base, table->get<std::string>());
    }
    if (auto content = document.find("Content"); content != document.end()) {
        if (!content->is_string() || content->get<std::string>().empty()) {
            Fail(error, "Content must be a folder");
            return std::nullopt;
        }
        settings.content = Resolved(base, content->get<std::string>());
    }
    // The one key that must be present; a missing, non-string or unusable value gives the same
    // message, which does not repeat the value.
    const auto key = document.find("IdentityKey");
    if (key == document.end() || !key->is_string() ||
        !DevelopmentSettings::IsUsableKey(key->get<std::string>())) {
        Fail(error, "IdentityKey must be the development signing key: 32 to 4096 printable ASCII characters");
        return std::nullopt;
    }
    settings.identityKey = key->get<std::string>();
    return settings;
}

std::optional<DevServerSettings> DevServerSettings::Load(const std::filesystem::path& file,
                                                         std::string* error) {
    std::error_code code;
    const auto size = std::filesystem::file_size(file, code);
    if (code || !std::filesystem::is_regular_file(file, code)) {
        Fail(error, "the settings file " + file.string() + " cannot be read");
        return std::nullopt;
    }
    // Tested before the file is opened, so an oversized one is not read into memory; a file of
    // exactly MaxFileBytes passes.
    if (size > MaxFileBytes) {
        Fail(error, "the settings file " + file.string() + " is larger than 1 MiB");
        return std::nullopt;
    }
    std::ifstream in(file, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    // For a bare name such as settings.json the parent path is empty, so the current folder serves
    // as base.
    return Parse(text.str(), file.parent_path().empty() ? std::filesystem::path(".") : file.parent_path(),
                 error);
}
