#pragma once

#include <filesystem>

#include "data/save/store/ISaveStrategy.h"

// The file store: "BRIM_Save.json" in the persistent data folder, written atomically as UTF-8
// without a byte-order mark.
class SaveStrategy_Editor : public ISaveStrategy {
public:
    static constexpr const char* FileName = "BRIM_Save.json";

    // FilePath is fixed here, from the data folder of this moment.
    SaveStrategy_Editor();

    const std::filesystem::path& FilePath() const { return filePath_; }

    // Creates the missing file empty first; fails the task when that is impossible.
    engine::Task<LoadSaveDataResult> Load(std::string userID) override;
    engine::FileWriteResult Save(const SaveData& saveData) override;
    engine::FileWriteResult Delete() override;
    engine::FileWriteResult KeepAside(std::string_view documentText, std::string_view suffix) override;
    std::string KeptAside(std::string_view suffix) const override;

private:
    std::filesystem::path AsidePath(std::string_view suffix) const;

    std::filesystem::path filePath_;
};
