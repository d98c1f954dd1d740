#pragma once

#include <sys/types.h>
#include <filesystem>
#include <system_error>

namespace engine {

// Narrows what the game keeps to its owner, never through a link: each name is opened without
// following a link, and the mode is changed on that very file. A link, a pipe, a device, a file
// with more than one name or of another owner is left as it is (what it leads to is not the
// game's), which is no error.
class OwnerOnly {
public:
    // Takes from a regular file every permission outside `mode`.
    static std::error_code NarrowFile(const std::filesystem::path& file, mode_t mode);
    // Takes from a folder every permission outside `mode`.
    static std::error_code NarrowFolder(const std::filesystem::path& folder, mode_t mode = 0700);
};

}  // namespace engine
