#pragma once

#include <chrono>
#include <filesystem>
#include <string>

#include "engine/storage/TextFile.h"

// The time limit of a program the end-to-end tests run, and what they read of its output.
namespace net_test {

inline constexpr auto kRunLimit = std::chrono::minutes(4);

inline std::string Slurp(const std::filesystem::path& file) {
    return engine::TextFile::ReadText(file).value_or(std::string());
}

// The user id of the last "UserID:" line of a run's log.
inline std::string UserIdIn(const std::string& log) {
    const size_t at = log.rfind("UserID:");
    if (at == std::string::npos)
        return {};
    const size_t end = log.find('\n', at);
    return log.substr(at + 7, end - at - 7);
}

}  // namespace net_test
