#pragma once

#include <memory>

#include "core/gameapi/IStoryPoints.h"
#include "core/services/IAdsManager.h"
#include "core/services/IAnalyticsManager.h"
#include "core/services/IDpiSystem.h"
#include "core/services/IGameApiChooser.h"
#include "core/services/ILoadingPopup.h"
#include "core/services/ILocalSaveDataSystem.h"
#include "core/services/ILoginManager.h"
#include "core/services/IMapDataSystem.h"
#include "core/services/IRemoteConfigSystem.h"
#include "core/services/ISaveDataSystem.h"
#include "core/services/ISocialManager.h"
#include "core/services/ISongLibrary.h"
#include "core/services/ISongLyricsLib.h"
#include "core/services/ITableManager.h"
#include "core/services/IUiCamera.h"

// Where the start-up and the scene switch find the services of the subsystems built on top of
// core. The executable's composition fills every slot from the subsystems' set-up functions; reading
// a slot nobody filled stops the program with the slot's name. Setting null empties a slot; so does
// an engine reset. Getters hand out shared ownership, so a service replaced while one of its
// operations runs lives on until it ends.
class CoreServices {
public:
    static std::shared_ptr<IGameApiChooser> GameApiChooser();
    static void SetGameApiChooser(std::shared_ptr<IGameApiChooser> service);
    // The slots of the chosen game-API set (they belong to the chooser: keep the chooser while
    // awaiting one of their operations).
    static IAccountManager& AccountManager() { return GameApiChooser()->AccountManager(); }
    static IBaseManager& BaseManager() { return GameApiChooser()->BaseManager(); }

    static std::shared_ptr<ILoginManager> LoginManager();
    static void SetLoginManager(std::shared_ptr<ILoginManager> service);

    static std::shared_ptr<IDpiSystem> DpiSystem();
    static void SetDpiSystem(std::shared_ptr<IDpiSystem> service);

    static std::shared_ptr<ITableManager> TableManager();
    static void SetTableManager(std::shared_ptr<ITableManager> service);

    static std::shared_ptr<ILocalSaveDataSystem> LocalSaveDataSystem();
    static void SetLocalSaveDataSystem(std::shared_ptr<ILocalSaveDataSystem> service);

    static std::shared_ptr<ISaveDataSystem> SaveDataSystem();
    static void SetSaveDataSystem(std::shared_ptr<ISaveDataSystem> service);

    static std::shared_ptr<ISongLibrary> SongLibrary();
    static void SetSongLibrary(std::shared_ptr<ISongLibrary> service);

    static std::shared_ptr<ISongLyricsLib> SongLyricsLib();
    static void SetSongLyricsLib(std::shared_ptr<ISongLyricsLib> service);

    static std::shared_ptr<IMapDataSystem> MapDataSystem();
    static void SetMapDataSystem(std::shared_ptr<IMapDataSystem> service);

    static std::shared_ptr<IRemoteConfigSystem> RemoteConfigSystem();
    static void SetRemoteConfigSystem(std::shared_ptr<IRemoteConfigSystem> service);

    static std::shared_ptr<IAdsManager> AdsManager();
    static void SetAdsManager(std::shared_ptr<IAdsManager> service);

    static std::shared_ptr<IAnalyticsManager> AnalyticsManager();
    static void SetAnalyticsManager(std::shared_ptr<IAnalyticsManager> service);

    static std::shared_ptr<ISocialManager> SocialManager();
    static void SetSocialManager(std::shared_ptr<ISocialManager> service);

    static std::shared_ptr<ILoadingPopup> LoadingPopup();
    static void SetLoadingPopup(std::shared_ptr<ILoadingPopup> service);

    // The story as the island reaches it (drama points, random dramas, due dialogues).
    static std::shared_ptr<IStoryPoints> StoryPoints();
    static void SetStoryPoints(std::shared_ptr<IStoryPoints> service);

    static std::shared_ptr<IUiCamera> UiCamera();
    static void SetUiCamera(std::shared_ptr<IUiCamera> service);

    // Empties every slot.
    static void EmptySlots();
};
