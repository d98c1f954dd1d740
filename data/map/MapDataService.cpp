#include "data/map/MapDataService.h"

#include <exception>
#include <memory>

#include "core/services/CoreServices.h"
#include "data/map/MapDataSystem.h"
#include "engine/tasks/TaskCancelled.h"

engine::Task<void> MapDataService::InitMapData() {
    try {
        co_await MapDataSystem::Instance().InitMapData();
    } catch (const engine::TaskCancelled&) {
        throw;
    } catch (const std::exception&) {
        // Already logged by the loader; the islands read before the broken one keep their layouts
        // and the rest have none, as if their documents were missing.
    }
}

void MapDataService::Register() {
    CoreServices::SetMapDataSystem(std::make_shared<MapDataService>());
}
