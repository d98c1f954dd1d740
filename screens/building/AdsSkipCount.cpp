/*
 * Adds the advert skips still waiting in an event queue to the saved count, for production and for
 * the campfire.
 */
#include "screens/building/AdsSkipCount.h"

#include <algorithm>

#include "island/base/campfire/CampfireQuestCreatorBase.h"
#include "island/base/make/BuildingMakeManagerBase.h"
#include "player/profile/PlayerInfoManager.h"

int AdsSkipCount::MakeProduct() {
    const auto& events = BuildingMakeManagerBase::BuildingMakeEvents();
    // Other event kinds in the queue do not count: 2 saved skips and a queue of one SkipAds and
    // three other events give 3.
    const auto queued = std::count_if(events.begin(), events.end(), [](const BuildingMakeEvent& event) {
        return event.EventName == eBuildingMakeEventName::SkipAds;
    });
    return PlayerInfoManager::Ads_MakeProductSkipTimes() + static_cast<int>(queued);
}

int AdsSkipCount::Campfire() {
    const auto& events = CampfireQuestCreatorBase::CampfireEvents();
    const auto queued = std::count_if(events.begin(), events.end(), [](const CampfireEvent& event) {
        return event.EventName == eCampfireEventName::SkipAds;
    });
    return PlayerInfoManager::Ads_CampfireSkipTimes() + static_cast<int>(queued);
}
