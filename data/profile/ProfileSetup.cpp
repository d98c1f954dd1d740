#include "data/profile/ProfileSetup.h"

#include "core/settings/BaseSetting.h"
#include "data/map/MapDataService.h"
#include "data/profile/LocalSaveDataService.h"
#include "data/remote/RemoteConfigService.h"
#include "data/sync/TableSyncManagers.h"

void ProfileSetup::Register(const std::string& serverUrl) {
    LocalSaveDataService::Register();
    MapDataService::Register();
    RemoteConfigService::Register();
    TableSyncManagers::ChooseAPI(BaseSetting::Instance().UseServerAPI(), serverUrl);
}
