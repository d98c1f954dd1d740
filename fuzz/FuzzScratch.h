#pragma once

// Shared by the fuzz targets of documents that live in files: a scratch folder of the process
// alone (in memory when /dev/shm exists), emptied before each input, and a quiet log.
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <string_view>
#include <system_error>

#include "engine/base/Log.h"

namespace fuzz {

inline const std::filesystem::path& ScratchFolder() {
    static const std::filesystem::path folder = [] {
        std::error_code error;
        std::filesystem::path base = "/dev/shm";
        if (!std::filesystem::is_directory(base, error))
            base = std::filesystem::temp_directory_path(error);
        engine::Log::SetEchoToStderr(false);
        return base / ("brim-fuzz-" + std::to_string(::getpid()));
    }();
    // Registered after the path exists, so it runs before the path is destroyed.
    static const bool removedAtExit = (std::atexit([] {
                                           std::error_code ignored;
                                           std::filesystem::remove_all(ScratchFolder(), ignored);
                                       }),
                                       true);
    (void)removedAtExit;
    return folder;
}

// Empties the scratch folder and returns it.
inline const std::filesystem::path& FreshScratch() {
    const std::filesystem::path& folder = ScratchFolder();
    std::error_code error;
    std::filesystem::remove_all(folder, error);
    std::filesystem::create_directories(folder, error);
    return folder;
}

inline void WriteFile(const std::filesystem::path& file, std::string_view bytes) {
    std::error_code error;
    std::filesystem::create_directories(file.parent_path(), error);
    std::ofstream out(file, std::ios::binary | std::ios::trunc);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

}  // namespace fuzz
