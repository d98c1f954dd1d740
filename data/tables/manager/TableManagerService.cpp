#include "data/tables/manager/TableManagerService.h"

#include <memory>

#include "core/services/CoreServices.h"
#include "data/tables/manager/TableManager.h"

bool TableManagerService::Init() {
    return TableManager::Init();
}

void TableManagerService::Register() {
    CoreServices::SetTableManager(std::make_shared<TableManagerService>());
}
