/*
 * Holds the services that the screens and the application flow reach through interfaces, so the UI
 * code need not include the classes behind them. Start-up code fills a slot through its setter and
 * later callers fetch the service through the matching getter. Both sides work on the same
 * file-local slot, and EmptySlots clears the group through the slot registry.
 */
#include "ui/services/UiServices.h"

#include <utility>

#include "core/services/ServiceSlot.h"

namespace {

// The slots are built during static initialisation, so a setter called from another file's static
// initialiser might run before its slot exists. The name given to each slot starts with
// "UiServices.", the word EmptySlots passes on.
ServiceSlot<IMessageCatalogue> messagesSlot("UiServices.Messages");
ServiceSlot<IAccountLoginPopup> accountLoginPopupSlot("UiServices.AccountLoginPopup");
ServiceSlot<IPlayerInfoManager> playerInfoManagerSlot("UiServices.PlayerInfoManager");
ServiceSlot<IItemCounts> itemCountsSlot("UiServices.ItemCounts");
ServiceSlot<ILobbyServices> lobbyServicesSlot("UiServices.LobbyServices");
ServiceSlot<IIslandExit> islandExitSlot("UiServices.IslandExit");
ServiceSlot<IFlowProfile> profileSlot("UiServices.Profile");
ServiceSlot<IFlowTables> tablesSlot("UiServices.Tables");

}  // namespace

std::shared_ptr<IMessageCatalogue> UiServices::Messages() {
    // Returned by value, so the caller shares ownership and the service cannot be destroyed while
    // that pointer is held.
    return messagesSlot.Get();
}
void UiServices::SetMessages(std::shared_ptr<IMessageCatalogue> service) {
    // Moved on to the slot, which leaves the parameter empty and avoids an extra reference count
    // change.
    messagesSlot.Fill(std::move(service));
}

std::shared_ptr<IAccountLoginPopup> UiServices::AccountLoginPopup() {
    return accountLoginPopupSlot.Get();
}
void UiServices::SetAccountLoginPopup(std::shared_ptr<IAccountLoginPopup> service) {
    accountLoginPopupSlot.Fill(std::move(service));
}

std::shared_ptr<IPlayerInfoManager> UiServices::PlayerInfoManager() {
    return playerInfoManagerSlot.Get();
}
void UiServices::SetPlayerInfoManager(std::shared_ptr<IPlayerInfoManager> service) {
    playerInfoManagerSlot.Fill(std::move(service));
}

std::shared_ptr<IItemCounts> UiServices::ItemCounts() {
    return itemCountsSlot.Get();
}
void UiServices::SetItemCounts(std::shared_ptr<IItemCounts> service) {
    itemCountsSlot.Fill(std::move(service));
}

std::shared_ptr<ILobbyServices> UiServices::LobbyServices() {
    return lobbyServicesSlot.Get();
}
void UiServices::SetLobbyServices(std::shared_ptr<ILobbyServices> service) {
    lobbyServicesSlot.Fill(std::move(service));
}

std::shared_ptr<IIslandExit> UiServices::IslandExit() {
    return islandExitSlot.Get();
}
void UiServices::SetIslandExit(std::shared_ptr<IIslandExit> service) {
    islandExitSlot.Fill(std::move(service));
}

std::shared_ptr<IFlowProfile> UiServices::Profile() {
    return profileSlot.Get();
}
void UiServices::SetProfile(std::shared_ptr<IFlowProfile> service) {
    profileSlot.Fill(std::move(service));
}

std::shared_ptr<IFlowTables> UiServices::Tables() {
    return tablesSlot.Get();
}
void UiServices::SetTables(std::shared_ptr<IFlowTables> service) {
    tablesSlot.Fill(std::move(service));
}

void UiServices::EmptySlots() {
    // No slot is named here: the call goes through the common base class with the word that begins
    // the slot names above, so a new slot should keep to that naming.
    ServiceSlotBase::EmptyRegistry("UiServices");
}
