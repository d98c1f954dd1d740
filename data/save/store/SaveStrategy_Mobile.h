#pragma once

#include "data/save/store/ISaveStrategy.h"

// The phone store: the document is the string under the preference key "SaveFile".
class SaveStrategy_Mobile : public ISaveStrategy {
public:
    engine::Task<LoadSaveDataResult> Load(std::string userID) override;
    engine::FileWriteResult Save(const SaveData& saveData) override;
    engine::FileWriteResult Delete() override;
    engine::FileWriteResult KeepAside(std::string_view documentText, std::string_view suffix) override;
    std::string KeptAside(std::string_view suffix) const override;
};
