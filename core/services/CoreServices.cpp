#include "core/services/CoreServices.h"

#include <utility>

#include "core/services/ServiceSlots.h"
#include "core/services/defaults/DefaultAdsManager.h"
#include "core/services/defaults/DefaultAnalyticsManager.h"
#include "core/services/defaults/DefaultDpiSystem.h"
#include "core/services/defaults/DefaultGameApiChooser.h"
#include "core/services/defaults/DefaultLoadingPopup.h"
#include "core/services/defaults/DefaultLocalSaveDataSystem.h"
#include "core/services/defaults/DefaultLoginManager.h"
#include "core/services/defaults/DefaultMapDataSystem.h"
#include "core/services/defaults/DefaultRemoteConfigSystem.h"
#include "core/services/defaults/DefaultSaveDataSystem.h"
#include "core/services/defaults/DefaultSocialManager.h"
#include "core/services/defaults/DefaultSongLibrary.h"
#include "core/services/defaults/DefaultSongLyricsLib.h"
#include "core/services/defaults/DefaultStoryPoints.h"
#include "core/services/defaults/DefaultTableManager.h"
#include "core/services/defaults/DefaultUiCamera.h"

namespace {

struct Slots {
    std::shared_ptr<IGameApiChooser> gameApiChooser;
    std::shared_ptr<ILoginManager> loginManager;
    std::shared_ptr<IDpiSystem> dpiSystem;
    std::shared_ptr<ITableManager> tableManager;
    std::shared_ptr<ILocalSaveDataSystem> localSaveDataSystem;
    std::shared_ptr<ISaveDataSystem> saveDataSystem;
    std::shared_ptr<ISongLibrary> songLibrary;
    std::shared_ptr<ISongLyricsLib> songLyricsLib;
    std::shared_ptr<IMapDataSystem> mapDataSystem;
    std::shared_ptr<IRemoteConfigSystem> remoteConfigSystem;
    std::shared_ptr<IAdsManager> adsManager;
    std::shared_ptr<IAnalyticsManager> analyticsManager;
    std::shared_ptr<ISocialManager> socialManager;
    std::shared_ptr<ILoadingPopup> loadingPopup;
    std::shared_ptr<IUiCamera> uiCamera;
    std::shared_ptr<IStoryPoints> storyPoints;
};

Slots& Registry() {
    return ResettableSlots<Slots>();
}

}  // namespace

std::shared_ptr<IGameApiChooser> CoreServices::GameApiChooser() {
    return SlotOrDefault<DefaultGameApiChooser>(Registry().gameApiChooser);
}

void CoreServices::SetGameApiChooser(std::shared_ptr<IGameApiChooser> service) {
    Registry().gameApiChooser = std::move(service);
}

std::shared_ptr<ILoginManager> CoreServices::LoginManager() {
    return SlotOrDefault<DefaultLoginManager>(Registry().loginManager);
}

void CoreServices::SetLoginManager(std::shared_ptr<ILoginManager> service) {
    Registry().loginManager = std::move(service);
}

std::shared_ptr<IDpiSystem> CoreServices::DpiSystem() {
    return SlotOrDefault<DefaultDpiSystem>(Registry().dpiSystem);
}

void CoreServices::SetDpiSystem(std::shared_ptr<IDpiSystem> service) {
    Registry().dpiSystem = std::move(service);
}

std::shared_ptr<ITableManager> CoreServices::TableManager() {
    return SlotOrDefault<DefaultTableManager>(Registry().tableManager);
}

void CoreServices::SetTableManager(std::shared_ptr<ITableManager> service) {
    Registry().tableManager = std::move(service);
}

std::shared_ptr<ILocalSaveDataSystem> CoreServices::LocalSaveDataSystem() {
    return SlotOrDefault<DefaultLocalSaveDataSystem>(Registry().localSaveDataSystem);
}

void CoreServices::SetLocalSaveDataSystem(std::shared_ptr<ILocalSaveDataSystem> service) {
    Registry().localSaveDataSystem = std::move(service);
}

std::shared_ptr<ISaveDataSystem> CoreServices::SaveDataSystem() {
    return SlotOrDefault<DefaultSaveDataSystem>(Registry().saveDataSystem);
}

void CoreServices::SetSaveDataSystem(std::shared_ptr<ISaveDataSystem> service) {
    Registry().saveDataSystem = std::move(service);
}

std::shared_ptr<ISongLibrary> CoreServices::SongLibrary() {
    return SlotOrDefault<DefaultSongLibrary>(Registry().songLibrary);
}

void CoreServices::SetSongLibrary(std::shared_ptr<ISongLibrary> service) {
    Registry().songLibrary = std::move(service);
}

std::shared_ptr<ISongLyricsLib> CoreServices::SongLyricsLib() {
    return SlotOrDefault<DefaultSongLyricsLib>(Registry().songLyricsLib);
}

void CoreServices::SetSongLyricsLib(std::shared_ptr<ISongLyricsLib> service) {
    Registry().songLyricsLib = std::move(service);
}

std::shared_ptr<IMapDataSystem> CoreServices::MapDataSystem() {
    return SlotOrDefault<DefaultMapDataSystem>(Registry().mapDataSystem);
}

void CoreServices::SetMapDataSystem(std::shared_ptr<IMapDataSystem> service) {
    Registry().mapDataSystem = std::move(service);
}

std::shared_ptr<IRemoteConfigSystem> CoreServices::RemoteConfigSystem() {
    return SlotOrDefault<DefaultRemoteConfigSystem>(Registry().remoteConfigSystem);
}

void CoreServices::SetRemoteConfigSystem(std::shared_ptr<IRemoteConfigSystem> service) {
    Registry().remoteConfigSystem = std::move(service);
}

std::shared_ptr<IAdsManager> CoreServices::AdsManager() {
    return SlotOrDefault<DefaultAdsManager>(Registry().adsManager);
}

void CoreServices::SetAdsManager(std::shared_ptr<IAdsManager> service) {
    Registry().adsManager = std::move(service);
}

std::shared_ptr<IAnalyticsManager> CoreServices::AnalyticsManager() {
    return SlotOrDefault<DefaultAnalyticsManager>(Registry().analyticsManager);
}

void CoreServices::SetAnalyticsManager(std::shared_ptr<IAnalyticsManager> service) {
    Registry().analyticsManager = std::move(service);
}

std::shared_ptr<IStoryPoints> CoreServices::StoryPoints() {
    return SlotOrDefault<DefaultStoryPoints>(Registry().storyPoints);
}

void CoreServices::SetStoryPoints(std::shared_ptr<IStoryPoints> service) {
    Registry().storyPoints = std::move(service);
}

std::shared_ptr<ISocialManager> CoreServices::SocialManager() {
    return SlotOrDefault<DefaultSocialManager>(Registry().socialManager);
}

void CoreServices::SetSocialManager(std::shared_ptr<ISocialManager> service) {
    Registry().socialManager = std::move(service);
}

std::shared_ptr<ILoadingPopup> CoreServices::LoadingPopup() {
    return SlotOrDefault<DefaultLoadingPopup>(Registry().loadingPopup);
}

void CoreServices::SetLoadingPopup(std::shared_ptr<ILoadingPopup> service) {
    Registry().loadingPopup = std::move(service);
}

std::shared_ptr<IUiCamera> CoreServices::UiCamera() {
    return SlotOrDefault<DefaultUiCamera>(Registry().uiCamera);
}

void CoreServices::SetUiCamera(std::shared_ptr<IUiCamera> service) {
    Registry().uiCamera = std::move(service);
}

void CoreServices::ResetToDefaults() {
    Registry() = Slots{};
}
