#pragma once

#include <sys/types.h>
#include <filesystem>
#include <optional>
#include <string_view>

namespace engine {

// The persistent data folder: $XDG_DATA_HOME/brim, else ~/.local/share/brim. Created on first use,
// readable by its owner only.
class DataFolder {
public:
    static constexpr const char* FolderName = "brim";
    static constexpr mode_t FolderMode = 0700;

    // The folder, created if needed with FolderMode (an existing one is narrowed to it); a failure
    // is logged once per path.
    static std::filesystem::path Path();
    // Uses another folder until cleared (tests).
    static void SetOverride(std::filesystem::path folder);
    static void ClearOverride();
    // The folder chosen from the environment, without creating it.
    static std::filesystem::path DefaultPath();

    // `name` below the folder, or nothing when it would leave the folder.
    static std::optional<std::filesystem::path> Resolve(std::string_view name);
};

}  // namespace engine
