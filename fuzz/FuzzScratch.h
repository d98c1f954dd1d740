#pragma once

// Shared by the fuzz targets of documents that live in files: a scratch folder of the process
// alone (in memory when /dev/shm or XDG_RUNTIME_DIR exists), emptied before each input, writes
// that do not wait for the disk (where the folder is on one, each flush costs milliseconds) and a
// quiet log.
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <string_view>
#include <system_error>

#include "engine/base/Log.h"
#include "engine/storage/TextFile.h"

namespace fuzz {

inline const std::filesystem::path& ScratchFolder() {
    static const std::filesystem::path folder = [] {
        std::error_code error;
        std::filesystem::path base;
        const char* const inMemory[] = {"/dev/shm", std::getenv("XDG_RUNTIME_DIR")};
        for (const char* memory : inMemory) {
            if (memory != nullptr && std::filesystem::is_directory(memory, error)) {
                base = memory;
                break;
            }
        }
        if (base.empty()) {
            base = std::filesystem::temp_directory_path(error);
            std::fprintf(stderr, "fuzz: no folder in memory; scratch files go to %s, which is slower\n",
                         base.c_str());
        }
        engine::Log::SetEchoToStderr(false);
        engine::TextFile::SetFlushToDisk(false);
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
