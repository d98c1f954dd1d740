#include "data/save/store/SaveStrategy_Editor.h"

#include <unistd.h>

#include <stdexcept>
#include <system_error>

#include "data/save/store/SaveDocument.h"
#include "engine/base/Log.h"
#include "engine/storage/DataFolder.h"

SaveStrategy_Editor::SaveStrategy_Editor() : filePath_(engine::DataFolder::Path() / FileName) {}

engine::Task<LoadSaveDataResult> SaveStrategy_Editor::Load(std::string userID) {
    engine::TextFile::RemoveStaleTemporaries(filePath_);
    if (!engine::TextFile::Exists(filePath_)) {
        const std::filesystem::path folder = filePath_.parent_path();
        std::error_code error;
        if (!std::filesystem::is_directory(folder, error) || ::access(folder.c_str(), W_OK | X_OK) != 0)
            throw std::runtime_error("the save file cannot be created in " + folder.string());
        co_return LoadSaveDataResult{NewData(std::move(userID)), true};
    }
    const std::optional<std::string> text = engine::TextFile::ReadText(filePath_);
    if (!text) {
        // A read error counts as an unreadable document; there is no text to keep aside.
        engine::Log::Warning(std::string(SaveDocument::FormatWarning) + ": " + filePath_.string() +
                             " cannot be read");
        co_return LoadSaveDataResult{NewData(std::move(userID)), true};
    }
    co_return ReadDocument(*text, std::move(userID));
}

engine::FileWriteResult SaveStrategy_Editor::Save(const SaveData& saveData) {
    return engine::TextFile::WriteText(filePath_, SaveDocument::Write(saveData));
}

engine::FileWriteResult SaveStrategy_Editor::Delete() {
    return engine::TextFile::Delete(filePath_);
}
