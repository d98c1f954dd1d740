#include "data/save/store/SaveStrategy_Editor.h"

#include <stdexcept>

#include "data/save/store/SaveDocument.h"
#include "engine/base/Log.h"
#include "engine/storage/DataFolder.h"

SaveStrategy_Editor::SaveStrategy_Editor() : filePath_(engine::DataFolder::Path() / FileName) {}

engine::Task<LoadSaveDataResult> SaveStrategy_Editor::Load(std::string userID) {
    engine::TextFile::RemoveStaleTemporaries(filePath_);
    if (!engine::TextFile::Exists(filePath_)) {
        const engine::FileWriteResult created = engine::TextFile::CreateEmpty(filePath_);
        if (!created)
            throw std::runtime_error("the save file could not be created: " + created.error);
    }
    const std::optional<std::string> text = engine::TextFile::ReadText(filePath_);
    if (!text) {
        // A read error counts as an unreadable document; there is no text to keep aside.
        engine::Log::Warning(SaveDocument::FormatWarning);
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

engine::FileWriteResult SaveStrategy_Editor::KeepAside(std::string_view documentText,
                                                       std::string_view suffix) {
    return engine::TextFile::WriteText(AsidePath(suffix), documentText);
}

std::string SaveStrategy_Editor::KeptAside(std::string_view suffix) const {
    return engine::TextFile::ReadText(AsidePath(suffix)).value_or(std::string());
}

std::filesystem::path SaveStrategy_Editor::AsidePath(std::string_view suffix) const {
    std::filesystem::path path = filePath_;
    path += std::string(suffix);
    return path;
}
