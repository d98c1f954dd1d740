/*
 * Keeps the map object service in one file-local slot, which Set fills by moving the pointer in
 * and Get reads.
 */
#include <utility>

#include "core/services/ServiceSlot.h"
#include "screens/building/IBuildingMapObjects.h"

namespace {

ServiceSlot<IBuildingMapObjects> mapObjectsSlot("BuildingMapObjects.Get");

}  // namespace

std::shared_ptr<IBuildingMapObjects> BuildingMapObjects::Get() {
    return mapObjectsSlot.Get();
}

void BuildingMapObjects::Set(std::shared_ptr<IBuildingMapObjects> service) {
    mapObjectsSlot.Fill(std::move(service));
}
