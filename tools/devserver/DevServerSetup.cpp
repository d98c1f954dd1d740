/*
 * Fills the service slots with the game's rules and then reports which of the needed ones are
 * still empty. Register runs the set-up functions first and StandIns afterwards, so its answer
 * reflects what they filled; StandIns alone only looks and changes nothing.
 */
#include "tools/devserver/DevServerSetup.h"

#include <algorithm>
#include <array>

#include "core/services/ServiceSlot.h"
#include "data/save/SaveSetup.h"
#include "island/base/IslandBaseSetup.h"
#include "missions/MissionsSetup.h"
#include "player/PlayerSetup.h"
#include "story/StorySetup.h"

namespace {

// The slots the server's rules reach.
constexpr std::array<const char*, 7> RuleSlots = {
    "SaveDataServices.ItemManager", "SaveDataServices.StaminaRule", "SaveDataServices.MissionPointSystem",
    "PlayerServices.Island",        "PlayerServices.Missions",      "IslandBaseServices.Hooks",
    "CoreServices.StoryPoints",
};

// A name that matches no slot in the list counts as unfilled, so a missing slot is reported just
// like an empty one.
bool Filled(const char* name) {
    const std::vector<const ServiceSlotBase*> slots = ServiceSlotBase::All();
    return std::any_of(slots.begin(), slots.end(), [name](const ServiceSlotBase* slot) {
        return slot->Name() == name && slot->Filled();
    });
}

}  // namespace

std::vector<std::string> DevServerSetup::Register() {
    SaveSetup::Register();
    PlayerSetup::RegisterRules();
    IslandBaseSetup::RegisterRules();
    MissionsSetup::RegisterRules();
    StorySetup::RegisterRules();
    return StandIns();
}

std::vector<std::string> DevServerSetup::StandIns() {
    std::vector<std::string> names;
    // Names come out in the order of RuleSlots; an empty result means the slots are ready.
    for (const char* name : RuleSlots)
        if (!Filled(name))
            names.emplace_back(name);
    return names;
}
