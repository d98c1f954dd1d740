#include "tools/dev/examples/ExampleSettings.h"

#include <sys/stat.h>

#include <charconv>
#include <cstdlib>
#include <string_view>

#include <nlohmann/json.hpp>

#include "engine/storage/TextFile.h"

namespace {

bool ParsePort(std::string_view text, int32_t& port) {
    int32_t value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc() || end != text.data() + text.size() || value < 1 || value > 65535)
        return false;
    port = value;
    return true;
}

}  // namespace

bool ExampleSettings::ReadableByOthers(const std::filesystem::path& file) {
    struct stat info {};
    return ::stat(file.c_str(), &info) != 0 || (info.st_mode & 077) != 0;
}

bool ExampleSettings::ReadFile(const std::filesystem::path& file, std::string* error) {
    std::error_code code;
    const auto size = std::filesystem::file_size(file, code);
    if (code) {
        *error = file.string() + " cannot be read";
        return false;
    }
    if (size > MaxFileBytes) {
        *error = file.string() + " is larger than " + std::to_string(MaxFileBytes) + " bytes";
        return false;
    }
    if (ReadableByOthers(file)) {
        *error = file.string() + " holds an identity token and can be read by others; chmod 600 it";
        return false;
    }
    const std::optional<std::string> text = engine::TextFile::ReadText(file);
    if (!text) {
        *error = file.string() + " cannot be read";
        return false;
    }
    const nlohmann::json document = nlohmann::json::parse(*text, nullptr, false);
    if (!document.is_object()) {
        *error = file.string() + " is no JSON object";
        return false;
    }
    ExampleSettings read = *this;
    for (const auto& [key, value] : document.items()) {
        std::string* field = key == "ServerUrl"          ? &read.ServerUrl
                             : key == "UserId"           ? &read.UserId
                             : key == "IdToken"          ? &read.IdToken
                             : key == "RequestToken"     ? &read.RequestToken
                             : key == "NickName"         ? &read.NickName
                             : key == "TargetEquipageId" ? &read.TargetEquipageId
                             : key == "IdentityKey"      ? &read.IdentityKey
                                                         : nullptr;
        if (field != nullptr) {
            if (!value.is_string() || value.get_ref<const std::string&>().size() > MaxFieldLength) {
                *error = file.string() + ": " + key + " is no text of at most " +
                         std::to_string(MaxFieldLength) + " characters";
                return false;
            }
            *field = value.get<std::string>();
        } else if (key == "Port" || key == "TargetItemId") {
            if (!value.is_number_integer() || value.get<int64_t>() < INT32_MIN ||
                value.get<int64_t>() > INT32_MAX ||
                (key == "Port" && (value.get<int64_t>() < 1 || value.get<int64_t>() > 65535))) {
                *error = file.string() + ": " + key + " is out of range";
                return false;
            }
            (key == "Port" ? read.Port : read.TargetItemId) = value.get<int32_t>();
        }
    }
    *this = std::move(read);
    return true;
}

bool ExampleSettings::ReadEnvironment(std::string* error) {
    ExampleSettings read = *this;
    const std::pair<const char*, std::string*> texts[] = {{"BRIM_EXAMPLE_SERVER_URL", &read.ServerUrl},
                                                          {"BRIM_EXAMPLE_USER_ID", &read.UserId},
                                                          {"BRIM_EXAMPLE_ID_TOKEN", &read.IdToken},
                                                          {"BRIM_EXAMPLE_REQUEST_TOKEN", &read.RequestToken}};
    for (const auto& [name, field] : texts) {
        if (const char* value = std::getenv(name)) {
            if (std::string_view(value).size() > MaxFieldLength) {
                *error =
                    std::string(name) + " is longer than " + std::to_string(MaxFieldLength) + " characters";
                return false;
            }
            *field = value;
        }
    }
    if (const char* port = std::getenv("BRIM_EXAMPLE_PORT")) {
        if (!ParsePort(port, read.Port)) {
            *error = "BRIM_EXAMPLE_PORT is no port from 1 to 65535";
            return false;
        }
    }
    *this = std::move(read);
    return true;
}
