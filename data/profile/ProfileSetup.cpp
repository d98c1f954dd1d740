/*
 * Fills the service slots the start-up reads, then picks the table-sync API. Slots hold shared
 * pointers to fresh service objects, so a repeated call would replace them with new ones.
 */
#include "data/profile/ProfileSetup.h"

#include <memory>

#include "core/settings/BaseSetting.h"
#include "data/map/MapDataService.h"
#include "data/profile/FlowProfileService.h"
#include "data/profile/FlowTablesService.h"
#include "data/profile/LocalSaveDataService.h"
#include "data/profile/services/DesktopNetworkReachability.h"
#include "data/profile/services/ProfileServices.h"
#include "data/profile/services/TutorialPopupService.h"
#include "data/remote/RemoteConfigService.h"
#include "data/sync/TableSyncManagers.h"
#include "ui/services/UiServices.h"

void ProfileSetup::Register(const std::string& serverUrl) {
    LocalSaveDataService::Register();
    ProfileServices::SetNetwork(std::make_shared<DesktopNetworkReachability>());
    ProfileServices::SetTutorialPopup(std::make_shared<TutorialPopupService>());
    UiServices::SetProfile(std::make_shared<FlowProfileService>());
    UiServices::SetTables(std::make_shared<FlowTablesService>());
    MapDataService::Register();
    RemoteConfigService::Register();
    // The server switch is read from BaseSetting here, at registration time; serverUrl is passed
    // along whichever way it is set.
    TableSyncManagers::ChooseAPI(BaseSetting::Instance().UseServerAPI(), serverUrl);
}
