/*
 * Keeps the hooks in one file-local slot that the static methods share, so SetHooks has to run
 * before the first call of Hooks; HasHooks lets a caller ask first.
 */
#include "island/base/services/IslandBaseServices.h"

#include <utility>

#include "core/services/ServiceSlot.h"

namespace {

ServiceSlot<IIslandBaseHooks> hooksSlot("IslandBaseServices.Hooks");

}  // namespace

std::shared_ptr<IIslandBaseHooks> IslandBaseServices::Hooks() {
    return hooksSlot.Get();
}

void IslandBaseServices::SetHooks(std::shared_ptr<IIslandBaseHooks> hooks) {
    hooksSlot.Fill(std::move(hooks));
}

bool IslandBaseServices::HasHooks() {
    return hooksSlot.Filled();
}

void IslandBaseServices::EmptySlots() {
    ServiceSlotBase::EmptyRegistry("IslandBaseServices");
}
