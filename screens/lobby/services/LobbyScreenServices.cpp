/*
 * Keeps one slot per service and passes the lobby's getters and setters straight to it. A getter
 * returns a shared_ptr, so a caller that holds the result keeps the service alive even if its slot
 * is emptied meanwhile.
 */
#include "screens/lobby/services/LobbyScreenServices.h"

#include <utility>

#include "core/services/ServiceSlot.h"

namespace {

// The names begin with the same "LobbyScreenServices" that EmptySlots passes to EmptyRegistry; a
// new slot should follow the pattern.
ServiceSlot<IIslandBaseOps> islandBaseSlot("LobbyScreenServices.IslandBase");
ServiceSlot<IMapManager> mapManagerSlot("LobbyScreenServices.MapManager");
ServiceSlot<IDailyMusicCoinRules> dailyMusicCoinSlot("LobbyScreenServices.DailyMusicCoin");

}  // namespace

std::shared_ptr<IIslandBaseOps> LobbyScreenServices::IslandBase() {
    return islandBaseSlot.Get();
}
void LobbyScreenServices::SetIslandBase(std::shared_ptr<IIslandBaseOps> service) {
    islandBaseSlot.Fill(std::move(service));
}

std::shared_ptr<IMapManager> LobbyScreenServices::MapManager() {
    return mapManagerSlot.Get();
}
void LobbyScreenServices::SetMapManager(std::shared_ptr<IMapManager> service) {
    mapManagerSlot.Fill(std::move(service));
}

std::shared_ptr<IDailyMusicCoinRules> LobbyScreenServices::DailyMusicCoin() {
    return dailyMusicCoinSlot.Get();
}
void LobbyScreenServices::SetDailyMusicCoin(std::shared_ptr<IDailyMusicCoinRules> service) {
    dailyMusicCoinSlot.Fill(std::move(service));
}

void LobbyScreenServices::EmptySlots() {
    ServiceSlotBase::EmptyRegistry("LobbyScreenServices");
}
