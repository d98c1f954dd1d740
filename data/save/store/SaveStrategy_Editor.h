#pragma once

#include <filesystem>

#include "data/save/store/ISaveStrategy.h"

// The file store: "BRIM_Save.json" in the persistent data folder, written atomically as UTF-8
// without a byte-order mark, readable by its owner only. Copies kept aside lie next to it.
class SaveStrategy_Editor : public ISaveStrategy {
public:
    static constexpr const char* FileName = "BRIM_Save.json";
    static constexpr unsigned FileMode = 0600;

    // FilePath is fixed here, from the data folder of this moment.
    SaveStrategy_Editor();

    const std::filesystem::path& FilePath() const { return filePath_; }

    // A missing file reads as a fresh save and stays missing until the first Save. A data folder
    // that cannot take a new file (read-only, missing, no folder) is reported to engine::StoreHealth
    // at once, whether a save was read or not. A file that
    // cannot be read (no permission, a read error, over the size bound, not a regular file) is
    // renamed aside and a fresh save given. A file found readable by others is narrowed.
    engine::Task<LoadSaveDataResult> Load(std::string userID) override;
    engine::FileWriteResult Save(const SaveData& saveData) override;
    engine::FileWriteResult Delete() override;
    engine::KeptAsideResult KeepStoredAside(std::string_view kind) override;
    std::filesystem::path DocumentPath() const override { return filePath_; }
    std::filesystem::path AsideBase() const override { return filePath_; }

private:
    std::filesystem::path filePath_;
};
