#pragma once

#include <filesystem>

#include "data/save/store/ISaveStrategy.h"

// The file store: "BRIM_Save.json" in the persistent data folder, written atomically as UTF-8
// without a byte-order mark. Copies kept aside lie next to it.
class SaveStrategy_Editor : public ISaveStrategy {
public:
    static constexpr const char* FileName = "BRIM_Save.json";

    // FilePath is fixed here, from the data folder of this moment.
    SaveStrategy_Editor();

    const std::filesystem::path& FilePath() const { return filePath_; }

    // A missing file reads as a fresh save and stays missing until the first Save; fails the
    // task when the data folder cannot hold the file.
    engine::Task<LoadSaveDataResult> Load(std::string userID) override;
    engine::FileWriteResult Save(const SaveData& saveData) override;
    engine::FileWriteResult Delete() override;
    std::filesystem::path AsideBase() const override { return filePath_; }

private:
    std::filesystem::path filePath_;
};
