/*
 * Keeps two services in file-local slots that other code reaches through the static accessors. The
 * getters return a shared_ptr, so a service lives at least as long as a caller holds it.
 */
#include "screens/hud/services/HudServices.h"

#include <utility>

#include "core/services/ServiceSlot.h"

namespace {

ServiceSlot<IHudIsland> islandSlot("HudServices.Island");
ServiceSlot<IHudPopups> popupsSlot("HudServices.Popups");

}  // namespace

std::shared_ptr<IHudIsland> HudServices::Island() {
    return islandSlot.Get();
}
void HudServices::SetIsland(std::shared_ptr<IHudIsland> island) {
    islandSlot.Fill(std::move(island));
}
std::shared_ptr<IHudPopups> HudServices::Popups() {
    return popupsSlot.Get();
}
void HudServices::SetPopups(std::shared_ptr<IHudPopups> popups) {
    popupsSlot.Fill(std::move(popups));
}
