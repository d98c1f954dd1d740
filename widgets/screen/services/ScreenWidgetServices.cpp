/*
 * Holds one file-local slot for each service type the screen widgets need. Every setter moves its
 * shared pointer into the matching slot, and every getter reads that slot on each call. Nothing is
 * created here, so a slot must be filled before its getter is used, and EmptySlots clears the
 * group at the end.
 */
#include "widgets/screen/services/ScreenWidgetServices.h"

#include <utility>

#include "core/services/ServiceSlot.h"

namespace {

// Each name is the class and the getter, so a stop on an unfilled slot points to the call that
// failed. A new slot should keep the part before the dot, which EmptySlots passes on.
ServiceSlot<ISongRecords> songRecordsSlot("ScreenWidgetServices.SongRecords");
ServiceSlot<IMusicCoinScore> musicCoinScoreSlot("ScreenWidgetServices.MusicCoinScore");
ServiceSlot<IApiFailures> failuresSlot("ScreenWidgetServices.Failures");
ServiceSlot<IIslandShop> islandShopSlot("ScreenWidgetServices.IslandShop");
ServiceSlot<IItemShortage> itemShortageSlot("ScreenWidgetServices.ItemShortage");
ServiceSlot<ISceneExits> sceneExitsSlot("ScreenWidgetServices.SceneExits");
ServiceSlot<ILobbyScreens> lobbyScreensSlot("ScreenWidgetServices.LobbyScreens");

}  // namespace

std::shared_ptr<ISongRecords> ScreenWidgetServices::SongRecords() {
    return songRecordsSlot.Get();
}
void ScreenWidgetServices::SetSongRecords(std::shared_ptr<ISongRecords> service) {
    songRecordsSlot.Fill(std::move(service));
}

std::shared_ptr<IMusicCoinScore> ScreenWidgetServices::MusicCoinScore() {
    return musicCoinScoreSlot.Get();
}
void ScreenWidgetServices::SetMusicCoinScore(std::shared_ptr<IMusicCoinScore> service) {
    musicCoinScoreSlot.Fill(std::move(service));
}

std::shared_ptr<IApiFailures> ScreenWidgetServices::Failures() {
    return failuresSlot.Get();
}
void ScreenWidgetServices::SetFailures(std::shared_ptr<IApiFailures> service) {
    failuresSlot.Fill(std::move(service));
}

std::shared_ptr<IIslandShop> ScreenWidgetServices::IslandShop() {
    return islandShopSlot.Get();
}
void ScreenWidgetServices::SetIslandShop(std::shared_ptr<IIslandShop> service) {
    islandShopSlot.Fill(std::move(service));
}

std::shared_ptr<IItemShortage> ScreenWidgetServices::ItemShortage() {
    return itemShortageSlot.Get();
}
void ScreenWidgetServices::SetItemShortage(std::shared_ptr<IItemShortage> service) {
    itemShortageSlot.Fill(std::move(service));
}

std::shared_ptr<ISceneExits> ScreenWidgetServices::SceneExits() {
    return sceneExitsSlot.Get();
}
void ScreenWidgetServices::SetSceneExits(std::shared_ptr<ISceneExits> service) {
    sceneExitsSlot.Fill(std::move(service));
}

std::shared_ptr<ILobbyScreens> ScreenWidgetServices::LobbyScreens() {
    return lobbyScreensSlot.Get();
}
void ScreenWidgetServices::SetLobbyScreens(std::shared_ptr<ILobbyScreens> service) {
    lobbyScreensSlot.Fill(std::move(service));
}

// Empties by the shared name, not slot by slot. A caller that still holds a pointer from a getter
// keeps that service alive until it lets go.
void ScreenWidgetServices::EmptySlots() {
    ServiceSlotBase::EmptyRegistry("ScreenWidgetServices");
}
