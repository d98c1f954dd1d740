#include "engine/storage/DataFolder.h"

#include <sys/stat.h>

#include <cerrno>
#include <cstdlib>
#include <system_error>

#include "engine/base/Log.h"
#include "engine/storage/OwnerOnly.h"
#include "engine/storage/SafePath.h"

namespace engine {
namespace {

struct FolderState {
    std::optional<std::filesystem::path> overridePath;
    std::filesystem::path ensured;  // the last folder known to exist
    std::filesystem::path failed;   // the last folder that could not be made (logged once)
};

FolderState& State() {
    static FolderState state;
    return state;
}

// Makes the folder (its parents as usual) readable by its owner only; an existing folder loses
// any access of group and others.
std::error_code MakeOwnerOnly(const std::filesystem::path& folder) {
    std::error_code error;
    if (!folder.parent_path().empty()) {
        std::filesystem::create_directories(folder.parent_path(), error);
    }
    if (error) {
        return error;
    }
    if (::mkdir(folder.c_str(), DataFolder::FolderMode) != 0 && errno != EEXIST) {
        return {errno, std::generic_category()};
    }
    struct stat info {};
    if (::stat(folder.c_str(), &info) != 0) {
        return {errno, std::generic_category()};
    }
    if (!S_ISDIR(info.st_mode)) {
        return std::make_error_code(std::errc::not_a_directory);
    }
    // A link to a folder is the player's choice of folder: used, never narrowed.
    return OwnerOnly::NarrowFolder(folder);
}

}  // namespace

std::filesystem::path DataFolder::DefaultPath() {
    const char* xdg = std::getenv("XDG_DATA_HOME");
    if (xdg != nullptr && xdg[0] == '/') {
        return std::filesystem::path(xdg) / FolderName;
    }
    const char* home = std::getenv("HOME");
    if (home != nullptr && home[0] == '/') {
        return std::filesystem::path(home) / ".local" / "share" / FolderName;
    }
    return std::filesystem::current_path() / (std::string(FolderName) + "-data");
}

std::filesystem::path DataFolder::Path() {
    FolderState& state = State();
    std::filesystem::path folder = state.overridePath ? *state.overridePath : DefaultPath();
    if (folder != state.ensured) {
        const std::error_code error = MakeOwnerOnly(folder);
        if (error) {
            if (folder == state.failed) {
                return folder;
            }
            state.failed = folder;
            Log::Warning("Data folder " + folder.string() + " cannot be created: " + error.message());
        } else {
            state.ensured = folder;
        }
    }
    return folder;
}

void DataFolder::SetOverride(std::filesystem::path folder) {
    State().overridePath = std::move(folder);
}

void DataFolder::ClearOverride() {
    State().overridePath.reset();
}

std::optional<std::filesystem::path> DataFolder::Resolve(std::string_view name) {
    return SafePath::Join(Path(), name);
}

}  // namespace engine
