#include "data/profile/ProfileSetup.h"

#include <memory>

#include "core/settings/BaseSetting.h"
#include "data/map/MapDataService.h"
#include "data/profile/LocalSaveDataService.h"
#include "data/profile/services/DesktopNetworkReachability.h"
#include "data/profile/services/ProfileServices.h"
#include "data/remote/RemoteConfigService.h"
#include "data/sync/TableSyncManagers.h"

void ProfileSetup::Register(const std::string& serverUrl) {
    LocalSaveDataService::Register();
    ProfileServices::SetNetwork(std::make_shared<DesktopNetworkReachability>());
    MapDataService::Register();
    RemoteConfigService::Register();
    TableSyncManagers::ChooseAPI(BaseSetting::Instance().UseServerAPI(), serverUrl);
}
