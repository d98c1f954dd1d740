#include "data/save/store/SaveStrategy_Mobile.h"

#include "core/settings/PreferenceKeys.h"
#include "core/settings/PreferenceSystem.h"
#include "data/save/store/SaveDocument.h"
#include "engine/storage/Preferences.h"

namespace {

engine::FileWriteResult LastWrite() {
    if (PreferenceSystem::Store().LastWriteSucceeded())
        return {true, {}};
    return {false, "the preference store could not be written"};
}

std::string AsideKey(std::string_view suffix) {
    return std::string(PreferenceKeys::SaveFile) + std::string(suffix);
}

}  // namespace

engine::Task<LoadSaveDataResult> SaveStrategy_Mobile::Load(std::string userID) {
    co_return ReadDocument(PreferenceSystem::SaveFile(), std::move(userID));
}

engine::FileWriteResult SaveStrategy_Mobile::Save(const SaveData& saveData) {
    PreferenceSystem::SetSaveFile(SaveDocument::Write(saveData));
    return LastWrite();
}

engine::FileWriteResult SaveStrategy_Mobile::Delete() {
    PreferenceSystem::DeleteSaveFile();
    return LastWrite();
}

engine::FileWriteResult SaveStrategy_Mobile::KeepAside(std::string_view documentText,
                                                       std::string_view suffix) {
    PreferenceSystem::Store().SetString(AsideKey(suffix), documentText);
    return LastWrite();
}

std::string SaveStrategy_Mobile::KeptAside(std::string_view suffix) const {
    return PreferenceSystem::Store().GetString(AsideKey(suffix));
}
