#pragma once

#include <gtest/gtest.h>

#include <string>

// "Suite.Test" of the running test, for folders that must not collide between tests.
inline std::string CurrentTestName() {
    const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
    return std::string(info->test_suite_name()) + "." + info->name();
}
