#include "data/tables/manager/DataTableServices.h"

#include "data/tables/manager/TableManagerService.h"
#include "data/tables/texts/GameTextTables.h"

void DataTableServices::Register() {
    TableManagerService::Register();
    GameTextTables::Register();
}
