#pragma once

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <string>
#include <string_view>

namespace engine::testing {

// A folder of the running test alone: <root>/<area>/<suite>.<test>-<process id>, emptied and created.
// The process id keeps two runs of one test (two builds, repeated runs under load) apart.
inline std::filesystem::path FreshFolderFor(const std::filesystem::path& root, std::string_view area,
                                            std::string_view tag = {}) {
    const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
    std::string name = info != nullptr ? std::string(info->test_suite_name()) + "." + info->name() : "global";
    if (!tag.empty()) {
        name = std::string(tag) + "." + name;
    }
    name += "-" + std::to_string(::getpid());
    for (char& c : name) {
        if (c == '/' || c == '\\' || c == ':') {
            c = '_';
        }
    }
    const std::filesystem::path folder = root / area / name;
    std::error_code error;
    std::filesystem::remove_all(folder, error);
    std::filesystem::create_directories(folder, error);
    return folder;
}

}  // namespace engine::testing
