/*
 * Keeps one slot per subsystem and exposes each through a getter and a setter. Set-up code has to
 * fill a slot before any rule reads it. The slots have internal linkage, so other code can reach
 * them only through these functions.
 */
#include "player/services/PlayerServices.h"

#include <utility>

#include "core/services/ServiceSlot.h"

namespace {

ServiceSlot<IIslandRules> islandSlot("PlayerServices.Island");
ServiceSlot<IMissionRules> missionsSlot("PlayerServices.Missions");
ServiceSlot<IWorkFamilyOperations> workFamiliesSlot("PlayerServices.WorkFamilies");
ServiceSlot<IPlayerPopups> popupsSlot("PlayerServices.Popups");

}  // namespace

// The returned shared_ptr keeps the service alive for its holder, even if the slot is refilled or
// emptied in the meantime.
std::shared_ptr<IIslandRules> PlayerServices::Island() {
    return islandSlot.Get();
}
void PlayerServices::SetIsland(std::shared_ptr<IIslandRules> service) {
    islandSlot.Fill(std::move(service));
}

std::shared_ptr<IMissionRules> PlayerServices::Missions() {
    return missionsSlot.Get();
}
void PlayerServices::SetMissions(std::shared_ptr<IMissionRules> service) {
    missionsSlot.Fill(std::move(service));
}

std::shared_ptr<IWorkFamilyOperations> PlayerServices::WorkFamilies() {
    return workFamiliesSlot.Get();
}
void PlayerServices::SetWorkFamilies(std::shared_ptr<IWorkFamilyOperations> service) {
    workFamiliesSlot.Fill(std::move(service));
}

std::shared_ptr<IPlayerPopups> PlayerServices::Popups() {
    return popupsSlot.Get();
}
void PlayerServices::SetPopups(std::shared_ptr<IPlayerPopups> service) {
    popupsSlot.Fill(std::move(service));
}

void PlayerServices::EmptySlots() {
    // Selects what to empty by registry name, without touching the slot variables one by one.
    ServiceSlotBase::EmptyRegistry("PlayerServices");
}
