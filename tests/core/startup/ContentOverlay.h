#pragma once

#include <filesystem>
#include <fstream>
#include <optional>
#include <string>

// A content folder that is `source` with one file replaced: every other entry is a symbolic link
// into `source`, the folders on the way to the file are real. Without `text` the file is missing.
inline std::filesystem::path MakeContentOverlay(const std::filesystem::path& source,
                                                const std::filesystem::path& folder,
                                                const std::filesystem::path& replaced,
                                                const std::optional<std::string>& text) {
    namespace fs = std::filesystem;
    fs::create_directories(folder);
    fs::path from = source;
    fs::path to = folder;
    for (auto part = replaced.begin(); part != replaced.end(); ++part) {
        const bool last = std::next(part) == replaced.end();
        for (const fs::directory_entry& entry : fs::directory_iterator(from)) {
            if (entry.path().filename() != *part)
                fs::create_symlink(entry.path(), to / entry.path().filename());
        }
        from /= *part;
        to /= *part;
        if (!last)
            fs::create_directory(to);
        else if (text)
            std::ofstream(to, std::ios::binary) << *text;
    }
    return folder;
}
