#include "island/base/services/IslandBaseServices.h"

#include "core/services/ServiceSlots.h"
#include "island/base/services/DefaultIslandBaseHooks.h"

namespace {

struct Slots {
    std::shared_ptr<IIslandBaseHooks> hooks;
};

Slots& Registry() {
    return ResettableSlots<Slots>();
}

}  // namespace

std::shared_ptr<IIslandBaseHooks> IslandBaseServices::Hooks() {
    return SlotOrDefault<DefaultIslandBaseHooks>(Registry().hooks);
}

void IslandBaseServices::SetHooks(std::shared_ptr<IIslandBaseHooks> hooks) {
    Registry().hooks = std::move(hooks);
}

void IslandBaseServices::ResetToDefaults() {
    Registry() = Slots{};
}
