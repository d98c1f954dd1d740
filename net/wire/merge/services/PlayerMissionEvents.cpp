/*
 * Keeps both mission events in one function-local static built on first use, so raisers and
 * listeners share the same pair, and that first use also registers the clearing of their listeners
 * with SingletonReset.
 */
#include "net/wire/merge/services/PlayerMissionEvents.h"

#include "core/base/SingletonReset.h"

namespace {

struct Events {
    engine::Event<int, std::string> progressUpdate;
    engine::Event<std::string> rewardStateChange;
};

Events& TheEvents() {
    static Events events;
    static bool resetRegistered = false;
    if (!resetRegistered) {
        resetRegistered = true;
        // Clears the listeners but keeps the event objects, so references already handed out stay
        // valid.
        SingletonReset::Register([] {
            TheEvents().progressUpdate.Clear();
            TheEvents().rewardStateChange.Clear();
        });
    }
    return events;
}

}  // namespace

engine::Event<int, std::string>& PlayerMissionEvents::OnPlayerMissionProgressUpdate() {
    return TheEvents().progressUpdate;
}

engine::Event<std::string>& PlayerMissionEvents::OnPlayerMissionRewardStateChange() {
    return TheEvents().rewardStateChange;
}
