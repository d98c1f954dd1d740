#include "account/managers/AccountLocalWipe.h"

#include "core/settings/PreferenceSystem.h"
#include "data/profile/LocalSaveDataSystem.h"
#include "data/save/SaveDataSystem.h"

void AccountLocalWipe::Run() {
    SaveDataSystem::Instance().Delete();
    LocalSaveDataSystem::Delete();
    PreferenceSystem::DeleteSongLibRecord();
}
