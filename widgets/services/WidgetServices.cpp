/*
 * Keeps one file-local slot for each widget service and routes the static getters and setters to
 * it, so the state is shared by the whole program and no WidgetServices object is needed. A setter
 * has to run before the matching getter is used.
 */
#include "widgets/services/WidgetServices.h"

#include <utility>

#include "core/services/ServiceSlot.h"

namespace {

// Each slot's name begins with the text that EmptySlots hands to the registry, and its second half
// tells the slots apart.
ServiceSlot<IWidgetInventory> inventorySlot("WidgetServices.Inventory");
ServiceSlot<IWidgetEquipment> equipmentSlot("WidgetServices.Equipment");
ServiceSlot<IWidgetIcons> iconsSlot("WidgetServices.Icons");
ServiceSlot<IItemInfoPopups> infoPopupsSlot("WidgetServices.InfoPopups");

}  // namespace

std::shared_ptr<IWidgetInventory> WidgetServices::Inventory() {
    return inventorySlot.Get();
}
void WidgetServices::SetInventory(std::shared_ptr<IWidgetInventory> service) {
    inventorySlot.Fill(std::move(service));
}

std::shared_ptr<IWidgetEquipment> WidgetServices::Equipment() {
    return equipmentSlot.Get();
}
void WidgetServices::SetEquipment(std::shared_ptr<IWidgetEquipment> service) {
    equipmentSlot.Fill(std::move(service));
}

std::shared_ptr<IWidgetIcons> WidgetServices::Icons() {
    return iconsSlot.Get();
}
void WidgetServices::SetIcons(std::shared_ptr<IWidgetIcons> service) {
    iconsSlot.Fill(std::move(service));
}

std::shared_ptr<IItemInfoPopups> WidgetServices::InfoPopups() {
    return infoPopupsSlot.Get();
}
void WidgetServices::SetInfoPopups(std::shared_ptr<IItemInfoPopups> service) {
    infoPopupsSlot.Fill(std::move(service));
}

void WidgetServices::EmptySlots() {
    ServiceSlotBase::EmptyRegistry("WidgetServices");
}
