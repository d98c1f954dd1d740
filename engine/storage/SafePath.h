#pragma once

#include <filesystem>
#include <optional>
#include <string_view>

namespace engine {

// Joins a relative name onto a root folder, refusing names that would leave the folder:
// absolute names, drive or network prefixes, ".." components and NUL characters.
// Both '/' and '\' separate components; "." and empty components are dropped.
class SafePath {
public:
    static std::optional<std::filesystem::path> Join(const std::filesystem::path& root,
                                                     std::string_view relative);
};

}  // namespace engine
