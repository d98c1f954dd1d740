/*
 * Keeps the save document as one string in the preference store. Save and Delete each change the
 * string and then call LastWrite, which turns the store's success flag into a file-style result.
 */
#include "data/save/store/SaveStrategy_Mobile.h"

#include "core/settings/PreferenceKeys.h"
#include "core/settings/PreferenceSystem.h"
#include "data/save/store/SaveDocument.h"
#include "engine/storage/Preferences.h"

namespace {

// The flag tells of the store's latest write, so it has to be read before anything else writes a
// preference.
engine::FileWriteResult LastWrite() {
    if (PreferenceSystem::Store().LastWriteSucceeded())
        return {true, {}};
    return {false, "the preference store could not be written"};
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

engine::KeptAsideResult SaveStrategy_Mobile::KeepStoredAside(std::string_view kind) {
    const std::string stored = PreferenceSystem::SaveFile();
    // An empty string counts as nothing stored, so no empty copy is made.
    if (stored.empty())
        return {true, {}, {}};
    return KeepAside(stored, kind);
}

std::filesystem::path SaveStrategy_Mobile::DocumentPath() const {
    return PreferenceSystem::Store().FilePath();
}

std::filesystem::path SaveStrategy_Mobile::AsideBase() const {
    // Only the folder of the preference file is used: a file /p/prefs gives the base /p/SaveFile.
    return PreferenceSystem::Store().FilePath().parent_path() / PreferenceKeys::SaveFile;
}
