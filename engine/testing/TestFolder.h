#pragma once

#include <gtest/gtest.h>
#include <signal.h>
#include <unistd.h>

#include <cerrno>
#include <charconv>
#include <filesystem>
#include <string>
#include <string_view>

namespace engine::testing {

// A folder of the running test alone: <root>/<area>/<suite>.<test>-<process id>, emptied and created.
// The process id keeps two runs of one test (two builds, repeated runs under load) apart; folders that
// earlier runs of the same test left behind are removed once their process is gone.
inline std::filesystem::path FreshFolderFor(const std::filesystem::path& root, std::string_view area,
                                            std::string_view tag = {}) {
    const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
    std::string name = info != nullptr ? std::string(info->test_suite_name()) + "." + info->name() : "global";
    if (!tag.empty()) {
        name = std::string(tag) + "." + name;
    }
    for (char& c : name) {
        if (c == '/' || c == '\\' || c == ':') {
            c = '_';
        }
    }
    const std::string prefix = name + "-";
    std::error_code error;
    for (const auto& entry : std::filesystem::directory_iterator(root / area, error)) {
        const std::string other = entry.path().filename().string();
        if (!other.starts_with(prefix)) {
            continue;
        }
        const std::string_view digits = std::string_view(other).substr(prefix.size());
        int pid = 0;
        const auto [end, parsed] = std::from_chars(digits.data(), digits.data() + digits.size(), pid);
        if (parsed == std::errc{} && end == digits.data() + digits.size() && pid > 0 &&
            ::kill(pid, 0) != 0 && errno == ESRCH) {
            std::filesystem::remove_all(entry.path(), error);
        }
    }
    const std::filesystem::path folder = root / area / (prefix + std::to_string(::getpid()));
    std::filesystem::remove_all(folder, error);
    std::filesystem::create_directories(folder, error);
    return folder;
}

}  // namespace engine::testing
