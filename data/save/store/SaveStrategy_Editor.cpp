/*
 * Stores the save as one file and decides at load what happens when that file is missing,
 * unreadable or damaged. Load clears leftover temporaries, checks the folder and reads the bytes;
 * only a successful read goes on to ReadDocument in the base class. The methods share the path
 * fixed in the constructor.
 */
#include "data/save/store/SaveStrategy_Editor.h"

#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <system_error>

#include "data/save/store/SaveDocument.h"
#include "engine/base/Log.h"
#include "engine/storage/DataFolder.h"
#include "engine/storage/OwnerOnly.h"
#include "engine/storage/StoreHealth.h"

namespace {

constexpr std::string_view Utf8Bom = "\xEF\xBB\xBF";

struct FolderProblem {
    std::string reason;
    int errorNumber = 0;
};

// Nothing when a new file can be made in the folder; else why not.
std::optional<FolderProblem> WhyFolderCannotHoldFiles(const std::filesystem::path& folder) {
    // Passing an error_code keeps is_directory from throwing; a failed query then counts as "not a
    // folder".
    std::error_code error;
    if (!std::filesystem::is_directory(folder, error))
        return FolderProblem{folder.string() + " is not a folder and cannot be made one", ENOTDIR};
    if (::access(folder.c_str(), W_OK | X_OK) != 0) {
        // Saved at once, because building the strings below could change errno.
        const int number = errno;
        return FolderProblem{folder.string() + ": " + std::strerror(number), number};
    }
    return std::nullopt;
}

}  // namespace

SaveStrategy_Editor::SaveStrategy_Editor() : filePath_(engine::DataFolder::Path() / FileName) {}

engine::Task<LoadSaveDataResult> SaveStrategy_Editor::Load(std::string userID) {
    engine::TextFile::RemoveStaleTemporaries(filePath_);
    // Played on in memory; the save points try again, and the player hears of it now rather than
    // at the quit.
    if (std::optional<FolderProblem> why = WhyFolderCannotHoldFiles(filePath_.parent_path())) {
        engine::Log::Warning("SaveStrategy_Editor: the save cannot be written: " + why->reason);
        engine::StoreHealth::ReportFailed(filePath_, why->reason, why->errorNumber);
    }
    const engine::FileReadResult read = engine::TextFile::Read(filePath_);
    // Tested before the general failure: having no file is normal on a first run, so nothing is
    // logged or moved aside.
    if (read.failure == engine::FileReadFailure::Missing)
        co_return LoadSaveDataResult{NewData(std::move(userID)), true};
    if (!read) {
        // Never written over: it goes aside whole, which needs no read permission.
        const engine::KeptAsideResult kept = KeepStoredAside(UnreadableKind);
        LoadSaveDataResult fresh{NewData(std::move(userID)), true};
        if (kept) {
            engine::Log::Warning(std::string(SaveDocument::FormatWarning) + ": " + read.error + "; kept as " +
                                 kept.path.string());
        } else {
            engine::Log::Warning(std::string(SaveDocument::FormatWarning) + ": " + read.error);
            engine::Log::Error("The unreadable save could not be kept aside (" + kept.error +
                               "); nothing is written over it");
            // The file is still in place here, so the caller has to get it aside before the first
            // Save replaces it.
            fresh.KeepAsideBeforeWrite = UnreadableKind;
        }
        co_return fresh;
    }
    engine::OwnerOnly::NarrowFile(filePath_, FileMode);
    std::string text(read.bytes->begin(), read.bytes->end());
    // A file saved by another editor may begin with the byte-order mark; its three bytes are
    // dropped so that the JSON reader starts at the document itself.
    if (text.starts_with(Utf8Bom))
        text.erase(0, Utf8Bom.size());
    co_return ReadDocument(text, std::move(userID));
}

engine::FileWriteResult SaveStrategy_Editor::Save(const SaveData& saveData) {
    return engine::TextFile::WriteText(filePath_, SaveDocument::Write(saveData), FileMode);
}

engine::FileWriteResult SaveStrategy_Editor::Delete() {
    return engine::TextFile::Delete(filePath_);
}

engine::KeptAsideResult SaveStrategy_Editor::KeepStoredAside(std::string_view kind) {
    struct stat info {};
    // lstat does not follow a symbolic link, so a link whose target is gone still counts as
    // stored. Only ENOENT means there is nothing to keep; on other errors the move is still tried
    // and its result returned.
    if (::lstat(filePath_.c_str(), &info) != 0 && errno == ENOENT)
        return {true, {}, {}};
    return engine::KeptAside::MoveAside(filePath_, kind);
}
