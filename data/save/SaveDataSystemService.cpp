/*
 * Passes each start-up call on to the SaveDataSystem singleton and holds no state of its own, so
 * every instance reaches the same live save.
 */
#include "data/save/SaveDataSystemService.h"

#include <memory>

#include "core/services/CoreServices.h"
#include "data/save/SaveDataSystem.h"

engine::Task<void> SaveDataSystemService::Load(std::string userID) {
    co_await SaveDataSystem::Instance().Load(std::move(userID));
}

void SaveDataSystemService::SeedIslandsFromLayouts() {
    SaveDataSystem::Instance().SeedIslandsFromLayouts();
}

void SaveDataSystemService::Register() {
    CoreServices::SetSaveDataSystem(std::make_shared<SaveDataSystemService>());
}
