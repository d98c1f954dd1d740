#include "data/map/MapDataService.h"

#include <memory>

#include "core/services/CoreServices.h"
#include "data/map/MapDataSystem.h"

engine::Task<void> MapDataService::InitMapData() {
    co_await MapDataSystem::Instance().InitMapData();
}

void MapDataService::Register() {
    CoreServices::SetMapDataSystem(std::make_shared<MapDataService>());
}
