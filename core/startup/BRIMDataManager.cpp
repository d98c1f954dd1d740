/*
 * Brings up the global systems in a fixed order, guarded by isInit. Settings come first because
 * later steps read them, such as the effect volume SoundManager starts with. The persistent
 * objects follow the song data, and the remote configuration is fetched last without being waited
 * for.
 */
#include "core/startup/BRIMDataManager.h"

#include <memory>

#include "core/debug/DebugToolSingleton.h"
#include "core/localization/LocalizationManager.h"
#include "core/presentation/SceneBgObj.h"
#include "core/presentation/TouchPanel.h"
#include "core/scenes/SceneChangeData.h"
#include "core/services/CoreServices.h"
#include "core/settings/MGSetting.h"
#include "core/settings/PreferenceSystem.h"
#include "core/settings/RemoteConfigSetting.h"
#include "core/settings/SystemSetting.h"
#include "core/settings/TestModeSetting.h"
#include "core/sound/ComBGMPlayer.h"
#include "core/sound/SoundManager.h"
#include "engine/base/FrameHooks.h"

void BRIMDataManager::DataInitialize() {
    EnsureResetHook();
    if (isInit)
        return;
    // Set before the work, so a call made while the steps below run returns instead of starting
    // them again.
    isInit = true;

    SystemSetting::LoadSetting();
    MGSetting::LoadSetting();
    // Read now even where nothing asks for them yet, so a missing one is reported at start-up.
    RemoteConfigSetting::Instance().Creation();
    TestModeSetting::Instance().Creation();
    LocalizationManager::Initialize();
    if (DebugToolSingleton::IsSupport())
        DebugToolSingleton::Instance().Creation();

    CoreServices::LocalSaveDataSystem()->initialization();

    std::shared_ptr<ISongLibrary> songs = CoreServices::SongLibrary();
    songs->InitializeSongRecords();
    songs->InitializeSongCatalogue();
    songs->InitializeSingerData();

    TouchPanel::Instance().Creation();
    SoundManager::Instance().Creation();
    ComBGMPlayer::Instance().Creation();
    SceneBgObj::Instance().Creation();
    SceneChangeData::CharID = PreferenceSystem::LastCharID();

    // The connection is kept in a static so that Reset can cut it; a later run then connects anew
    // and the lyrics still reload once for each language change.
    languageChange_ = LocalizationManager::LanguageChangeEvent().Connect(
        [] { CoreServices::SongLyricsLib()->ReloadDatas(); });

    std::shared_ptr<IRemoteConfigSystem> remote = CoreServices::RemoteConfigSystem();
    // The cached values are updated only when the fetch calls back, after this method may have
    // returned.
    remote->InitializeRemoteConfigAsync([] { CoreServices::RemoteConfigSystem()->UpdateCached(); }).Forget();
}

void BRIMDataManager::Reset() {
    isInit = false;
    languageChange_.Disconnect();
}

void BRIMDataManager::EnsureResetHook() {
    static const bool registered = [] {
        engine::FrameHooks::AddResetHook([] { BRIMDataManager::Reset(); });
        return true;
    }();
    (void)registered;
}
