/*
 * Holds one slot per core service for the life of the program and puts a getter and a setter in
 * front of each. Constructing a slot enters it in the table kept by ServiceSlotBase, which is how
 * EmptySlots and an engine reset reach the slots without listing them. A setter moves its pointer
 * into the slot; a getter copies it out, or ends the program through FailUnfilled when the slot is
 * empty. The setters therefore have to run before the first read, and again after the slots were
 * emptied.
 */
#include "core/services/CoreServices.h"

#include <utility>

#include "core/services/ServiceSlot.h"

namespace {

// The text before the dot is the registry EmptySlots asks for: a slot named differently would be
// skipped there and emptied only by EmptyAll. Slots are constructed from top to bottom and emptied
// in the same order, GameApiChooser first and UiCamera last.
ServiceSlot<IGameApiChooser> gameApiChooser("CoreServices.GameApiChooser");
ServiceSlot<ILoginManager> loginManager("CoreServices.LoginManager");
ServiceSlot<IDpiSystem> dpiSystem("CoreServices.DpiSystem");
ServiceSlot<ITableManager> tableManager("CoreServices.TableManager");
ServiceSlot<ILocalSaveDataSystem> localSaveDataSystem("CoreServices.LocalSaveDataSystem");
ServiceSlot<ISaveDataSystem> saveDataSystem("CoreServices.SaveDataSystem");
ServiceSlot<ISongLibrary> songLibrary("CoreServices.SongLibrary");
ServiceSlot<ISongLyricsLib> songLyricsLib("CoreServices.SongLyricsLib");
ServiceSlot<IMapDataSystem> mapDataSystem("CoreServices.MapDataSystem");
ServiceSlot<IRemoteConfigSystem> remoteConfigSystem("CoreServices.RemoteConfigSystem");
ServiceSlot<IAdsManager> adsManager("CoreServices.AdsManager");
ServiceSlot<IAnalyticsManager> analyticsManager("CoreServices.AnalyticsManager");
ServiceSlot<IStoryPoints> storyPoints("CoreServices.StoryPoints");
ServiceSlot<ISocialManager> socialManager("CoreServices.SocialManager");
ServiceSlot<ILoadingPopup> loadingPopup("CoreServices.LoadingPopup");
ServiceSlot<IUiCamera> uiCamera("CoreServices.UiCamera");

}  // namespace

std::shared_ptr<IGameApiChooser> CoreServices::GameApiChooser() {
    // Get gives a reference to the slot's own pointer, and the by-value return type turns it into
    // a copy. Passing the reference on would let a refill change the pointer under the caller.
    return gameApiChooser.Get();
}

void CoreServices::SetGameApiChooser(std::shared_ptr<IGameApiChooser> service) {
    // Moving hands the caller's share to the slot without another reference count. The service
    // held before is destroyed here if nobody else owns it.
    gameApiChooser.Fill(std::move(service));
}

std::shared_ptr<ILoginManager> CoreServices::LoginManager() {
    return loginManager.Get();
}

void CoreServices::SetLoginManager(std::shared_ptr<ILoginManager> service) {
    loginManager.Fill(std::move(service));
}

std::shared_ptr<IDpiSystem> CoreServices::DpiSystem() {
    return dpiSystem.Get();
}

void CoreServices::SetDpiSystem(std::shared_ptr<IDpiSystem> service) {
    dpiSystem.Fill(std::move(service));
}

std::shared_ptr<ITableManager> CoreServices::TableManager() {
    return tableManager.Get();
}

void CoreServices::SetTableManager(std::shared_ptr<ITableManager> service) {
    tableManager.Fill(std::move(service));
}

std::shared_ptr<ILocalSaveDataSystem> CoreServices::LocalSaveDataSystem() {
    return localSaveDataSystem.Get();
}

void CoreServices::SetLocalSaveDataSystem(std::shared_ptr<ILocalSaveDataSystem> service) {
    localSaveDataSystem.Fill(std::move(service));
}

std::shared_ptr<ISaveDataSystem> CoreServices::SaveDataSystem() {
    return saveDataSystem.Get();
}

void CoreServices::SetSaveDataSystem(std::shared_ptr<ISaveDataSystem> service) {
    saveDataSystem.Fill(std::move(service));
}

std::shared_ptr<ISongLibrary> CoreServices::SongLibrary() {
    return songLibrary.Get();
}

void CoreServices::SetSongLibrary(std::shared_ptr<ISongLibrary> service) {
    songLibrary.Fill(std::move(service));
}

std::shared_ptr<ISongLyricsLib> CoreServices::SongLyricsLib() {
    return songLyricsLib.Get();
}

void CoreServices::SetSongLyricsLib(std::shared_ptr<ISongLyricsLib> service) {
    songLyricsLib.Fill(std::move(service));
}

std::shared_ptr<IMapDataSystem> CoreServices::MapDataSystem() {
    return mapDataSystem.Get();
}

void CoreServices::SetMapDataSystem(std::shared_ptr<IMapDataSystem> service) {
    mapDataSystem.Fill(std::move(service));
}

std::shared_ptr<IRemoteConfigSystem> CoreServices::RemoteConfigSystem() {
    return remoteConfigSystem.Get();
}

void CoreServices::SetRemoteConfigSystem(std::shared_ptr<IRemoteConfigSystem> service) {
    remoteConfigSystem.Fill(std::move(service));
}

std::shared_ptr<IAdsManager> CoreServices::AdsManager() {
    return adsManager.Get();
}

void CoreServices::SetAdsManager(std::shared_ptr<IAdsManager> service) {
    adsManager.Fill(std::move(service));
}

std::shared_ptr<IAnalyticsManager> CoreServices::AnalyticsManager() {
    return analyticsManager.Get();
}

void CoreServices::SetAnalyticsManager(std::shared_ptr<IAnalyticsManager> service) {
    analyticsManager.Fill(std::move(service));
}

std::shared_ptr<IStoryPoints> CoreServices::StoryPoints() {
    return storyPoints.Get();
}

void CoreServices::SetStoryPoints(std::shared_ptr<IStoryPoints> service) {
    storyPoints.Fill(std::move(service));
}

std::shared_ptr<ISocialManager> CoreServices::SocialManager() {
    return socialManager.Get();
}

void CoreServices::SetSocialManager(std::shared_ptr<ISocialManager> service) {
    socialManager.Fill(std::move(service));
}

std::shared_ptr<ILoadingPopup> CoreServices::LoadingPopup() {
    return loadingPopup.Get();
}

void CoreServices::SetLoadingPopup(std::shared_ptr<ILoadingPopup> service) {
    loadingPopup.Fill(std::move(service));
}

std::shared_ptr<IUiCamera> CoreServices::UiCamera() {
    // The pointer returned is never null, since Get does not return from an empty slot. What a
    // caller still has to check is the result of CameraUI(), which is null without a UI root.
    return uiCamera.Get();
}

void CoreServices::SetUiCamera(std::shared_ptr<IUiCamera> service) {
    uiCamera.Fill(std::move(service));
}

void CoreServices::EmptySlots() {
    // A slot is already null while the service it held is being destroyed, so a destructor run
    // from here must not read its own slot or one emptied earlier. When the SaveDataSystem service
    // goes, for example, reading LoginManager would end the program.
    ServiceSlotBase::EmptyRegistry("CoreServices");
}
