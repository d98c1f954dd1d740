#include "player/services/PlayerServices.h"

#include "core/services/ServiceSlots.h"
#include "player/services/DefaultIslandRules.h"
#include "player/services/DefaultMissionRules.h"
#include "player/services/DefaultPlayerPopups.h"
#include "player/services/DefaultWorkFamilyOperations.h"

namespace {

struct Slots {
    std::shared_ptr<IIslandRules> island;
    std::shared_ptr<IMissionRules> missions;
    std::shared_ptr<IWorkFamilyOperations> workFamilies;
    std::shared_ptr<IPlayerPopups> popups;
};

Slots& Registry() {
    return ResettableSlots<Slots>();
}

}  // namespace

std::shared_ptr<IIslandRules> PlayerServices::Island() {
    return SlotOrDefault<DefaultIslandRules>(Registry().island);
}
void PlayerServices::SetIsland(std::shared_ptr<IIslandRules> service) {
    Registry().island = std::move(service);
}

std::shared_ptr<IMissionRules> PlayerServices::Missions() {
    return SlotOrDefault<DefaultMissionRules>(Registry().missions);
}
void PlayerServices::SetMissions(std::shared_ptr<IMissionRules> service) {
    Registry().missions = std::move(service);
}

std::shared_ptr<IWorkFamilyOperations> PlayerServices::WorkFamilies() {
    return SlotOrDefault<DefaultWorkFamilyOperations>(Registry().workFamilies);
}
void PlayerServices::SetWorkFamilies(std::shared_ptr<IWorkFamilyOperations> service) {
    Registry().workFamilies = std::move(service);
}

std::shared_ptr<IPlayerPopups> PlayerServices::Popups() {
    return SlotOrDefault<DefaultPlayerPopups>(Registry().popups);
}
void PlayerServices::SetPopups(std::shared_ptr<IPlayerPopups> service) {
    Registry().popups = std::move(service);
}

void PlayerServices::ResetToDefaults() {
    Registry() = Slots{};
}
