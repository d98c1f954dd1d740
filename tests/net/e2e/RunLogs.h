#pragma once

#include <chrono>
#include <filesystem>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

#include "engine/storage/TextFile.h"

// The time limit of a program the end-to-end tests run, and what they read of its output.
namespace net_test {

inline constexpr auto kRunLimit = std::chrono::minutes(4);

inline std::string Slurp(const std::filesystem::path& file) {
    return engine::TextFile::ReadText(file).value_or(std::string());
}

// The slots whose read stopped a program before anything filled them: the name in each "service slot
// <name> was read before it was filled" line of its log.
inline std::vector<std::string> UnfilledSlotsIn(const std::string& log) {
    constexpr std::string_view Start = "service slot ";
    constexpr std::string_view End = " was read before it was filled";
    std::vector<std::string> slots;
    std::istringstream lines(log);
    for (std::string line; std::getline(lines, line);) {
        const size_t start = line.find(Start);
        const size_t end = line.rfind(End);
        if (start != std::string::npos && end != std::string::npos && end > start)
            slots.push_back(line.substr(start + Start.size(), end - start - Start.size()));
    }
    return slots;
}

// The calls the development server refused with a status: "<method> status=<n>" for each "call <method>
// user=<id> status=<n>" line of its log whose status is not 0.
inline std::vector<std::string> RefusedCallsIn(const std::string& log) {
    std::vector<std::string> refused;
    std::istringstream lines(log);
    for (std::string line; std::getline(lines, line);) {
        const size_t call = line.find("call ");
        const size_t user = line.find(" user=", call);
        const size_t status = line.rfind(" status=");
        if (call == std::string::npos || user == std::string::npos || status == std::string::npos ||
            status < user)
            continue;
        const std::string code = line.substr(status + 8);
        if (code != "0")
            refused.push_back(line.substr(call + 5, user - call - 5) + " status=" + code);
    }
    return refused;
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
