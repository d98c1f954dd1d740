/*
 * Turns a small JSON file into a checked user id and token. Load tests the file's kind and size,
 * reads it whole and hands the text to Parse, which checks the structure first and the contents of
 * the two strings after that. Each refusal returns nothing and leaves a reason in `error`.
 */
#include "net/dev/DevelopmentIdentity.h"

#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>
#include <system_error>

#include "net/rpc/CallHeaders.h"

namespace {

// Tolerates a null `error`, so callers that need no reason may pass nullptr.
bool Fail(std::string* error, std::string message) {
    if (error != nullptr)
        *error = std::move(message);
    return false;
}

}  // namespace

bool DevelopmentIdentity::IsValidUserId(const std::string& userId) {
    if (userId.empty() || userId.size() > MaxUserIdLength)
        return false;
    // Explicit ranges keep the test independent of the locale. Size and characters are counted in
    // bytes, so a letter outside ASCII is refused.
    for (char c : userId) {
        const bool ok = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') ||
                        c == '-' || c == '_';
        if (!ok)
            return false;
    }
    return true;
}

std::optional<DevelopmentIdentity> DevelopmentIdentity::Parse(const std::string& text, std::string* error) {
    // With exceptions switched off, malformed text gives a discarded value, which the next test
    // catches.
    const nlohmann::json document = nlohmann::json::parse(text, nullptr, false);
    if (document.is_discarded() || !document.is_object()) {
        Fail(error, "the development identity is no JSON object");
        return std::nullopt;
    }
    const auto userId = document.find("UserId");
    const auto token = document.find("Token");
    // The comparison with end() must come before is_string(), as a missing key leaves nothing to
    // dereference.
    if (userId == document.end() || !userId->is_string() || token == document.end() || !token->is_string()) {
        Fail(error, "the development identity needs the strings UserId and Token");
        return std::nullopt;
    }
    DevelopmentIdentity identity{userId->get<std::string>(), token->get<std::string>()};
    if (!IsValidUserId(identity.UserId)) {
        Fail(error, "the development identity's UserId must be 1 to 128 letters, digits, '-' or '_'");
        return std::nullopt;
    }
    if (identity.Token.size() < MinTokenLength || identity.Token.size() > MaxTokenLength ||
        !net::CallHeaders::IsPrintableAscii(identity.Token)) {
        Fail(error, "the development identity's Token must be 16 to 4096 printable ASCII characters");
        return std::nullopt;
    }
    return identity;
}

std::optional<DevelopmentIdentity> DevelopmentIdentity::Load(const std::filesystem::path& file,
                                                             std::string* error) {
    std::error_code code;
    // The error_code overload reports a missing file through `code` and does not throw.
    const auto size = std::filesystem::file_size(file, code);
    if (code || !std::filesystem::is_regular_file(file, code)) {
        Fail(error, "the development identity file " + file.string() + " cannot be read");
        return std::nullopt;
    }
    // Checked before reading, so an oversized file is never pulled into memory; exactly 65536
    // bytes still passes.
    if (size > MaxFileBytes) {
        Fail(error, "the development identity file " + file.string() + " is larger than 64 KiB");
        return std::nullopt;
    }
    std::ifstream in(file, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    // A file that could not be opened is neither good nor at its end. An empty one passes here and
    // is refused by Parse, since empty text is not JSON.
    if (!in.good() && !in.eof()) {
        Fail(error, "the development identity file " + file.string() + " cannot be read");
        return std::nullopt;
    }
    return Parse(text.str(), error);
}
