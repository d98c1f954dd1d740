#pragma once

#include <filesystem>
#include <string>
#include <string_view>

namespace engine::testing {

// A fresh, empty folder per test below the test output folder.
std::filesystem::path FreshTestFolder();

void WriteRaw(const std::filesystem::path& file, std::string_view bytes);
std::string ReadRaw(const std::filesystem::path& file);

}  // namespace engine::testing
