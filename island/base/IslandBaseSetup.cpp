#include "island/base/IslandBaseSetup.h"

#include <memory>

#include "island/base/api/IslandGameAPI.h"
#include "island/base/services/IslandPopupRules.h"
#include "island/base/services/IslandRules.h"
#include "island/base/services/IslandWorkFamilyOperations.h"
#include "player/services/PlayerServices.h"
#include "widgets/popups/PopupServices.h"

void IslandBaseSetup::RegisterRules() {
    PlayerServices::SetIsland(std::make_shared<IslandRules>());
}

void IslandBaseSetup::Register() {
    IslandGameAPI::RegisterFactories();
    RegisterRules();
    PlayerServices::SetWorkFamilies(
        std::make_shared<IslandWorkFamilyOperations>(PlayerServices::WorkFamilies()));
    PopupServices::SetRules(std::make_shared<IslandPopupRules>());
}
