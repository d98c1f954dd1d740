#include "tools/devserver/DevServerSetup.h"

#include <memory>

#include "core/services/CoreServices.h"
#include "core/services/defaults/DefaultStoryPoints.h"
#include "data/save/services/LocalMissionPointSystem.h"
#include "data/save/services/LocalSaveItemManager.h"
#include "data/save/services/SaveDataServices.h"
#include "data/save/services/TableCharacterStaminaRule.h"
#include "island/base/IslandBaseSetup.h"
#include "island/base/services/DefaultIslandBaseHooks.h"
#include "island/base/services/IslandBaseServices.h"
#include "missions/MissionsSetup.h"
#include "player/PlayerSetup.h"
#include "player/services/DefaultIslandRules.h"
#include "player/services/DefaultMissionRules.h"
#include "player/services/PlayerServices.h"
#include "story/StorySetup.h"

namespace {

template <typename StandIn, typename Service>
bool Holds(Service& service) {
    return dynamic_cast<StandIn*>(&service) != nullptr;
}

}  // namespace

std::vector<std::string> DevServerSetup::Register() {
    PlayerSetup::RegisterRules();
    IslandBaseSetup::RegisterRules();
    MissionsSetup::RegisterRules();
    StorySetup::RegisterRules();
    return StandIns();
}

std::vector<std::string> DevServerSetup::StandIns() {
    std::vector<std::string> names;
    const auto check = [&names](bool standIn, const char* name) {
        if (standIn)
            names.emplace_back(name);
    };
    check(Holds<LocalSaveItemManager>(SaveDataServices::ItemManager()), "SaveDataServices.ItemManager");
    check(Holds<TableCharacterStaminaRule>(SaveDataServices::StaminaRule()), "SaveDataServices.StaminaRule");
    check(Holds<LocalMissionPointSystem>(SaveDataServices::MissionPointSystem()),
          "SaveDataServices.MissionPointSystem");
    check(Holds<DefaultIslandRules>(*PlayerServices::Island()), "PlayerServices.Island");
    check(Holds<DefaultMissionRules>(*PlayerServices::Missions()), "PlayerServices.Missions");
    check(Holds<DefaultIslandBaseHooks>(*IslandBaseServices::Hooks()), "IslandBaseServices.Hooks");
    check(Holds<DefaultStoryPoints>(*CoreServices::StoryPoints()), "CoreServices.StoryPoints");
    return names;
}
