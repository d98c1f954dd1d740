#pragma once

#include "data/save/store/ISaveStrategy.h"

// The phone store: the document is the string under the preference key "SaveFile". Copies kept
// aside are files named after the key, next to the preference file.
class SaveStrategy_Mobile : public ISaveStrategy {
public:
    engine::Task<LoadSaveDataResult> Load(std::string userID) override;
    engine::FileWriteResult Save(const SaveData& saveData) override;
    engine::FileWriteResult Delete() override;
    // A copy of the stored string.
    engine::KeptAsideResult KeepStoredAside(std::string_view kind) override;
    // The preference file.
    std::filesystem::path DocumentPath() const override;
    std::filesystem::path AsideBase() const override;
};
